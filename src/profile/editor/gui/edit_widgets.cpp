// EditWidgets: the profile window's editing controls (flags, diameters,
// slope and cover boxes, search panel) as Qt widgets.
#include "profile/editor/gui/edit_widgets.h"

#include "app/gui/window_commands.h"
#include "app/twips.h"
#include "model/state.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/profile_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace profile::editor::gui {

namespace {

constexpr std::array<const char*, 11> kCriteria{
    "Manhole Name", "Latral",  "Length>",    "Depth <",  "Depth >", "Velocity <",
    "Velocity > ",  "Drop  >", "Change Dia", "Length <", "None"};
constexpr std::array<const char*, 4> kFilters{"None", "Diameter", "Color", "Package"};

// Writes the box only when its text differs, so an unchanged box keeps its caret and selection,
// and the blocker keeps the write from emitting the box's signals.
void showText(QLineEdit* box, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    if (box->text() != t) {
        const QSignalBlocker block(box);
        box->setText(t);
    }
}

// True only for a focus loss by Tab, Backtab, mouse or other reason. A loss by window activation,
// popup, shortcut or menu bar is not counted, so switching to another window does not fire a
// LostFocus handler.
bool leaves(QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    // The cast is sound because the event type was checked to be FocusOut just above.
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason
           || r == Qt::OtherFocusReason;
}

} // namespace

QListWidget* toolsList(const char* name, int maxHeight)
{
    // The least width of a list that still shows the start of its entries.
    constexpr int kLeastWidth = 60;
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setMaximumHeight(maxHeight);
    list->setMinimumWidth(kLeastWidth);
    // The Ignored horizontal policy lets the grid column set the width, while the vertical policy
    // is carried over unchanged.
    list->setSizePolicy(QSizePolicy::Ignored, list->sizePolicy().verticalPolicy());
    return list;
}

VirtualKey virtualKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    VirtualKey k;
    k.mask = (mods.testFlag(Qt::ShiftModifier) ? kShift : 0)
             | (mods.testFlag(Qt::ControlModifier) ? kCtrl : 0)
             | (mods.testFlag(Qt::AltModifier) ? kAlt : 0);
    const int key = event.key();
    // Qt's digit and letter codes equal their ASCII characters and pass through as they are. A
    // key-pad digit moves into 96..105, e.g. key-pad 3 gives 96 + 3 = 99.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        k.code = mods.testFlag(Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    else if (key >= Qt::Key_A && key <= Qt::Key_Z)
        k.code = key;
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        k.code = 112 + (key - Qt::Key_F1);
    else if (key == Qt::Key_Backtab) {
        // Qt reports Shift+Tab as Backtab, so it is turned back into Tab and Shift is set
        // explicitly. The OR leaves the mask unchanged when Shift was already held.
        k.code = 9;
        k.mask |= kShift;
    } else {
        switch (key) {
        case Qt::Key_Tab: k.code = 9; break;
        case Qt::Key_Escape: k.code = 27; break;
        case Qt::Key_Space: k.code = 32; break;
        case Qt::Key_PageUp: k.code = 33; break;
        case Qt::Key_PageDown: k.code = 34; break;
        case Qt::Key_Left: k.code = 37; break;
        case Qt::Key_Up: k.code = 38; break;
        case Qt::Key_Right: k.code = 39; break;
        case Qt::Key_Down: k.code = 40; break;
        // Any other key keeps code 0, which keyPress never passes to the panel.
        default: break;
        }
    }
    return k;
}

// Stacks the editing grid, the search frame and the key help top to bottom. The picker and the
// guide frame are made children of the canvas, so they can be moved over the drawing in canvas
// pixels. Both start hidden until placeOverlays shows them.
EditWidgets::EditWidgets(Form2& form, ProfileEditor& editor, ProfileCanvas& canvas)
    : m_form(form), m_canvas(canvas),
      m_panel(std::make_unique<EditPanel>(editor, engineRedesign(editor.st)))
{
    setObjectName("EditPanel");
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(buildEditing());
    m_frame3 = buildSearch();
    box->addWidget(m_frame3);
    m_frame9 = buildHelp();
    box->addWidget(m_frame9);

    m_combo5 = new QComboBox(&m_canvas);
    m_combo5->setObjectName("Combo5");
    m_combo5->hide();
    // `activated` fires only on a user's choice, so filling and selecting the picker in
    // placeOverlays does not reach Combo5_Click.
    connect(m_combo5, &QComboBox::activated, this,
            [this](int i) { handle([this, i] { m_panel->Combo5_Click(i); }); });
    m_guide = new QFrame(&m_canvas);
    m_guide->setObjectName("pcover_0");
    m_guide->setFrameShape(QFrame::Box);
    m_guide->hide();
    // The window's step label and swatch take clicks and keys here.
    if (auto* label8 = form.findChild<QLabel*>("Label8")) {
        m_label8 = label8;
        label8->installEventFilter(this);
    }
    // May be null. sync checks for that before toggling its visibility.
    m_combo1 = form.findChild<QWidget*>("Combo1");
    // ClickFocus lets the swatch take focus, and so keys, by a mouse click but not by tabbing.
    if (auto* swatch = form.findChild<QWidget*>("Picture1"))
        swatch->setFocusPolicy(Qt::ClickFocus);
}

