// The profile window "Form2" as Qt widgets: the canvas `prof1` with the
// key-plan marker `pplan`, the sheet, criterion, scale and zoom controls, the
// selection buttons, the sheet panel `Frame2` and the drawing-item editor
// `Frame1`. Every control carries its control name as objectName; each event
// runs the editor's handler as a command of the window, named by the control
// that sent it (app/gui/window_commands.h), then the widgets show the
// editor's values again.
#pragma once

#include "profile/editor/editor.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;

namespace profile {
class ProfileCanvas;
}

namespace profile::editor {
class ProfileOutput;
}

namespace profile::editor::gui {

class EditWidgets;
class OutputPanel;

class Form2 : public QWidget {
public:
    explicit Form2(model::State& st, QWidget* parent = nullptr);
    ~Form2() override;

    // Whether the start-up succeeded; a window whose start-up failed is closed.
    bool started() const { return m_started; }
    // What "View" does: Resize1, then ff.
    void view();

    ProfileEditor& editor() { return *m_editor; }
    ProfileCanvas& canvas() { return *m_canvas; }
    EditWidgets& edits() { return *m_edits; }
    ProfileOutput& output();

    // Shows the editor's values in the widgets.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Form_Unload: " Setdata to Plan" before the window closes.
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs a handler of the editor, then shows the values.
    void handle(const std::function<void()>& handler);
    QPushButton* button(const char* name, const char* caption, const char* tip,
                        const std::function<void()>& handler);
    QPointF toUser(QPointF px) const;
    void buildFrame2();
    void buildFrame1();
    void placePplan();
    // Tells the editor the window's size and the width it leaves the canvas
    // beside the tools.
    void measureRoom();
    // The canvas's size, user scale and background from the editor's values.
    void applyCanvas();
    // The tools' column as wide as the tools and a scroll bar beside them.
    void fitTools();
    // Scrolls the tools to each panel that a handler opened, so that the
    // whole panel stands in view (its lowest buttons were cut off).
    void revealOpenedPanels();
    [[nodiscard]] int toolsWidth() const;

    model::State& m_st;
    ProfileCanvas* m_canvas = nullptr;
    std::unique_ptr<ProfileEditor> m_editor;
    bool m_started = false;
    bool m_syncing = false;

    QLabel* m_pplan = nullptr;
    QLabel* m_viewNote = nullptr; // under the canvas: what the view shows of the sheet
    QPoint m_pplanGrab;
    QComboBox* m_combo1 = nullptr;
    QScrollBar* m_vscroll5 = nullptr;
    QComboBox* m_combo4 = nullptr;
    QComboBox* m_combo6 = nullptr;
    QScrollBar* m_hscroll1 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_label10 = nullptr;        // the cost label a drawing run sets
    QScrollArea* m_toolsArea = nullptr; // the tools, scrolled when taller than the window
    QWidget* m_tools = nullptr;
    OutputPanel* m_outputPanel = nullptr;
    // The panels the buttons open among the tools, and which were open.
    std::vector<QWidget*> m_panels;
    std::vector<bool> m_panelOpen;

    QGroupBox* m_frame2 = nullptr;
    std::array<QRadioButton*, 4> m_option1{};
    QLineEdit* m_text6 = nullptr;
    QCheckBox* m_check4 = nullptr;
    QCheckBox* m_check5 = nullptr;
    QComboBox* m_combo2 = nullptr;
    QLineEdit* m_text8 = nullptr;
    QLineEdit* m_text9 = nullptr;
    QLineEdit* m_text10 = nullptr;

    QGroupBox* m_frame1 = nullptr;
    QListWidget* m_list4 = nullptr;
    QListWidget* m_list3 = nullptr;
    QListWidget* m_list2 = nullptr;
    std::array<QLineEdit*, 10> m_text1{};
    QFrame* m_picture1 = nullptr;
    QFrame* m_picture3 = nullptr;

    EditWidgets* m_edits = nullptr; // the editing controls (edit_widgets.h)
};

} // namespace profile::editor::gui
