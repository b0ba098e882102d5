// Form1, the project window "Project": its tabs of settings, the method
// tabs and the sheet-index pick.
#include "settings/gui/project_window.h"

#include "app/gui/panel_font.h"
#include "app/gui/twip_geometry.h"
#include "app/gui/window_commands.h"
#include "app/twips.h"
#include "model/state.h"
#include "settings/gui/infiltration_window.h"
#include "settings/sheet_pick.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include <vector>

namespace settings::gui {

namespace {

// The window's design in twips: left, top, width, height.
constexpr int kClientWidth = 6735;
// Frame3 and Frame1 lie in almost the same place. showForm sets each one's visibility from the
// form's state.
constexpr int kClientHeight = 5655;
constexpr app::TwipRect kFrame3Rect{360, 600, 5415, 4815};
constexpr app::TwipRect kFrame1Rect{240, 480, 5415, 4815};
// Pick sits at 3600, right of the boxes, which start at 2280 and end at 3375.
constexpr app::TwipRect kPickRect{3600, 600, 615, 375}; // inside Frame3
constexpr app::TwipRect kCloseRect{5760, 4680, 855, 735};
constexpr int kLabelLeft = 120; // Label2(k), inside Frame3
constexpr int kBoxLeft = 2280;  // Text2(k), inside Frame3
constexpr int kBoxWidth = 1095;
constexpr int kRowHeight = 285;
// Tops of the rows inside Frame3: 240 apart, with 120 more before row 5.
constexpr std::array<int, kRows> kRowTops{480,  720,  960,  1200, 1440, 1800, 2040, 2280,
                                          2520, 2760, 3000, 3240, 3480, 3720, 3960};

// Frame1, the method tabs' frame, in twips inside it.
constexpr int kMethodLeft = 360;
// Method button k's top is 240 + 480·k inside Frame1, so the third one (k = 2) starts at 1200.
constexpr int kMethodTop = 240;
constexpr int kMethodStep = 480;
constexpr int kMethodWidth = 2775;
constexpr int kMethodHeight = 375;
// Text1(0 .. 5) and their captions (Label1, Label3 .. Label7).
constexpr std::array<app::TwipRect, kMethodBoxes> kMethodBoxRects{{{1440, 2160, 855, 285},
                                                                   {1440, 2760, 855, 285},
                                                                   {3960, 2160, 855, 285},
                                                                   {3960, 2760, 855, 285},
                                                                   {1440, 3360, 855, 285},
                                                                   {3960, 3360, 855, 285}}};
// Each caption ends where its box begins: 480 + 960 = 1440, 2880 + 1080 = 3960 and 2760 + 1200 =
// 3960.
constexpr std::array<app::TwipRect, kMethodBoxes> kMethodLabelRects{{{480, 2160, 960, 285},
                                                                     {480, 2760, 960, 285},
                                                                     {2880, 2160, 1080, 285},
                                                                     {2880, 2760, 1080, 285},
                                                                     {480, 3360, 960, 285},
                                                                     {2760, 3360, 1200, 285}}};
// In the order of the rects, so box n takes the caption object name at index n.
constexpr std::array<const char*, kMethodBoxes> kMethodLabelNames{"Label1", "Label3", "Label4",
                                                                  "Label5", "Label6", "Label7"};
constexpr app::TwipRect kViewRect{4080, 3960, 675, 315};
constexpr app::TwipRect kFrame2Rect{2280, 240, 3015, 1695};
constexpr int kQmaxLeft = 120; // Option2(k) inside Frame2
// Option2(k) starts at 240 + 240·k inside Frame2, so the buttons lie 240 apart at 240, 480, 720
// and so on.
constexpr int kQmaxTop = 240;
constexpr int kQmaxStep = 240;
constexpr int kQmaxWidth = 2820;
constexpr int kQmaxHeight = 240;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Selects button `index` of an exclusive group, or none for -1.
void select(QButtonGroup& group, int index)
{
    // The ids run from 0, so an index of -1 finds no button and falls through to clearing the
    // group.
    if (QAbstractButton* b = group.button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group will not uncheck its checked button. Exclusivity is lifted to uncheck
    // every button and then restored.
    group.setExclusive(false);
    for (QAbstractButton* b : group.buttons())
        b->setChecked(false);
    group.setExclusive(true);
}

// Tabs that share the strip's whole width, each its caption's width and an
// equal part of the room left over, so that all eight show side by side. The
// captions are drawn centred on the tabs, without the style's wider margins.
class JustifiedTabs : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        // The style's own height is kept. Only the width is worked out afresh, from every
        // caption's advance, on each call.
        const QSize natural = QTabBar::tabSizeHint(index);
        const QFontMetrics metrics(font());
        int captions = 0;
        for (int i = 0; i < count(); ++i)
            captions += metrics.horizontalAdvance(tabText(i));
        const int room = width() - captions;
        // When the room left is less than 6 px for each tab, the natural sizes are returned.
        if (room < count() * kLeastMarginPx)
            return natural; // too narrow: the tab bar's scroll buttons take over
        // The last tab takes what the division leaves, so the tabs end at the edge.
        const int share = room / count();
        // For example, a strip 805 px wide with captions of 560 px in all leaves a room of 245.
        // Each of the 8 tabs gets a share of 30, and the last also takes the 5 left over, so the
        // widths add up to 560 + 240 + 5 = 805.
        const int extra = index == count() - 1 ? room - share * count() : 0;
        return {metrics.horizontalAdvance(tabText(index)) + share + extra, natural.height()};
    }

