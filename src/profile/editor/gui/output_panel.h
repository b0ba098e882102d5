// The profile window's output controls as Qt widgets: the buttons "Draw"
// (Command21), "Plan" (Command20), "DXF" (Command15), "SetDWG" (Command16),
// the "Draw" panel Frame6 with its "Draw Mode" frame Frame7, the notice
// Frame15, and "Set Block" / "Del Block" (Command35, Command36) for the
// drawing-item editor. Each click runs the output command through the
// window's handler; the widgets show the command's values afterwards.
#pragma once

#include "profile/editor/output.h"

#include <QWidget>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace profile::editor::gui {

class OutputPanel : public QWidget {
public:
    // `handle` runs a command the way the window runs its handlers.
    OutputPanel(ProfileEditor& editor, std::function<void(const std::function<void()>&)> handle,
                QWidget* parent = nullptr);

    ProfileOutput& output() { return m_output; }
    // The layout of the "Draw" panel, for the window's buttons that sit in it.
    QBoxLayout* frame6Layout() const { return m_frame6Layout; }
    // "Set Block" and "Del Block", for the drawing-item editor.
    QWidget* blockButtons() const { return m_blockButtons; }
    // Shows the output commands' values.
    void sync();

private:
    QPushButton* button(const char* name, const char* caption, const char* tip,
                        void (ProfileOutput::*command)());

    ProfileOutput m_output;
    std::function<void(const std::function<void()>&)> m_handle;
    QGroupBox* m_frame6 = nullptr;
    QBoxLayout* m_frame6Layout = nullptr;
    QWidget* m_frame15 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QCheckBox* m_check3 = nullptr;
    QRadioButton* m_option6 = nullptr;
    QRadioButton* m_option7 = nullptr;
    QWidget* m_blockButtons = nullptr;
};

} // namespace profile::editor::gui
