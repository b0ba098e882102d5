// Form2, the profile window "Profile": the canvas with its sheet, scale
// and zoom controls, the sheet panel and the drawing-item editor.
#include "profile/editor/gui/profile_window.h"

#include "app/gui/window_commands.h"
#include "app/twips.h"
#include "model/state.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/edit_widgets.h"
#include "profile/editor/gui/output_panel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <type_traits>

namespace profile::editor::gui {

namespace {

// The packed value holds red in its low byte, then green, then blue, so 0x0000FF gives pure red
// and 0xFF0000 pure blue.
QColor rgbColour(std::int32_t rgb) { return {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF}; }

// A combo box or list widget showing `list`.
template <typename Box> void showList(Box* box, const ListControl& list)
{
    // The blocker keeps the clear and refill from emitting index changes, which for List3 would
    // write straight into the editor's ListIndex.
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& item : list.items)
        box->addItem(QString::fromStdString(item));
    if constexpr (std::is_same_v<Box, QComboBox>)
        box->setCurrentIndex(list.ListIndex);
    else
        box->setCurrentRow(list.ListIndex);
}

void showText(QLineEdit* box, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    // The text is set only when it differs, so a box the user is typing in keeps its cursor when
    // sync shows the same text back to it.
    if (box->text() != t) {
        const QSignalBlocker block(box);
        box->setText(t);
    }
}

// The widgets of `row` share its width, each no narrower than its caption:
// at the width each asks for, a row of four in a panel's frame made the
// tools wider than the window leaves them.
void shareRow(QLayout* row)
{
    constexpr int kCaptionPadding = 16;
    for (int i = 0; i < row->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(row->itemAt(i)->widget())) {
            // With Ignored the layout shares the row's width equally and disregards each button's
            // size hint; the minimum below still keeps every caption readable.
            b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
            b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + kCaptionPadding);
        }
}

void setBack(QWidget* w, std::int32_t rgb)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, rgbColour(rgb));
    w->setPalette(p);
    // Without auto-fill the palette's Window colour would not be painted behind the frame.
    w->setAutoFillBackground(true);
}

// The select-box mark of the swatch Picture3: an outline from 1 % to 5 % of
// its width and height.
class Swatch : public QFrame {
public:
    using QFrame::QFrame;
    // A value of -1 means no mark. Any other value is a packed colour, as rgbColour reads it.
    std::int32_t mark = -1;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        if (mark < 0)
            return;
        QPainter p(this);
        p.setPen(rgbColour(mark));
        // On the 60 by 24 swatch the mark is a rectangle at (0.6, 0.24) that is 2.4 by 0.96 pixels
        // in size.
        p.drawRect(QRectF(0.01 * width(), 0.01 * height(), 0.04 * width(), 0.04 * height()));
    }
};

} // namespace