    void paintEvent(QPaintEvent*) override
    {
        // The captions are drawn with drawText in the window text colour, not as the style's tab
        // labels, so the style's margins do not move them off centre.
        QStylePainter painter(this);
        // The chosen tab last: its shape overlaps its neighbours.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < count(); ++i) {
                // Pass 0 draws every tab but the current one, and pass 1 draws only the current
                // one.
                if ((i == currentIndex()) != (pass == 1))
                    continue;
                QStyleOptionTab tab;
                initStyleOption(&tab, i);
                painter.drawControl(QStyle::CE_TabBarTabShape, tab);
                painter.setPen(palette().color(QPalette::WindowText));
                painter.drawText(tab.rect, Qt::AlignCenter, tab.text);
            }
        }
    }

private:
    static constexpr int kLeastMarginPx = 6; // beside a caption, both sides together
};

} // namespace

Form1::Form1(model::State& st, QWidget* parent) : QWidget(parent), m_st(st)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Project"));
    build();
    fitFont();
    // The window opens on its "Title" tab with the settings in the boxes, not
    // on an empty tab that only a click on "Title" would fill.
    mnutitle(m_form, m_st.settings);
    // showForm must come after fitFont, which left the longest caption of every tab in the rows.
    // The Title tab's own captions replace them here.
    showForm();
    // The bar counts tabs from 0 and the form's positions from 1, so tab 0 is position 1.
    connect(tabs, &QTabBar::currentChanged, this,
            [this](int index) { run(*tabs, [this, index] { TabStrip1_Click(index + 1); }); });
    // A click on the tab shown changes no tab, but stores and fills it again.
    connect(tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        // The index is -1 for a click off the tabs. A click on another tab is left to
        // currentChanged, so the handler runs once per click.
        if (index >= 0 && index == tabs->currentIndex())
            run(*tabs, [this, index] { TabStrip1_Click(index + 1); });
    });
    app::gui::connectCommand(m_st, *this, *Command1, [this] { Command1_Click(); });
    app::gui::connectCommand(m_st, *this, *Command8, [this] { Command8_Click(); });
    // The id is the k given in buildMethodFrame, so it always names an existing Option1.
    connect(m_methodGroup, &QButtonGroup::idClicked, this, [this](int index) {
        run(*Option1[static_cast<std::size_t>(index)], [this, index] { Option1_Click(index); });
    });
    connect(m_qmaxGroup, &QButtonGroup::idClicked, this,
            [this](int index) { m_form.methods.qmax = index; });
    app::gui::connectCommand(m_st, *this, *Command2, [this] { Command2_Click(); });
}

void Form1::run(const QObject& control, const std::function<void()>& handler)
{
    // Each handler runs as a command of this window, under the caption of the control that started
    // it.
    app::gui::runWindowCommand(m_st, *this, app::gui::controlCaption(&control), handler);
}

// Null until View first opens the table window, and null again once that window has closed and
// deleted itself.
Form6* Form1::form6() const { return m_form6.data(); }

