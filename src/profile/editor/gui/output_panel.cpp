// OutputPanel: the profile window's output controls ("Draw", "Plan",
// "DXF", "SetDWG" and the "Draw" panel) as Qt widgets.
#include "profile/editor/gui/output_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace profile::editor::gui {

// Every control routes its command through the `handle` function supplied by the owner.
OutputPanel::OutputPanel(ProfileEditor& editor,
                         std::function<void(const std::function<void()>&)> handle, QWidget* parent)
    : QWidget(parent), m_output(editor), m_handle(std::move(handle))
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(
        button("Command21", "Draw", "Draw In the drawing", &ProfileOutput::Command21_Click));
    row->addWidget(button("Command20", "Plan", "View in Plan", &ProfileOutput::Command20_Click));
    row->addWidget(button("Command15", "DXF", "Make Dxf File", &ProfileOutput::Command15_Click));
    row->addWidget(
        button("Command16", "SetDWG", "Set data to Plan", &ProfileOutput::Command16_Click));
    top->addLayout(row);

    m_frame6 = new QGroupBox("Draw");
    m_frame6->setObjectName("Frame6");
    m_frame6Layout = new QVBoxLayout(m_frame6);
    auto* draws = new QHBoxLayout;
    draws->addWidget(button("Command37", "Draw",
                            "The shown sheet into paper space at a point picked in the drawing "
                            "window (the next sheet above it, unless \"Get Insertion point\" "
                            "is ticked)",
                            &ProfileOutput::Command37_Click));
    draws->addWidget(button("Command44", "Draw All",
                            "Every sheet into the layout \"Profile\", from a point picked in the "
                            "drawing window",
                            &ProfileOutput::Command44_Click));
    // An empty tip leaves the button without a tooltip.
    draws->addWidget(button("Command40", "DXF", "", &ProfileOutput::Command40_Click));
    m_frame6Layout->addLayout(draws);
    auto* dels = new QHBoxLayout;
    dels->addWidget(button("Command45", "Del Format", "", &ProfileOutput::Command45_Click));
    dels->addWidget(
        button("Command47", "Del Ref.", "Del Prf Refrence", &ProfileOutput::Command47_Click));
    m_frame6Layout->addLayout(dels);
    auto* frame7 = new QGroupBox("Draw Mode");
    frame7->setObjectName("Frame7");
    auto* modes = new QVBoxLayout(frame7);
    m_check3 = new QCheckBox("Get Insertion point");
    m_check3->setObjectName("Check3");
    connect(m_check3, &QCheckBox::clicked, this,
            [this](bool on) { m_handle([this, on] { m_output.c.Check3 = on ? 1 : 0; }); });
    m_check2 = new QCheckBox("Explode Attrib");
    m_check2->setObjectName("Check2");
    connect(m_check2, &QCheckBox::clicked, this,
            [this](bool on) { m_handle([this, on] { m_output.ed.draw.check2 = on; }); });
    m_option6 = new QRadioButton("Line-Text");
    m_option6->setObjectName("Option6");
    connect(m_option6, &QRadioButton::clicked, this,
            [this] { m_handle([this] { m_output.Option6_Click(); }); });
    m_option7 = new QRadioButton("Block-Attrib");
    m_option7->setObjectName("Option7");
    connect(m_option7, &QRadioButton::clicked, this,
            [this] { m_handle([this] { m_output.Option7_Click(); }); });
    for (QWidget* w : std::initializer_list<QWidget*>{m_check3, m_check2, m_option6, m_option7})
        modes->addWidget(w);
    m_frame6Layout->addWidget(frame7);
    m_frame6Layout->addWidget(button("Command38", "Close", "", &ProfileOutput::Command38_Click));
    top->addWidget(m_frame6);

    m_frame15 = new QWidget;
    m_frame15->setObjectName("Frame15");
    auto* notice = new QVBoxLayout(m_frame15);
    notice->addWidget(new QLabel("Select Insert Point"));
    notice->addWidget(new QLabel("Go To the drawing window"));
    top->addWidget(m_frame15);

    m_blockButtons = new QWidget;
    auto* blocks = new QHBoxLayout(m_blockButtons);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->addWidget(button("Command35", "Set Block", "", &ProfileOutput::Command35_Click));
    blocks->addWidget(button("Command36", "Del Block", "", &ProfileOutput::Command36_Click));
}

QPushButton* OutputPanel::button(const char* name, const char* caption, const char* tip,
                                 void (ProfileOutput::*command)())
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // Tests only the first character, so an empty string sets no tooltip.
    if (*tip)
        b->setToolTip(tip);
    connect(b, &QPushButton::clicked, this,
            [this, command] { m_handle([this, command] { (m_output.*command)(); }); });
    return b;
}

void OutputPanel::sync()
{
    const OutputControls& c = m_output.c;
    m_frame6->setVisible(c.Frame6);
    m_frame15->setVisible(c.Frame15);
    // The blockers last to the end of the method, covering both checkbox writes.
    const QSignalBlocker b3(m_check3);
    m_check3->setChecked(c.Check3 == 1);
    const QSignalBlocker b2(m_check2);
    m_check2->setChecked(m_output.ed.draw.check2);
    m_check2->setEnabled(c.Check2Enabled);
    m_option6->setChecked(c.Option6);
    // Both radio buttons mirror the single Option6 flag, so Option7 is checked exactly when
    // Option6 is not.
    m_option7->setChecked(!c.Option6);
}

} // namespace profile::editor::gui