EditWidgets::~EditWidgets() = default;

QWidget* EditWidgets::buildEditing()
{
    EditPanel& p = *m_panel;
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    // Each editing button runs its handler through handle and then gives focus back to the canvas,
    // so key presses keep going to the canvas.
    auto button = [this](const char* name, const char* caption, std::function<void()> h) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, [this, h] {
            handle(h);
            m_canvas.setFocus();
        });
        return b;
    };
    g->addWidget(button("Command10", " Mean", [&p] { p.Command10_Click(); }), 0, 0);
    g->addWidget(button("Command11", "SDF", [&p] { p.Command11_Click(); }), 0, 1);
    g->addWidget(button("Command12", "DDF", [&p] { p.Command12_Click(); }), 0, 2);
    g->addWidget(button("Command13", "Lift", [&p] { p.Command13_Click(); }), 1, 0);
    g->addWidget(button("Command22", "Exist", [&p] { p.Command22_Click(); }), 1, 1);
    g->addWidget(button("Command43", "P", [&p] { p.Command43_Click(); }), 1, 2);
    g->addWidget(button("Command23", "Opt", [&p] { p.Command23_Click(); }), 2, 0);
    g->addWidget(button("Command25", "Dia -", [&p] { p.Command25_Click(); }), 2, 1);
    g->addWidget(button("Command26", "Dia+", [&p] { p.Command26_Click(); }), 2, 2);

    m_slider1 = new QSlider(Qt::Horizontal);
    m_slider1->setObjectName("Slider1");
    m_slider1->setRange(1, 5);
    m_slider1->setPageStep(1);
    // A drag reports its value only when the slider is released.
    connect(m_slider1, &QSlider::sliderReleased, this,
            [this] { handle([this] { m_panel->Slider1_MouseUp(m_slider1->value()); }); });
    connect(m_slider1, &QSlider::valueChanged, this, [this](int v) {
        // Keyboard steps and page clicks change the value while the slider is not held down, so
        // they report at once. Changes made during a drag are left for the release.
        if (!m_slider1->isSliderDown())
            handle([this, v] { m_panel->Slider1_MouseUp(v); });
    });
    g->addWidget(m_slider1, 3, 0, 1, 3);

    // Each keystroke writes the text straight into the panel's field through the member pointer,
    // bypassing handle. No command runs and the window does not resync per keystroke; the click,
    // Enter and lost-focus handlers read the stored text later.
    auto box = [this](const char* name, std::string EditControls::*field) {
        auto* t = new QLineEdit;
        t->setObjectName(name);
        t->installEventFilter(this);
        connect(t, &QLineEdit::textEdited, this,
                [this, field](const QString& s) { m_panel->c.*field = s.toStdString(); });
        return t;
    };
    m_text2 = box("Text2", &EditControls::Text2);
    m_text2->setToolTip("Slope (o/oo)");
    // Only Text2 has an Enter handler. Text3 instead gets a Space handler in eventFilter.
    connect(m_text2, &QLineEdit::returnPressed, this,
            [this] { handle([this] { m_panel->Text2_Enter(); }); });
    m_text3 = box("Text3", &EditControls::Text3);
    m_text3->setToolTip("Min Cover (m)");
    const std::array<const char*, 4> names{"VScroll1", "VScroll2", "VScroll3", "VScroll4"};
    const std::array<std::function<void(int)>, 4> setters{
        [&p](int v) { p.setVScroll1(v); }, [&p](int v) { p.setVScroll2(v); },
        [&p](int v) { p.setVScroll3(v); }, [&p](int v) { p.setVScroll4(v); }};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* bar = new QScrollBar(Qt::Vertical);
        bar->setObjectName(names[i]);
        // Even indices (VScroll1, VScroll3) run 0..500 and odd ones (VScroll2, VScroll4) run
        // 0..2000.
        bar->setRange(0, i % 2 == 0 ? 500 : 2000);
        bar->setSingleStep(1);
        bar->setFixedHeight(36);
        const std::function<void(int)> set = setters[i];
        connect(bar, &QScrollBar::valueChanged, this,
                [this, set](int v) { handle([set, v] { set(v); }); });
        m_vscroll[i] = bar;
    }
    // The slope row pairs Text2 with VScroll1 and VScroll3. The cover row pairs Text3 with
    // VScroll2 and VScroll4.
    g->addWidget(m_text2, 4, 0);
    g->addWidget(m_vscroll[0], 4, 1);
    g->addWidget(m_vscroll[2], 4, 2);
    g->addWidget(m_text3, 5, 0);
    g->addWidget(m_vscroll[1], 5, 1);
    g->addWidget(m_vscroll[3], 5, 2);
    m_label9 = new QLabel("Step  :");
    m_label9->setObjectName("Label9");
    // The filter sends a mouse release on Label9 to Label8_Click, just like a release on Label8.
    m_label9->installEventFilter(this);
    g->addWidget(m_label9, 6, 0);
    m_text19 = new QLineEdit;
    m_text19->setObjectName("Text19");
    m_text19->setReadOnly(true);
    g->addWidget(m_text19, 6, 1, 1, 2);
    QPushButton* search = button("Command18", "Search", [&p] { p.Command18_Click(); });
    // Connected after the button's own slot, which moves focus to the canvas. This slot runs
    // second and leaves focus in Txt1.
    connect(search, &QPushButton::clicked, this, [this] { m_txt1->setFocus(); });
    g->addWidget(search, 7, 0);
    g->addWidget(button("Command41", "?", [&p] { p.Command41_Click(); }), 7, 1);
    return w;
}