Form2::Form2(model::State& st, QWidget* parent) : QWidget(parent), m_st(st)
{
    setObjectName("Form2");
    setWindowTitle("Profile");
    auto* top = new QHBoxLayout(this);
    m_canvas = new ProfileCanvas(this);
    m_canvas->setObjectName("prof1");
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    // The filter is installed before the editor exists, which is why eventFilter returns early
    // while `m_editor` is null.
    m_canvas->installEventFilter(this);
    auto* canvasColumn = new QVBoxLayout;
    canvasColumn->addWidget(m_canvas);
    m_viewNote = new QLabel;
    m_viewNote->setObjectName("viewNote");
    m_viewNote->setWordWrap(true);
    canvasColumn->addWidget(m_viewNote);
    canvasColumn->addStretch(1);
    top->addLayout(canvasColumn, 1);
    // Pplan is a child of the canvas, so it floats over the drawing and its position is in canvas
    // pixels.
    m_pplan = new QLabel("Keyplan", m_canvas);
    m_pplan->setObjectName("pplan");
    m_pplan->setFrameShape(QFrame::Box);
    m_pplan->setFixedSize(kPplanSize.width, kPplanSize.height);
    m_pplan->installEventFilter(this);

    // The editor needs the finished canvas, so it can only be made here; from now on it reports
    // canvas changes through applyCanvas.
    m_editor = std::make_unique<ProfileEditor>(st, *m_canvas);
    m_editor->canvasChanged = [this] { applyCanvas(); };

    // The tools scroll in their column: the panels they open never make the
    // window taller than the screen holds.
    m_toolsArea = new QScrollArea(this);
    m_toolsArea->setObjectName("tools");
    m_toolsArea->setFrameShape(QFrame::NoFrame);
    m_toolsArea->setWidgetResizable(true);
    m_toolsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tools = new QWidget;
    auto* tools = new QVBoxLayout(m_tools);
    top->addWidget(m_toolsArea, 0);
    ProfileEditor& ed = *m_editor;
    // Output commands go through this window's handle, so they share its command naming, its sync
    // guard and the sync that follows each command.
    m_outputPanel = new OutputPanel(ed, [this](const std::function<void()>& h) { handle(h); });
    m_outputPanel->output().windowStateChanged = [this] {
        // Only Minimised and Maximised change the window; Normal leaves it in whatever state it is
        // in.
        switch (m_outputPanel->output().c.windowState) {
        case WindowState::Minimised: showMinimized(); break;
        case WindowState::Maximised: showMaximized(); break;
        case WindowState::Normal: break;
        }
    };

    auto* sheetRow = new QHBoxLayout;
    m_combo1 = new QComboBox;
    m_combo1->setObjectName("Combo1");
    connect(m_combo1, &QComboBox::activated, this,
            [this](int i) { handle([this, i] { m_editor->setCombo1(i); }); });
    m_vscroll5 = new QScrollBar(Qt::Vertical);
    m_vscroll5->setObjectName("VScroll5");
    m_vscroll5->setSingleStep(1);
    connect(m_vscroll5, &QScrollBar::valueChanged, this,
            [this](int v) { handle([this, v] { m_editor->setVScroll5(v); }); });
    sheetRow->addWidget(m_combo1);
    sheetRow->addWidget(m_vscroll5);
    tools->addLayout(sheetRow);

    tools->addWidget(new QLabel("Sheeting  By:"));
    m_combo4 = new QComboBox;
    m_combo4->setObjectName("Combo4");
    connect(m_combo4, &QComboBox::activated, this,
            [this](int i) { handle([this, i] { m_editor->setCombo4(i); }); });
    tools->addWidget(m_combo4);
    // The Sheet By Lat button runs this window's editor, but it sits in the output panel's Draw
    // frame.
    m_outputPanel->frame6Layout()->addWidget(
        button("Command39", "Sheet By Lat", "", [&ed] { ed.Command39_Click(); }));
    tools->addWidget(new QLabel("Profile Scale:"));
    m_combo6 = new QComboBox;
    m_combo6->setObjectName("Combo6");
    connect(m_combo6, &QComboBox::activated, this,
            [this](int i) { handle([this, i] { m_editor->setCombo6(i); }); });
    tools->addWidget(m_combo6);

    m_hscroll1 = new QScrollBar(Qt::Horizontal);
    m_hscroll1->setObjectName("HScroll1");
    // HScroll1 keeps this fixed range; sync sets only its value.
    m_hscroll1->setRange(0, 100);
    connect(m_hscroll1, &QScrollBar::valueChanged, this,
            [this](int v) { handle([this, v] { m_editor->setHScroll1(v); }); });
    tools->addWidget(m_hscroll1);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(button("Command2", "<", "Zoom1 (Space)", [&ed] { ed.Command2_Click(); }));
    zoomRow->addWidget(button("Command8", " ::", "Zoom1 Set", [&ed] { ed.Command8_Click(); }));
    zoomRow->addWidget(button("Command9", ":", "Zoom2 Set", [&ed] { ed.Command9_Click(); }));
    zoomRow->addWidget(button("Command1", ">", "Zoom2 (F5)", [&ed] { ed.Command1_Click(); }));
    tools->addLayout(zoomRow);
    tools->addWidget(button("Command7", "---------------", "Zoom to Selection (Space)",
                            [&ed] { ed.Command7_Click(); }));
    tools->addWidget(button("Command46", "Right to Left", "", [&ed] { ed.Command46_Click(); }));
    auto* selRow = new QHBoxLayout;
    selRow->addWidget(
        button("Command4", "<-", "Previous Selection(Shift+Tab)", [&ed] { ed.Command4_Click(); }));
    selRow->addWidget(
        button("Command3", "->", "Next Selection (Tab)", [&ed] { ed.Command3_Click(); }));
    selRow->addWidget(button("Command6", "<<", "Remove Selection (Ctrl+Left arrow)",
                             [&ed] { ed.Command6_Click(); }));
    selRow->addWidget(button("Command5", ">>", "Add to Selection (Ctrl + Right Arrow)",
                             [&ed] { ed.Command5_Click(); }));
    tools->addLayout(selRow);
    m_label8 = new QLabel;
    m_label8->setObjectName("Label8");
    tools->addWidget(m_label8);
    m_label10 = new QLabel;
    m_label10->setObjectName("Label10");
    m_label10->setToolTip("Cost of the selected pipes");
    tools->addWidget(m_label10);
    auto* panelRow = new QHBoxLayout;
    panelRow->addWidget(
        button("Command17", "Sheet", "select sheet ", [&ed] { ed.Command17_Click(); }));
    panelRow->addWidget(button("Command14", "Config", "", [&ed] { ed.Command14_Click(); }));
    tools->addLayout(panelRow);
    tools->addWidget(m_outputPanel);
    buildFrame2();
    tools->addWidget(m_frame2);
    buildFrame1();
    tools->addWidget(m_frame1);
    m_edits = new EditWidgets(*this, *m_editor, *m_canvas);
    tools->addWidget(m_edits);
    tools->addStretch(1);
    // The scroll area gets the tools once all of them are added. With widgetResizable the column
    // follows the area's height and scrolls when it is taller.
    m_toolsArea->setWidget(m_tools);
    // The panels are found by object name anywhere below the tools, including inside the output
    // panel and the edit widgets; a name that is not found is skipped.
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame6", "Frame9"})
        if (auto* panel = m_tools->findChild<QWidget*>(name))
            m_panels.push_back(panel);
    // Every panel starts as closed, so a panel that is already visible at the first sync is
    // scrolled into view.
    m_panelOpen.assign(m_panels.size(), false);

    // The width is the canvas's width in pixels plus 330 pixels for the tools column.
    resize(app::twipsToPx(kCanvasTwips, logicalDpiX()) + 330, app::twipsToPx(9500, logicalDpiY()));
    // A failed start-up is remembered, so closing the window then skips Form_Unload.
    m_started = m_editor->UserControl_Initialize();
    sync();
}