void Form1::build()
{
    const auto px = [this](const app::TwipRect& r) { return app::gui::pxRect(*this, r); };
    // The client size comes from twips. Every widget is later placed in twips relative to its own
    // parent.
    resize(px({0, 0, kClientWidth, kClientHeight}).size());

    TabStrip1 = new QWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    // TabStrip1 covers the whole client. The frames made after it lie above it.
    TabStrip1->setGeometry(0, 0, width(), height());
    tabs = new JustifiedTabs(TabStrip1);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    for (const TabEntry& t : kTabs) {
        const int i = tabs->addTab(QString::fromLatin1(t.caption));
        tabs->setTabData(i, QString::fromLatin1(t.key));
    }
    // The bar's height comes from the current font. fitFont sets it again once the font has been
    // fitted.
    tabs->setGeometry(0, 0, width(), tabs->sizeHint().height());
    auto* page = new QFrame(TabStrip1);
    page->setFrameShape(QFrame::StyledPanel);
    // The page starts one pixel above the bar's bottom, so its top border runs under the tabs.
    // Raising the bar keeps the tabs drawn over that border.
    page->setGeometry(0, tabs->height() - 1, width(), height() - tabs->height() + 1);
    tabs->raise();

    Frame3 = new QGroupBox(QStringLiteral("Frame3"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(px(kFrame3Rect));
    for (int k = 0; k < kRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Label2[i] = new QLabel(Frame3);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(k));
        // Each caption runs from 120 to its box at 2280, so it is 2160 twips wide.
        Label2[i]->setGeometry(px({kLabelLeft, kRowTops[i], kBoxLeft - kLabelLeft, kRowHeight}));
        Text2[i] = new QLineEdit(Frame3);
        Text2[i]->setObjectName(QStringLiteral("Text2(%1)").arg(k));
        Text2[i]->setGeometry(px({kBoxLeft, kRowTops[i], kBoxWidth, kRowHeight}));
    }
    Command1 = new QPushButton(QStringLiteral("Pick"), Frame3);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(kPickRect));

    Frame1 = new QGroupBox(QStringLiteral("Frame1"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(px(kFrame1Rect));
    // Frame1 has to exist first, because the method controls are made inside it.
    buildMethodFrame();

    Command8 = new QPushButton(QStringLiteral("Close"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setGeometry(px(kCloseRect));
}

void Form1::buildMethodFrame()
{
    const auto px = [this](const app::TwipRect& r) { return app::gui::pxRect(*this, r); };
    m_methodGroup = new QButtonGroup(this);
    for (int k = 0; k < kMethods; ++k) {
        // Each button starts with a placeholder caption until showForm gives it its method
        // caption.
        auto* b = new QRadioButton(QStringLiteral("Option1"), Frame1);
        b->setObjectName(QStringLiteral("Option1(%1)").arg(k));
        b->setGeometry(
            px({kMethodLeft, kMethodTop + kMethodStep * k, kMethodWidth, kMethodHeight}));
        // The id k is the index that idClicked later reports for this button.
        m_methodGroup->addButton(b, k);
        Option1[static_cast<std::size_t>(k)] = b;
    }
    for (std::size_t n = 0; n < Text1.size(); ++n) {
        Text1[n] = new QLineEdit(Frame1);
        Text1[n]->setObjectName(QStringLiteral("Text1(%1)").arg(n));
        Text1[n]->setGeometry(px(kMethodBoxRects[n]));
        boxLabels[n] = new QLabel(Frame1);
        boxLabels[n]->setObjectName(QString::fromLatin1(kMethodLabelNames[n]));
        boxLabels[n]->setGeometry(px(kMethodLabelRects[n]));
    }
    Command2 = new QPushButton(QStringLiteral("View"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(px(kViewRect));
    Frame2 = new QGroupBox(QStringLiteral("Qmax1 option"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(px(kFrame2Rect));
    m_qmaxGroup = new QButtonGroup(this);
    for (int k = 0; k < kQmaxOptions; ++k) {
        auto* b = new QRadioButton(QString::fromLatin1(kQmaxCaptions[static_cast<std::size_t>(k)]),
                                   Frame2);
        b->setObjectName(QStringLiteral("Option2(%1)").arg(k));
        b->setGeometry(px({kQmaxLeft, kQmaxTop + kQmaxStep * k, kQmaxWidth, kQmaxHeight}));
        m_qmaxGroup->addButton(b, k);
        Option2[static_cast<std::size_t>(k)] = b;
    }
}

void Form1::fitFont()
{
    // The font is sized while every row shows the longest caption any tab
    // gives it, so that each caption fits whichever tab shows it.
    std::array<QString, kRows> longest;
    // These four tabs are filled only to measure their captions. The rows they fill are then
    // dropped.
    for (const SingleTab tab :
         {SingleTab::Title, SingleTab::Criteria, SingleTab::Storm, SingleTab::SheetIndex}) {
        BoxRows rows;
        fillTab(tab, m_st.settings, rows);
        // A longer caption replaces the one held. On equal length, the first tab that reached it
        // keeps the row.
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (rows[k].caption.size() > static_cast<std::size_t>(longest[k].size()))
                longest[k] = qs(rows[k].caption);
    }
    std::vector<app::gui::FontedControl> controls{{Command1, 0}, {Command8, 0}};
    for (std::size_t k = 0; k < Label2.size(); ++k) {
        Label2[k]->setText(longest[k]);
        controls.push_back({Label2[k], 0});
    }
    app::gui::fitPanelFont(*this, controls);
    // The bar's height is set again for the fitted font, which can change the height the bar asks
    // for.
    tabs->setGeometry(0, 0, width(), tabs->sizeHint().height());
}

void Form1::takeBoxes()
{
    // Every box is read back, hidden and disabled ones too, so the state holds all fifteen rows
    // and all six method boxes.
    for (std::size_t k = 0; k < Text2.size(); ++k)
        m_form.rows[k].text = Text2[k]->text().toStdString();
    for (std::size_t n = 0; n < Text1.size(); ++n)
        m_form.methods.boxes[n].text = Text1[n]->text().toStdString();
}

void Form1::showForm()
{
    // Widgets only mirror m_form here. Nothing in this method changes the form's state.
    TabStrip1->setVisible(m_form.tabStripVisible);
    Frame3->setTitle(qs(m_form.frame3Caption));
    Frame3->setVisible(m_form.frame3Visible);
    Frame1->setVisible(m_form.frame1Visible);
    Command1->setVisible(m_form.pickVisible);
    for (std::size_t k = 0; k < Text2.size(); ++k) {
        const BoxRow& row = m_form.rows[k];
        Label2[k]->setText(qs(row.caption));
        Label2[k]->setToolTip(qs(row.hint));
        Text2[k]->setToolTip(qs(row.hint));
        Text2[k]->setText(qs(row.text));
        Text2[k]->setVisible(row.boxVisible);
        Text2[k]->setEnabled(row.boxEnabled);
    }
    const MethodFrame& methods = m_form.methods;
    Frame1->setTitle(qs(methods.caption));
    for (std::size_t k = 0; k < Option1.size(); ++k)
        Option1[k]->setText(qs(methods.methodCaptions[k]));
    // A method or Qmax index of -1 leaves its group with nothing checked.
    select(*m_methodGroup, methods.method);
    select(*m_qmaxGroup, methods.qmax);
    for (std::size_t n = 0; n < Text1.size(); ++n) {
        const MethodBox& box = methods.boxes[n];
        boxLabels[n]->setText(qs(box.caption));
        boxLabels[n]->setVisible(box.visible);
        Text1[n]->setText(qs(box.text));
        Text1[n]->setVisible(box.visible);
        Text1[n]->setEnabled(box.enabled);
    }
    Frame2->setVisible(methods.qmaxVisible);
    Command2->setVisible(methods.viewVisible);
}

void Form1::TabStrip1_Click(int position)
{
    // The boxes are read before the tab changes, so settings::TabStrip1_Click gets the texts of
    // the tab being left.
    takeBoxes();
    settings::TabStrip1_Click(m_form, m_st.settings, position);
    showForm();
}

void Form1::Command1_Click()
{
    takeBoxes();
    // The pick waits for the drawing window; this window takes no clicks meanwhile.
    setEnabled(false);
    const PickEnd end = settings::Command1_Click(m_form, m_st);
    setEnabled(true);
    showForm();
    // Only after a pick, or a pick that failed, is this window brought back to the front. Any
    // other end leaves the window order as it is.
    if (end == PickEnd::Picked || end == PickEnd::Failed) {
        raise();
        activateWindow();
    }
}

void Form1::Option1_Click(int index)
{
    takeBoxes();
    settings::Option1_Click(m_form.methods, index);
    showForm();
}

void Form1::Command2_Click()
{
    takeBoxes();
    const TableView view = settings::Command2_Click(m_form.methods);
    // Refused shows its message. Any end other than Show does nothing more.
    if (view.end == TableView::End::Refused) {
        m_st.dialogs->message(view.message);
        return;
    }
    if (view.end != TableView::End::Show)
        return;
    // One table window is made and reused while it lives. It is a child of this window and deletes
    // itself when closed.
    if (m_form6.isNull()) {
        m_form6 = new Form6(m_st, this);
        m_form6->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_form6->showView(view.rows);
}

void Form1::Command8_Click()
{
    takeBoxes();
    settings::Command8_Click(m_form, m_st.settings);
    showForm();
    // close() goes through closeEvent, which reads the boxes and runs Form_Unload after
    // Command8_Click has already run.
    close();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing runs as a window command, and the boxes are read first so Form_Unload gets them as
    // the user left them.
    app::gui::runWindowCommand(m_st, *this, app::gui::kClosingWindow, [this] {
        takeBoxes();
        Form_Unload(m_form, m_st);
    });
    // The table's boxes are dropped: only its own "Close" hands them on.
    if (!m_form6.isNull())
        m_form6->close();
    // The close is always accepted, whatever the command did.
    event->accept();
}

} // namespace settings::gui