QGroupBox* EditWidgets::buildSearch()
{
    EditPanel& p = *m_panel;
    auto* frame = new QGroupBox(" Search ");
    frame->setObjectName("Frame3");
    auto* v = new QVBoxLayout(frame);
    auto* frame5 = new QGroupBox("Filter2");
    frame5->setObjectName("Frame5");
    auto* g5 = new QGridLayout(frame5);
    for (int i = 0; i < 11; ++i) {
        auto* o = new QRadioButton(kCriteria[static_cast<std::size_t>(i)]);
        o->setObjectName(QString("Option2_%1").arg(i));
        // Auto-exclusion is off, so Qt unchecks nothing by itself. sync checks only the button
        // whose index equals c.Option2, and a value outside 0..10 checks none.
        o->setAutoExclusive(false);
        connect(o, &QRadioButton::clicked, this, [this, i] {
            handle([this, i] { m_panel->Option2_Click(i); });
            m_txt1->setFocus();
        });
        m_option2[static_cast<std::size_t>(i)] = o;
        // Two per row, so index 10 lands at row 5, column 0, and Txt1 takes row 6.
        g5->addWidget(o, i / 2, i % 2);
    }
    m_txt1 = new QLineEdit;
    m_txt1->setObjectName("Txt1");
    connect(m_txt1, &QLineEdit::textEdited, this,
            [this](const QString& s) { m_panel->c.Txt1 = s.toStdString(); });
    connect(m_txt1, &QLineEdit::returnPressed, this,
            [this] { handle([this] { m_panel->Comand2_Click(); }); });
    g5->addWidget(m_txt1, 6, 0, 1, 2);
    m_list1 = toolsList("List1", 120);
    m_list1->installEventFilter(this);
    // Mouse presses on a list land on its viewport, so the viewport is filtered as well.
    m_list1->viewport()->installEventFilter(this);
    connect(m_list1, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is stored directly, without a command. While sync is rebuilding the list, the
        // guard keeps the cleared list's row (-1) from overwriting the stored index.
        if (!m_syncing)
            m_panel->c.List1.ListIndex = row;
    });
    connect(m_list1, &QListWidget::itemDoubleClicked, this,
            [this] { handle([this] { m_panel->List1_DblClick(); }); });
    g5->addWidget(m_list1, 7, 0, 1, 2);
    v->addWidget(frame5);

    auto* frame4 = new QGroupBox("Filter1");
    frame4->setObjectName("Frame4");
    auto* g4 = new QGridLayout(frame4);
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(kFilters[static_cast<std::size_t>(i)]);
        o->setObjectName(QString("Option3_%1").arg(i));
        o->setAutoExclusive(false);
        connect(o, &QRadioButton::clicked, this,
                [this, i] { handle([this, i] { m_panel->setOption3(i); }); });
        m_option3[static_cast<std::size_t>(i)] = o;
        g4->addWidget(o, i / 2, i % 2);
    }
    m_text5 = new QLineEdit;
    m_text5->setObjectName("Text5");
    connect(m_text5, &QLineEdit::textEdited, this,
            [this](const QString& s) { m_panel->c.Text5 = s.toStdString(); });
    g4->addWidget(m_text5, 2, 0, 1, 2);
    v->addWidget(frame4);

    auto* row = new QGridLayout;
    // Laid out three per row by i / 3 and i % 3: Find, Find Next and Info on row 0, then Msg,
    // Close and "--" on row 1.
    const std::array<std::tuple<const char*, const char*, std::function<void()>>, 6> buttons{
        {{"Comand1", "Find", [&p] { p.Comand1_Click(); }},
         {"Comand2", "Find &Next", [&p] { p.Comand2_Click(); }},
         {"Command24", "Info", [&p] { p.Command24_Click(); }},
         {"Command27", "Msg", [&p] { p.Command27_Click(); }},
         {"Command19", "Close", [&p] { p.Command19_Click(); }},
         {"Command28", "--", [&p] { p.Command28_Click(); }}}};
    int i = 0;
    for (const auto& [name, caption, h] : buttons) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        // Unlike the editing buttons, these leave focus where the click put it.
        connect(b, &QPushButton::clicked, this, [this, h] { handle(h); });
        row->addWidget(b, i / 3, i % 3);
        ++i;
    }
    v->addLayout(row);
    return frame;
}