// The editing controls let go of the editor as they close: they go before
// it (as children of the window they went after it, and wrote into it freed).
Form2::~Form2() { delete m_edits; }

ProfileOutput& Form2::output() { return m_outputPanel->output(); }

void Form2::closeEvent(QCloseEvent* event)
{
    // Form_Unload runs only after a successful start-up; the close is accepted either way.
    if (m_started)
        handle([this] { m_outputPanel->output().Form_Unload(); });
    event->accept();
}

QPushButton* Form2::button(const char* name, const char* caption, const char* tip,
                           const std::function<void()>& handler)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // An empty tip string leaves the button without a tooltip.
    if (*tip)
        b->setToolTip(tip);
    connect(b, &QPushButton::clicked, this, [this, handler] {
        handle(handler);
        // Focus returns to the canvas after every click, so its key shortcuts (Space, Tab, F5 and
        // the others named in the tips) keep working through eventFilter.
        m_canvas->setFocus();
    });
    return b;
}

void Form2::buildFrame2()
{
    ProfileEditor& ed = *m_editor;
    m_frame2 = new QGroupBox;
    m_frame2->setObjectName("Frame2");
    auto* g = new QGridLayout(m_frame2);
    const std::array<const char*, 4> captions{"700m", " 1400m", "300m", ""};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(captions[static_cast<std::size_t>(i)]);
        o->setObjectName(QString("Option1_%1").arg(i));
        // The radios are not exclusive among themselves: sync checks only the one that matches
        // `c.Option1`, so the editor's value alone decides which is on.
        o->setAutoExclusive(false);
        connect(o, &QRadioButton::clicked, this,
                [this, i] { handle([this, i] { m_editor->setOption1(i); }); });
        m_option1[static_cast<std::size_t>(i)] = o;
        g->addWidget(o, i, 0);
    }
    auto textBox = [this](const char* name, std::string WindowControls::*field) {
        auto* t = new QLineEdit;
        t->setObjectName(name);
        t->installEventFilter(this);
        // textEdited fires only on user typing, not on setText. The text goes straight into the
        // editor's field without a command; only Enter or a click runs a handler.
        connect(t, &QLineEdit::textEdited, this,
                [this, field](const QString& s) { m_editor->c.*field = s.toStdString(); });
        return t;
    };
    m_text6 = textBox("Text6", &WindowControls::Text6);
    connect(m_text6, &QLineEdit::returnPressed, this,
            [this, &ed] { handle([&ed] { ed.Text6_Enter(); }); });
    g->addWidget(m_text6, 3, 1);
    m_check4 = new QCheckBox("Mono sheet");
    m_check4->setObjectName("Check4");
    connect(m_check4, &QCheckBox::clicked, this,
            [this] { handle([this] { m_editor->setCheck4(m_check4->isChecked() ? 1 : 0); }); });
    g->addWidget(m_check4, 4, 0);
    m_check5 = new QCheckBox("Plan Draw");
    m_check5->setObjectName("Check5");
    connect(m_check5, &QCheckBox::clicked, this,
            [this] { handle([this] { m_editor->setCheck5(m_check5->isChecked() ? 1 : 0); }); });
    g->addWidget(m_check5, 4, 1);
    g->addWidget(new QLabel("Keyplan Scale"), 5, 0);
    m_combo2 = new QComboBox;
    m_combo2->setObjectName("Combo2");
    connect(m_combo2, &QComboBox::activated, this,
            [this](int i) { handle([this, i] { m_editor->setCombo2(i); }); });
    g->addWidget(m_combo2, 5, 1);
    g->addWidget(new QLabel("Keyplan Insertion Point"), 6, 0, 1, 2);
    m_text8 = textBox("Text8", &WindowControls::Text8);
    m_text9 = textBox("Text9", &WindowControls::Text9);
    m_text10 = textBox("Text10", &WindowControls::Text10);
    connect(m_text8, &QLineEdit::returnPressed, this,
            [this, &ed] { handle([&ed] { ed.Text8_Click(); }); });
    connect(m_text9, &QLineEdit::returnPressed, this,
            [this, &ed] { handle([&ed] { ed.Text9_Click(); }); });
    connect(m_text10, &QLineEdit::returnPressed, this,
            [this, &ed] { handle([&ed] { ed.Text10_Click(); }); });
    g->addWidget(new QLabel("X="), 7, 0);
    g->addWidget(m_text8, 7, 1);
    g->addWidget(new QLabel("Y="), 8, 0);
    g->addWidget(m_text9, 8, 1);
    g->addWidget(new QLabel("PlanH"), 9, 0);
    g->addWidget(m_text10, 9, 1);
    auto* close = new QPushButton("Close");
    close->setObjectName("Command34");
    connect(close, &QPushButton::clicked, this,
            [this, &ed] { handle([&ed] { ed.Command34_Click(); }); });
    g->addWidget(close, 10, 1);
}

