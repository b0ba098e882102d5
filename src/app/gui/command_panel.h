// The command panel ZUZUDEZ1: every command button, the option lists, the
// value boxes, the message log Text2, the progress bar ProgressBar1, the
// status bar StatusBar1 and the guide frames Shape_2, placed in twips. It is
// the program's panel (model::Panel): commands drive it by control name and
// it repaints what they change at once (the progress displays only when the
// shown value changes). Clicks, choices and other events go
// to the command dispatch (app/commands.h).
#pragma once

#include "model/panel.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace model {
struct State;
}

namespace app {
class Commands;
struct TwipRect;
} // namespace app

namespace app::gui {

class OutlineShape;

class ZUZUDEZ1 : public QWidget, public model::Panel {
    Q_OBJECT
public:
    // Builds the panel and runs its initialisation, which makes it the
    // program's panel (st.panel).
    ZUZUDEZ1(model::State& st, Commands& commands, QWidget* parent = nullptr);

    using QWidget::setEnabled;
    using QWidget::setFocus;
    using QWidget::setVisible;

    void setPBar(int percent) override;
    int PBar() const override;
    void setPLabel(const std::string& text) override;
    std::string PLabel() const override;
    void setStatusPane(const std::string& text) override;
    std::string StatusPane() const override;
    void setEnabled(const std::string& control, bool enabled) override;
    bool enabled(const std::string& control) const override;
    void setVisible(const std::string& control, bool visible) override;
    bool visible(const std::string& control) const override;
    void setFocus(const std::string& control) override;
    std::string focused() const override;
    // A choice-only list's text cannot be set (std::invalid_argument).
    std::string text(const std::string& control) const override;
    void setText(const std::string& control, const std::string& text) override;
    bool checked(const std::string& box) const override;
    void setChecked(const std::string& box, bool on) override;
    std::vector<std::string> entries(const std::string& list) const override;
    void setEntries(const std::string& list, const std::vector<std::string>& entries) override;
    int chosen(const std::string& list) const override;
    void choose(const std::string& list, int index) override;
    void setFrameVisible(int frame, bool visible) override;
    bool frameVisible(int frame) const override;
    void stepChanged() override { emit guideStepChanged(); }
    void requestHeight(float twips) override { emit heightRequested(twips); }

    // Pixels for twips on this panel's screen.
    int pxX(double twips) const;
    int pxY(double twips) const;
    QRect pxRect(const TwipRect& r) const;

    // The controls, named as the commands name them.
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command8 = nullptr, *Command9 = nullptr,
                *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr,
                *Command13 = nullptr, *Command14 = nullptr, *Command15 = nullptr,
                *Command16 = nullptr, *Command17 = nullptr, *Command18 = nullptr,
                *Command19 = nullptr, *Command20 = nullptr, *Command21 = nullptr,
                *Command22 = nullptr, *Command23 = nullptr, *Command24 = nullptr,
                *Command25 = nullptr, *Command26 = nullptr, *Command27 = nullptr,
                *Command28 = nullptr, *Command29 = nullptr, *Command30 = nullptr,
                *Command31 = nullptr, *Command32 = nullptr, *Command33 = nullptr,
                *Command34 = nullptr, *Command35 = nullptr, *Command36 = nullptr,
                *Command37 = nullptr, *Command38 = nullptr, *Command39 = nullptr,
                *Command40 = nullptr, *Command41 = nullptr, *Command42 = nullptr,
                *Command43 = nullptr, *Command44 = nullptr, *Command45 = nullptr,
                *Command46 = nullptr, *Command47 = nullptr, *Command48 = nullptr,
                *Command49 = nullptr, *Command50 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr,
              *Combo6 = nullptr, *Combo7 = nullptr, *Combo8 = nullptr, *Combo9 = nullptr;
    QCheckBox *Check1 = nullptr, *Check3 = nullptr;
    QLineEdit *Text1 = nullptr, *Text3 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QWidget* StatusBar1 = nullptr;
    std::array<QLabel*, 3> StatusPanels{}; // panels 1..3 of StatusBar1
    std::array<OutlineShape*, model::kGuideFrames> Shape_2{};

signals:
    // The highlighted guide step changed.
    void guideStepChanged();
    // The panel height in twips wanted after "Text Window".
    void heightRequested(float twips);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void bindMembers();
    // Runs the command of an event on a control (focus, typing).
    void onEvent(const std::string& name);
    // Runs the command of a click or a list choice; the clicks and keys that
    // queued up while it ran are dropped (not the ones that follow a focus
    // change or a keystroke: they are the user's typing going on).
    void onClick(const std::string& name);
    // Status panel `pane` (0-based) shows `text`, repainted at once when it changed.
    void showStatus(std::size_t pane, const std::string& text);
    QWidget* control(const std::string& name) const;
    QComboBox* list(const std::string& name) const;
    QCheckBox* box(const std::string& name) const;

    model::State& m_state;
    Commands& m_commands;
    void logChanged() override;
    // The log as last shown; lines logged within kLogShowMs of it wait
    // (m_logPending) for the next line after that, or the command's end. A
    // log that only grew since it was shown (its cuts as then) gets the new
    // text appended: the whole output of a long command stays in the box.
    void showLog();
    static constexpr qint64 kLogShowMs = 100;
    QElapsedTimer m_logShown;
    bool m_logPending = false;
    std::uint64_t m_shownCuts = 0;
    std::size_t m_shownLength = 0;
    bool m_logShownOnce = false;
    std::array<std::string, 3> m_status; // the texts of the status panels
    std::map<std::string, QWidget*> m_controls;
};

} // namespace app::gui