QGroupBox* EditWidgets::buildHelp()
{
    auto* frame = new QGroupBox("?");
    frame->setObjectName("Frame9");
    auto* v = new QVBoxLayout(frame);
    for (std::size_t i = 0; i < kKeyHelp.size(); ++i) {
        auto* l = new QLabel(kKeyHelp[i]);
        // One label per kKeyHelp entry, named Label14_0, Label14_1 and so on in order.
        l->setObjectName(QString("Label14_%1").arg(i));
        v->addWidget(l);
    }
    auto* ok = new QPushButton("Ok");
    ok->setObjectName("Command42");
    connect(ok, &QPushButton::clicked, this,
            [this] { handle([this] { m_panel->Command42_Click(); }); });
    v->addWidget(ok);
    return frame;
}

void EditWidgets::handle(const std::function<void()>& handler)
{
    // While sync writes into the widgets, any signal that still gets through is dropped here, so
    // the panel's values are never fed back into its handlers.
    if (m_syncing)
        return;
    app::gui::runWindowCommand(m_panel->ed.st, m_form, app::gui::controlCaption(sender()), handler);
    // After every command the whole window is resynced, so each control shows the panel's new
    // values.
    m_form.sync();
}

bool EditWidgets::keyPress(bool swatch, QKeyEvent* event)
{
    const VirtualKey k = virtualKey(*event);
    // A key with code 0 is not passed to the panel but is still taken, since the function returns
    // true.
    if (k.code != 0)
        handle([&] {
            (void)(swatch ? m_panel->Picture1_KeyDown(k.code, k.mask)
                          : m_panel->prof1_KeyDown(k.code, k.mask));
        });
    constexpr int kF8 = 119;
    // This check runs after the handler, so it sees Frame3 as the handler left it. F8 moves focus
    // to the search box only when the search frame is then shown.
    if (k.code == kF8 && !swatch && m_panel->c.Frame3)
        m_txt1->setFocus();
    return true;
}

QPoint EditWidgets::toPixels(double u, double v) const
{
    // Drawing units are scaled by canvas pixels per scale unit. For example, with an 800 px wide
    // canvas and scaleWidth 4000, u = 1000 gives 1000 × 800 / 4000 = 200 px.
    return QPointF(u * m_canvas.width() / m_canvas.scaleWidth(),
                   v * m_canvas.height() / m_canvas.scaleHeight())
        .toPoint();
}

QPointF EditWidgets::toUnits(QPointF px) const
{
    // The inverse of toPixels. std::max keeps a canvas of zero pixels from dividing by zero.
    return {px.x() * m_canvas.scaleWidth() / std::max(1, m_canvas.width()),
            px.y() * m_canvas.scaleHeight() / std::max(1, m_canvas.height())};
}