void Form2::buildFrame1()
{
    ProfileEditor& ed = *m_editor;
    m_frame1 = new QGroupBox;
    m_frame1->setObjectName("Frame1");
    auto* g = new QGridLayout(m_frame1);
    auto list = [](const char* name) { return toolsList(name, 110); };
    g->addWidget(new QLabel("Table Items:"), 0, 0);
    g->addWidget(new QLabel("All Items:"), 0, 1);
    m_list4 = list("List4");
    m_list3 = list("List3");
    m_list2 = list("List2");
    connect(m_list4, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        handle([this, item] { m_editor->List4_Click(m_list4->row(item)); });
    });
    connect(m_list2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        handle([this, item] { m_editor->List2_Click(m_list2->row(item)); });
    });
    connect(m_list3, &QListWidget::currentRowChanged, this,
            [this](int row) { m_editor->c.List3.ListIndex = row; });
    g->addWidget(m_list4, 1, 0);
    g->addWidget(m_list3, 1, 1);
    g->addWidget(m_list2, 2, 0, 1, 2);
    auto* moves = new QHBoxLayout;
    // Each tuple is copied out and gives one move button; the same shareRow sizing is applied to
    // the command row below.
    for (auto [name, caption, handler] :
         std::array<std::tuple<const char*, const char*, std::function<void()>>, 4>{
             {{"Command50", ">>", [&ed] { ed.Command50_Click(); }},
              {"Command51", ">>", [&ed] { ed.Command51_Click(); }},
              {"Command53", "Up", [&ed] { ed.Command53_Click(); }},
              {"Command49", "Down", [&ed] { ed.Command49_Click(); }}}})
        moves->addWidget(button(name, caption, "", handler));
    shareRow(moves);
    g->addLayout(moves, 3, 0, 1, 2);
    const std::array<const char*, 10> labels{"Select Box Color", "",
                                             "Color :",          "Style :",
                                             "Row Height:",      "H-Space: (M=Middle)",
                                             "V-Space :",        "Divide-Line (length)",
                                             "Rotation :",       "Text height :"};
    // There are ten boxes, laid out in grid rows 4 to 13, each with its label in column 0. Box 1
    // has no label of its own.
    for (int i = 0; i < 10; ++i) {
        auto* t = new QLineEdit;
        t->setObjectName(QString("Text1_%1").arg(i));
        t->installEventFilter(this);
        connect(t, &QLineEdit::textEdited, this, [this, i](const QString& s) {
            m_editor->c.Text1[static_cast<std::size_t>(i)] = s.toStdString();
        });
        connect(t, &QLineEdit::returnPressed, this,
                [this, i] { handle([this, i] { m_editor->Text1_Enter(i); }); });
        m_text1[static_cast<std::size_t>(i)] = t;
        g->addWidget(new QLabel(labels[static_cast<std::size_t>(i)]), 4 + i, 0);
        g->addWidget(t, 4 + i, 1);
    }
    auto* swatch3 = new Swatch;
    swatch3->setObjectName("Picture3");
    swatch3->setToolTip("Click forViewbox color  &  Right click for selectbox");
    swatch3->setFixedSize(60, 24);
    swatch3->installEventFilter(this);
    m_picture3 = swatch3;
    m_picture1 = new QFrame;
    m_picture1->setObjectName("Picture1");
    m_picture1->setFixedSize(60, 24);
    m_picture1->installEventFilter(this);
    g->addWidget(m_picture3, 14, 0);
    g->addWidget(m_picture1, 14, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(button("Command30", "Apply", "", [&ed] { ed.Command30_Click(); }));
    commands->addWidget(button("Command31", "Close", "", [&ed] { ed.Command31_Click(); }));
    commands->addWidget(button("Command32", "Load", "", [&ed] { ed.Command32_Click(); }));
    commands->addWidget(button("Command33", "Save", "", [&ed] { ed.Command33_Click(); }));
    shareRow(commands);
    g->addLayout(commands, 15, 0, 1, 2);
    // The output panel's block buttons are re-parented into the last row of Frame1.
    g->addWidget(m_outputPanel->blockButtons(), 16, 0, 1, 2);
}