void EditWidgets::loadOverlays()
{
    // The widget lists only grow to the drawing's overlay count and never shrink. Slot 0 is built
    // like the others, but placeOverlays and eventFilter start at 1.
    const auto n = static_cast<std::size_t>(m_panel->ed.draw.overlayCount());
    while (m_vslope.size() < n) {
        const auto k = static_cast<int>(m_vslope.size());
        auto* bar = new QScrollBar(Qt::Vertical, &m_canvas);
        bar->setObjectName(QString("VSlope_%1").arg(k));
        bar->setRange(0, 500);
        bar->setFixedSize(kSlopeBarSize.width, kSlopeBarSize.height);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this,
                [this, k](int v) { handle([this, k, v] { m_panel->setVSlope(k, v); }); });
        m_vslope.push_back(bar);
        auto* handle = new QFrame(&m_canvas);
        handle->setObjectName(QString("pcover_%1").arg(k));
        handle->setFrameShape(QFrame::Box);
        handle->setFixedSize(kHandleSize.width, kHandleSize.height);
        handle->setCursor(Qt::SizeVerCursor);
        // Handles and markers are filtered so that eventFilter can turn their mouse events into
        // the pcover and Picdia handlers.
        handle->installEventFilter(this);
        handle->hide();
        m_pcover.push_back(handle);
        auto* marker = new QFrame(&m_canvas);
        marker->setObjectName(QString("Picdia_%1").arg(k));
        marker->setFrameShape(QFrame::Panel);
        marker->setFixedSize(kHandleSize.width, kHandleSize.height);
        marker->installEventFilter(this);
        marker->hide();
        m_picdia.push_back(marker);
    }
}

void EditWidgets::placeOverlays()
{
    const PlainControls& d = m_panel->ed.draw;
    // Each element where the drawing put it, moved off the texts (editor.h).
    const auto place = [this, &d](QWidget* w, Overlay kind, std::size_t k) {
        const OverlayElement e = d.overlay(kind, static_cast<std::int32_t>(k));
        const std::vector<Shift>& shifts =
            m_panel->ed.c.overlayShift[static_cast<std::size_t>(kind)];
        // A slot with no stored shift is placed with a default-built Shift.
        const Shift s = k < shifts.size() ? shifts[k] : Shift{};
        w->move(toPixels(e.left + s.dx, e.top + s.dy));
        w->setVisible(e.visible);
    };
    for (std::size_t k = 1; k < m_vslope.size(); ++k) {
        place(m_vslope[k], Overlay::VSlope, k);
        {
            const QSignalBlocker block(m_vslope[k]);
            // A slot with no stored value shows 250, the middle of the bar's 0..500 range. The
            // blocker keeps the write from starting a command.
            m_vslope[k]->setValue(k < m_panel->c.VSlope.size() ? m_panel->c.VSlope[k] : 250);
        }
        place(m_pcover[k], Overlay::pcover, k);
        place(m_picdia[k], Overlay::Picdia, k);
    }
    // The guide uses slot 0's pcover position but takes its size from guideWidth and guideHeight,
    // at least 1 px each way.
    const OverlayElement guide = d.overlay(Overlay::pcover, 0);
    m_guide->move(toPixels(guide.left, guide.top));
    m_guide->resize(std::max(1, toPixels(m_panel->c.guideWidth, 0).x()),
                    std::max(1, toPixels(0, m_panel->c.guideHeight).y()));
    m_guide->setVisible(guide.visible);
    const EditControls& c = m_panel->c;
    {
        const QSignalBlocker block(m_combo5);
        // The picker's entries are rebuilt on every placement, with signals blocked so the rebuild
        // does not report a selection.
        m_combo5->clear();
        for (const std::string& item : c.Combo5.items)
            m_combo5->addItem(QString::fromStdString(item));
        m_combo5->setCurrentIndex(c.Combo5.ListIndex);
    }
    m_combo5->move(toPixels(c.combo5Left, c.combo5Top));
    m_combo5->setVisible(d.combo5Visible);
    if (d.combo5Visible)
        m_combo5->raise();
}