void Form2::handle(const std::function<void()>& handler)
{
    // Signals and events that arrive while sync writes the widgets are dropped, so showing a value
    // never runs a handler.
    if (m_syncing)
        return;
    // The command is named after the control that sent the signal; then every widget shows the
    // editor's new values.
    app::gui::runWindowCommand(m_st, *this, app::gui::controlCaption(sender()), handler);
    sync();
}

void Form2::view()
{
    // The window may have been put in its place since it was last laid
    // out: the canvas takes the room it has now.
    measureRoom();
    // The reset leaves its last view offsets undrawn; the sheet is shown
    // with them, so that what is seen is what a pick or a drag works on.
    handle([this] {
        // All three steps run as one command, followed by a single sync.
        m_editor->Resize1();
        m_editor->ff();
        m_editor->RedrawProfile();
    });
}

void Form2::applyCanvas()
{
    const WindowControls& c = m_editor->c;
    // The size first: a redraw that follows paints at the canvas's size.
    if (c.canvasHeightTwips > 0)
        m_canvas->setFixedSize(app::twipsToPx(c.canvasWidthTwips, logicalDpiX()),
                               app::twipsToPx(c.canvasHeightTwips, logicalDpiY()));
    // The user scale maps the canvas's pixels to the editor's coordinates, which toUser and
    // placePplan convert through.
    m_canvas->setUserScale(c.scaleWidth, c.scaleHeight);
    m_canvas->setBackground(rgbColour(c.canvasBack));
}