void EditWidgets::sync()
{
    // Set for the whole method, so handle ignores every signal the writes below emit.
    m_syncing = true;
    const EditControls& c = m_panel->c;
    showText(m_text2, c.Text2);
    showText(m_text3, c.Text3);
    const std::array<int, 4> values{c.VScroll1, c.VScroll2, c.VScroll3, c.VScroll4};
    for (std::size_t i = 0; i < 4; ++i) {
        const QSignalBlocker block(m_vscroll[i]);
        m_vscroll[i]->setValue(values[i]);
    }
    {
        const QSignalBlocker block(m_slider1);
        m_slider1->setValue(m_panel->ed.draw.slider1);
    }
    showText(m_text19, c.Text19);
    m_text19->setVisible(c.Text19Visible);
    if (m_combo1 != nullptr)
        m_combo1->setVisible(c.Combo1Visible);
    // Loading must come first, because placeOverlays indexes the widget lists up to their size.
    loadOverlays();
    placeOverlays();

    m_frame3->setVisible(c.Frame3);
    m_frame9->setVisible(c.Frame9);
    for (std::size_t i = 0; i < m_option2.size(); ++i)
        m_option2[i]->setChecked(c.Option2 == static_cast<int>(i));
    for (std::size_t i = 0; i < m_option3.size(); ++i)
        m_option3[i]->setChecked(c.Option3 == static_cast<int>(i));
    showText(m_txt1, c.Txt1);
    showText(m_text5, c.Text5);
    {
        const QSignalBlocker block(m_list1);
        // Entries are rebuilt only when the revision changes, so an unchanged list keeps its
        // scroll position. m_list1Shown starts at ~0U, so the first sync fills the list unless the
        // revision has that value.
        if (m_list1Shown != c.List1Revision) {
            QStringList items;
            items.reserve(static_cast<qsizetype>(c.List1.items.size()));
            for (const std::string& item : c.List1.items)
                items.push_back(QString::fromStdString(item));
            m_list1->clear();
            m_list1->addItems(items);
            m_list1Shown = c.List1Revision;
        }
        // The current row is applied on every sync, even when the entries were not rebuilt.
        m_list1->setCurrentRow(c.List1.ListIndex);
    }
    if (QLayout* top = m_form.layout()) {
        const QMargins m = top->contentsMargins();
        // Only the left margin changes. It comes from the panel's twips (1/1440 inch) at this
        // widget's horizontal DPI, e.g. 1440 twips at 96 dpi gives 96 px.
        top->setContentsMargins(app::twipsToPx(c.canvasLeftTwips, logicalDpiX()), m.top(),
                                m.right(), m.bottom());
    }
    m_syncing = false;
}

bool EditWidgets::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    EditPanel& p = *m_panel;
    // Null for anything that is not a mouse event.
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonRelease && (watched == m_label8 || watched == m_label9)) {
        handle([&p] { p.Label8_Click(); });
    } else if (watched == m_text2) {
        if (type == QEvent::MouseButtonRelease)
            handle([&p] { p.Text2_Click(); });
        else if (leaves(event))
            handle([&p] { p.Text2_LostFocus(); });
    } else if (watched == m_text3) {
        if (type == QEvent::MouseButtonRelease)
            handle([&p] { p.Text3_Click(); });
        else if (leaves(event))
            handle([&p] { p.Text3_LostFocus(); });
        else if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
            handle([&p] { p.Text3_Space(); });
    } else if (m_list1 && (watched == m_list1 || watched == m_list1->viewport())) {
        // A right-button press on the list runs the same handler as the "Info" button.
        if (mouse && type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton)
            handle([&p] { p.Command24_Click(); });
    } else if (mouse) {
        for (std::size_t k = 1; k < m_pcover.size(); ++k) {
            const auto slot = static_cast<std::int32_t>(k);
            // A press on a marker is handled and swallowed.
            if (watched == m_picdia[k] && type == QEvent::MouseButtonPress) {
                handle([&p, slot] { p.Picdia_MouseDown(slot); });
                return true;
            }
            if (watched != m_pcover[k])
                continue;
            if (type == QEvent::MouseButtonPress) {
                // Raising the pressed handle keeps it above sibling handles while it is dragged.
                m_pcover[k]->raise();
                handle([&p, slot] { p.pcover_MouseDown(slot); });
            } else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
                // The position is relative to the handle, not the canvas, and is converted to
                // drawing units before being sent.
                const QPointF at = toUnits(mouse->position());
                handle([&p, slot, at] { p.pcover_MouseMove(slot, at.x(), at.y()); });
            } else if (type == QEvent::MouseButtonRelease) {
                handle([&p, slot] { p.pcover_MouseUp(slot); });
            }
            // Every event on a handle is swallowed, including moves with no left button held.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace profile::editor::gui