QPointF Form2::toUser(QPointF px) const
{
    // A pixel is scaled by the user scale over the widget size, with max(1, …) guarding a zero
    // size. For example, x = 200 on an 800-pixel canvas whose scaleWidth is 16000 gives 4000.
    return {px.x() * m_canvas->scaleWidth() / std::max(1, m_canvas->width()),
            px.y() * m_canvas->scaleHeight() / std::max(1, m_canvas->height())};
}

void Form2::placePplan()
{
    const Shift shift = m_editor->c.pplanShift;
    // This is the inverse of toUser, applied to the key plan's position plus its shift. With the
    // numbers above, pplanLeft 4000 and dx 0 place the marker at pixel 200.
    const QPointF px(
        (m_editor->draw.pplanLeft + shift.dx) * m_canvas->width() / m_canvas->scaleWidth(),
        (m_editor->draw.pplanTop + shift.dy) * m_canvas->height() / m_canvas->scaleHeight());
    m_pplan->move(px.toPoint());
    m_pplan->setVisible(m_editor->draw.pplanVisible);
}

void Form2::sync()
{
    // The flag stays set until the very end, so handle ignores everything the following writes
    // provoke.
    m_syncing = true;
    const WindowControls& c = m_editor->c;
    showList(m_combo1, c.Combo1);
    showList(m_combo2, c.Combo2);
    showList(m_combo4, c.Combo4);
    showList(m_combo6, c.Combo6);
    showList(m_list2, c.List2);
    showList(m_list3, c.List3);
    showList(m_list4, c.List4);
    {
        const QSignalBlocker b1(m_vscroll5);
        // The range is set before the value, so the new value is not clamped by the old maximum.
        m_vscroll5->setRange(0, c.VScroll5Max);
        m_vscroll5->setValue(c.VScroll5);
        const QSignalBlocker b2(m_hscroll1);
        m_hscroll1->setValue(c.HScroll1);
    }
    {
        const QSignalBlocker b4(m_check4);
        // A Check4 value of 1 shows as checked and 2 as partly checked; every other value shows as
        // unchecked.
        m_check4->setCheckState(c.Check4 == 1   ? Qt::Checked
                                : c.Check4 == 2 ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
        const QSignalBlocker b5(m_check5);
        m_check5->setChecked(c.Check5 == 1);
    }
    for (int i = 0; i < 4; ++i)
        m_option1[static_cast<std::size_t>(i)]->setChecked(c.Option1 == i);
    m_option1[3]->setText(QString::fromStdString(c.Option1Caption3));
    showText(m_text6, c.Text6);
    showText(m_text8, c.Text8);
    showText(m_text9, c.Text9);
    showText(m_text10, c.Text10);
    for (std::size_t i = 0; i < 10; ++i)
        showText(m_text1[i], c.Text1[i]);
    m_label8->setText(QString::fromStdString(c.Label8));
    m_label10->setText(QString::fromStdString(m_editor->draw.label10));
    m_viewNote->setText(QString::fromStdString(m_editor->shownNote()));
    m_frame1->setVisible(c.Frame1);
    m_frame2->setVisible(c.Frame2);
    setBack(m_picture1, c.picture1Back);
    setBack(m_picture3, c.canvasBack);
    static_cast<Swatch*>(m_picture3)->mark = c.picture3Box;
    m_picture3->update();
    // The canvas gets its size before placePplan, which places the key plan from that size.
    applyCanvas();
    m_outputPanel->sync();
    placePplan();
    m_edits->sync();
    // The column width is fitted before opened panels are revealed, so the scroll target is
    // measured at the final width.
    fitTools();
    revealOpenedPanels();
    m_canvas->update();
    m_syncing = false;
}

void Form2::revealOpenedPanels()
{
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        // isHidden reflects the panel's own flag, so this works even before the window is shown.
        const bool open = !m_panels[i]->isHidden();
        if (open && !m_panelOpen[i]) {
            // Once the tools are laid out again with the panel in them.
            QTimer::singleShot(0, this, [this, panel = QPointer<QWidget>(m_panels[i])] {
                if (panel != nullptr && !panel->isHidden())
                    m_toolsArea->ensureWidgetVisible(panel, 0, 0);
            });
        }
        m_panelOpen[i] = open;
    }
}

void Form2::fitTools()
{
    const int width = toolsWidth();
    // The width is set only when it changes, which avoids a fresh layout pass on every sync.
    if (m_toolsArea->minimumWidth() != width)
        m_toolsArea->setMinimumWidth(width);
}

int Form2::toolsWidth() const
{
    // The scroll bar's width is always reserved, because horizontal scrolling is off and the tools
    // must fit beside a vertical bar whenever it appears.
    return m_tools->sizeHint().width() + m_toolsArea->verticalScrollBar()->sizeHint().width();
}

void Form2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    measureRoom();
}

void Form2::measureRoom()
{
    m_editor->Form_Resize(app::pxToTwips(width(), logicalDpiX()),
                          app::pxToTwips(height(), logicalDpiY()));
    const QLayout* top = layout();
    const QMargins margins = top->contentsMargins();
    // For example, a 1200-pixel window with margins of 9 and 9, spacing 6 and tools 330 wide
    // leaves the canvas 846 pixels.
    const int room = width() - margins.left() - margins.right() - top->spacing() - toolsWidth();
    // Narrower than the canvas the window was made for, the canvas keeps that.
    m_editor->c.canvasRoomTwips = std::max(kCanvasTwips, app::pxToTwips(room, logicalDpiX()));
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    // The children watched get events while the window is still being made,
    // before its editor exists.
    if (m_editor == nullptr)
        return false;
    const QEvent::Type type = event->type();
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    ProfileEditor& ed = *m_editor;
    if (type == QEvent::KeyPress && (watched == m_canvas || watched == m_picture1))
        return m_edits->keyPress(watched == m_picture1, static_cast<QKeyEvent*>(event));
    if (watched == m_canvas && mouse) {
        // The `[&]` captures below are sound because handle runs its handler before this function
        // returns.
        const QPointF at = toUser(mouse->position());
        if (type == QEvent::MouseButtonPress)
            handle([&] { ed.prof1_MouseDown(mouse->button() == Qt::RightButton, at.x(), at.y()); });
        else if (type == QEvent::MouseButtonRelease)
            handle([&] { ed.prof1_MouseUp(at.x(), at.y()); });
    } else if (watched == m_picture1 && mouse) {
        const QPointF at = toUser(mouse->position());
        if (type == QEvent::MouseButtonPress)
            handle(
                [&] { ed.Picture1_MouseDown(mouse->button() == Qt::RightButton, at.x(), at.y()); });
        else if (type == QEvent::MouseButtonRelease)
            handle([&] {
                ed.prof1_MouseUp(at.x(), at.y());
                ed.Command30_Click();
            });
    } else if (watched == m_picture3 && mouse && type == QEvent::MouseButtonRelease) {
        handle([&] { ed.Picture3_Click(); });
    } else if (watched == m_pplan && mouse) {
        if (type == QEvent::MouseButtonPress) {
            m_pplanGrab = mouse->position().toPoint();
            m_pplan->raise();
            handle([&] { ed.pplan_MouseDown(); });
        } else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            m_pplan->move(m_pplan->pos() + mouse->position().toPoint() - m_pplanGrab);
        } else if (type == QEvent::MouseButtonRelease) {
            // The release reports the marker's top-left corner in user units.
            const QPointF corner = toUser(m_pplan->pos());
            handle([&] { ed.pplan_MouseUp(corner.x(), corner.y()); });
        } else if (type == QEvent::MouseButtonDblClick) {
            handle([&] { ed.pplan_DblClick(); });
        }
        // Every mouse event on the key plan is consumed here, so none of them reaches the label
        // itself.
        return true;
    } else if (type == QEvent::MouseButtonRelease) {
        if (watched == m_text6)
            handle([&] { ed.Text6_Click(); });
        else if (watched == m_text8)
            handle([&] { ed.Text8_Click(); });
        else if (watched == m_text9)
            handle([&] { ed.Text9_Click(); });
        else if (watched == m_text10)
            handle([&] { ed.Text10_Click(); });
    } else if (type == QEvent::FocusOut) {
        // Leaving a Text1 box applies the boxes, except when the focus left for a popup such as a
        // context menu.
        for (QLineEdit* box : m_text1)
            if (watched == box
                && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                handle([&] { ed.Command30_Click(); });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace profile::editor::gui
