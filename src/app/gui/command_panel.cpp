// ZUZUDEZ1, the command panel: its buttons, lists, boxes, log, progress
// bar, status bar and guide frames as Qt widgets, and model::Panel on them.
#include "app/gui/command_panel.h"

#include "app/commands.h"
#include "app/gui/outline_shape.h"
#include "app/gui/panel_font.h"
#include "app/gui/queued_input.h"
#include "app/guide.h"
#include "app/panel_layout.h"
#include "model/state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app::gui {

namespace {

// Colour and border width of the green guide frames that are drawn around the controls the guide
// points to.
const QColor kFrameColor(0, 192, 0);
constexpr int kFrameBorderPx = 4;

// Converts with the view's explicit length, so a string_view that is not null-terminated converts
// correctly.
QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string ss(const QString& s) { return s.toStdString(); }

// The log's CR LF line ends as the text box shows them.
QString shownLog(std::string_view log)
{
    // The stored log keeps CR LF line ends. The plain-text box needs only LF, and the CR would
    // otherwise be shown.
    QString text = qs(log);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// A command button whose caption wraps onto further lines at blanks when it
// is wider than the button ("Import  Syncron").
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    // QPushButton never wraps its caption. So the button is drawn by the style with an empty text,
    // and the caption is then drawn wrapped at blanks into the style's contents rectangle. The
    // colour comes from the enabled or disabled group, so a disabled button still shows a greyed
    // caption.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

} // namespace

// The order matters. bindMembers looks up widgets that build must have made first. initPanel fills
// the lists, and only after that does fitPanelFont measure captions and list texts that are
// actually there.
ZUZUDEZ1::ZUZUDEZ1(model::State& st, Commands& commands, QWidget* parent)
    : QWidget(parent), m_state(st), m_commands(commands)
{
    setObjectName(QStringLiteral("ZUZUDEZ1"));
    build();
    bindMembers();
    // The design size is in twips. It becomes pixels through the screen's logical DPI, one axis at
    // a time.
    resize(pxX(kPanelDesignWidth), pxY(kPanelDesignHeight));
    initPanel(st, *this, commands);
    // Sized once the lists show their first texts.
    std::vector<FontedControl> fonted;
    for (const PanelControl& c : panelControls())
        fonted.push_back({control(std::string(c.name)), c.boldArialPt});
    fitPanelFont(*this, fonted);
}

int ZUZUDEZ1::pxX(double twips) const { return twipsToPx(twips, logicalDpiX()); }

int ZUZUDEZ1::pxY(double twips) const { return twipsToPx(twips, logicalDpiY()); }

// Each coordinate of the twip rectangle is converted on its own axis: left and width use the
// horizontal DPI, top and height the vertical DPI.
QRect ZUZUDEZ1::pxRect(const TwipRect& r) const
{
    return QRect(pxX(r.left), pxY(r.top), pxX(r.width), pxY(r.height));
}

// A child created later is drawn above the ones created before it. That is why the creation order
// below sets the stacking order.
void ZUZUDEZ1::build()
{
    // The frames first: they lie beneath the controls they surround.
    for (int k = 0; k < model::kGuideFrames; ++k) {
        auto* frame =
            new OutlineShape(QStringLiteral("Shape_2"), kFrameColor, kFrameBorderPx, this);
        // The frame number is kept as a property so the frame can be told apart from the others,
        // which all share the name "Shape_2".
        frame->setProperty("index", k);
        frame->setGeometry(pxRect(guideFrameRect(k)));
        frame->hide();
        Shape_2[static_cast<std::size_t>(k)] = frame;
    }

    // The status bar lies beneath the controls; the progress bar above it.
    StatusBar1 = new QWidget(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    int x = 0;
    // The panes sit left to right. x adds up the twip widths of the panes before this one, so pane
    // k starts at the sum of widths 0..k-1. Each pane is 2 px narrower than its share and inset 2
    // px from the bar's top and bottom.
    for (std::size_t k = 0; k < StatusPanels.size(); ++k) {
        auto* pane = new QLabel(StatusBar1);
        pane->setObjectName(QStringLiteral("Panel%1").arg(k + 1));
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setGeometry(pxX(x), 2, pxX(kStatusPanelWidths[k]) - 2, pxY(kStatusBarHeight) - 4);
        x += kStatusPanelWidths[k];
        StatusPanels[k] = pane;
    }
    // Every widget that the model addresses by name goes into m_controls. control() throws for any
    // name that is not registered here.
    m_controls["StatusBar1"] = StatusBar1;

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette logPalette = Text2->palette();
    // The log's background uses the panel's Midlight colour instead of the usual base colour.
    logPalette.setColor(QPalette::Base, palette().color(QPalette::Midlight));
    Text2->setPalette(logPalette);
    Text2->setGeometry(pxRect(kLogRect));
    m_controls["Text2"] = Text2;

    for (const PanelControl& c : panelControls()) {
        QWidget* w = nullptr;
        const std::string name(c.name);
        // A List can be typed into; a ChoiceList only offers its entries.
        switch (c.kind) {
        case ControlKind::Button: {
            auto* b = new CaptionButton(qs(c.caption), this);
            // The name is captured by value because the lambda outlives this loop's local string.
            connect(b, &QPushButton::clicked, this, [this, name] { onClick(name); });
            w = b;
            break;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(qs(c.caption), this);
            connect(b, &QCheckBox::clicked, this, [this, name] { onClick(name); });
            w = b;
            break;
        }
        case ControlKind::List:
        case ControlKind::ChoiceList: {
            auto* b = new QComboBox(this);
            b->setEditable(c.kind == ControlKind::List);
            b->setInsertPolicy(QComboBox::NoInsert);
            // activated is sent only when the user picks an entry, not when code sets the index.
            // choose() therefore raises the choice handling itself.
            connect(b, &QComboBox::activated, this, [this, name] { onClick(name); });
            if (b->isEditable())
                connect(b->lineEdit(), &QLineEdit::textEdited, this,
                        [this, name] { onEvent(name + "_Change"); });
            // The panel watches each list's focus events in eventFilter so it can raise
            // "<name>_GotFocus".
            b->installEventFilter(this);
            w = b;
            break;
        }
        case ControlKind::TextBox: w = new QLineEdit(this); break;
        case ControlKind::Label: w = new QLabel(qs(c.caption), this); break;
        }
        // The object name equals the control's name. focused() and eventFilter map widgets back to
        // their names through it.
        w->setObjectName(qs(c.name));
        w->setGeometry(pxRect(c.rect));
        if (!c.tooltip.empty())
            w->setToolTip(qs(c.tooltip));
        m_controls[name] = w;
    }

    // Created last, so it lies above the status bar and the other controls.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(pxRect(kProgressRect));
    m_controls["ProgressBar1"] = ProgressBar1;
}

// Fills the named member pointers from m_controls. control() throws for a name that build did not
// register. qobject_cast leaves a member null when its widget is of another kind.
void ZUZUDEZ1::bindMembers()
{
    const std::pair<QPushButton * ZUZUDEZ1::*, const char*> buttons[] = {
        {&ZUZUDEZ1::Command1, "Command1"},   {&ZUZUDEZ1::Command2, "Command2"},
        {&ZUZUDEZ1::Command3, "Command3"},   {&ZUZUDEZ1::Command4, "Command4"},
        {&ZUZUDEZ1::Command5, "Command5"},   {&ZUZUDEZ1::Command6, "Command6"},
        {&ZUZUDEZ1::Command8, "Command8"},   {&ZUZUDEZ1::Command9, "Command9"},
        {&ZUZUDEZ1::Command10, "Command10"}, {&ZUZUDEZ1::Command11, "Command11"},
        {&ZUZUDEZ1::Command12, "Command12"}, {&ZUZUDEZ1::Command13, "Command13"},
        {&ZUZUDEZ1::Command14, "Command14"}, {&ZUZUDEZ1::Command15, "Command15"},
        {&ZUZUDEZ1::Command16, "Command16"}, {&ZUZUDEZ1::Command17, "Command17"},
        {&ZUZUDEZ1::Command18, "Command18"}, {&ZUZUDEZ1::Command19, "Command19"},
        {&ZUZUDEZ1::Command20, "Command20"}, {&ZUZUDEZ1::Command21, "Command21"},
        {&ZUZUDEZ1::Command22, "Command22"}, {&ZUZUDEZ1::Command23, "Command23"},
        {&ZUZUDEZ1::Command24, "Command24"}, {&ZUZUDEZ1::Command25, "Command25"},
        {&ZUZUDEZ1::Command26, "Command26"}, {&ZUZUDEZ1::Command27, "Command27"},
        {&ZUZUDEZ1::Command28, "Command28"}, {&ZUZUDEZ1::Command29, "Command29"},
        {&ZUZUDEZ1::Command30, "Command30"}, {&ZUZUDEZ1::Command31, "Command31"},
        {&ZUZUDEZ1::Command32, "Command32"}, {&ZUZUDEZ1::Command33, "Command33"},
        {&ZUZUDEZ1::Command34, "Command34"}, {&ZUZUDEZ1::Command35, "Command35"},
        {&ZUZUDEZ1::Command36, "Command36"}, {&ZUZUDEZ1::Command37, "Command37"},
        {&ZUZUDEZ1::Command38, "Command38"}, {&ZUZUDEZ1::Command39, "Command39"},
        {&ZUZUDEZ1::Command40, "Command40"}, {&ZUZUDEZ1::Command41, "Command41"},
        {&ZUZUDEZ1::Command42, "Command42"}, {&ZUZUDEZ1::Command43, "Command43"},
        {&ZUZUDEZ1::Command44, "Command44"}, {&ZUZUDEZ1::Command45, "Command45"},
        {&ZUZUDEZ1::Command46, "Command46"}, {&ZUZUDEZ1::Command47, "Command47"},
        {&ZUZUDEZ1::Command48, "Command48"}, {&ZUZUDEZ1::Command49, "Command49"},
        {&ZUZUDEZ1::Command50, "Command50"},
    };
    const std::pair<QComboBox * ZUZUDEZ1::*, const char*> lists[] = {
        {&ZUZUDEZ1::Combo1, "Combo1"}, {&ZUZUDEZ1::Combo2, "Combo2"}, {&ZUZUDEZ1::Combo4, "Combo4"},
        {&ZUZUDEZ1::Combo5, "Combo5"}, {&ZUZUDEZ1::Combo6, "Combo6"}, {&ZUZUDEZ1::Combo7, "Combo7"},
        {&ZUZUDEZ1::Combo8, "Combo8"}, {&ZUZUDEZ1::Combo9, "Combo9"},
    };
    const std::pair<QLabel * ZUZUDEZ1::*, const char*> labels[] = {
        {&ZUZUDEZ1::Label2, "Label2"},   {&ZUZUDEZ1::Label3, "Label3"},
        {&ZUZUDEZ1::Label4, "Label4"},   {&ZUZUDEZ1::Label5, "Label5"},
        {&ZUZUDEZ1::Label6, "Label6"},   {&ZUZUDEZ1::Label7, "Label7"},
        {&ZUZUDEZ1::Label8, "Label8"},   {&ZUZUDEZ1::Label9, "Label9"},
        {&ZUZUDEZ1::Label10, "Label10"},
    };
    for (const auto& [member, name] : buttons)
        this->*member = qobject_cast<QPushButton*>(control(name));
    for (const auto& [member, name] : lists)
        this->*member = qobject_cast<QComboBox*>(control(name));
    for (const auto& [member, name] : labels)
        this->*member = qobject_cast<QLabel*>(control(name));
    Check1 = box("Check1");
    Check3 = box("Check3");
    Text1 = qobject_cast<QLineEdit*>(control("Text1"));
    Text3 = qobject_cast<QLineEdit*>(control("Text3"));
}

// Runs the handler for a raised event (a change or a focus) and nothing else.
void ZUZUDEZ1::onEvent(const std::string& name) { m_commands.click(m_state, name); }

// When the log has lines still waiting, they are shown right after the command. When a command
// ran, input that was queued on the window meanwhile is dropped, so clicks made during a long
// command do not run afterwards.
void ZUZUDEZ1::onClick(const std::string& name)
{
    const bool ran = m_commands.click(m_state, name);
    if (m_logPending)
        showLog();
    if (ran)
        dropQueuedInput(*window());
}

QWidget* ZUZUDEZ1::control(const std::string& name) const
{
    const auto it = m_controls.find(name);
    if (it == m_controls.end())
        throw std::invalid_argument("The panel has no control " + name);
    return it->second;
}

QComboBox* ZUZUDEZ1::list(const std::string& name) const
{
    auto* b = qobject_cast<QComboBox*>(control(name));
    if (b == nullptr)
        throw std::invalid_argument(name + " is not a list");
    return b;
}

QCheckBox* ZUZUDEZ1::box(const std::string& name) const
{
    auto* b = qobject_cast<QCheckBox*>(control(name));
    if (b == nullptr)
        throw std::invalid_argument(name + " is not a check box");
    return b;
}

void ZUZUDEZ1::setPBar(int percent)
{
    // The value is held within 0..100. An unchanged value does not repaint. repaint paints at once
    // instead of waiting for the event loop, so the bar moves while a command keeps the loop busy.
    const int value = std::clamp(percent, 0, 100);
    if (value == ProgressBar1->value())
        return;
    ProgressBar1->setValue(value);
    ProgressBar1->repaint();
}

int ZUZUDEZ1::PBar() const { return ProgressBar1->value(); }

void ZUZUDEZ1::setPLabel(const std::string& text) { showStatus(2, text); }

// Status pane 2 holds the progress label and pane 0 the general status. m_status keeps the last
// text of each pane so reads need no widget.
std::string ZUZUDEZ1::PLabel() const { return m_status[2]; }

void ZUZUDEZ1::setStatusPane(const std::string& text) { showStatus(0, text); }

void ZUZUDEZ1::showStatus(std::size_t pane, const std::string& text)
{
    // An unchanged text skips the immediate repaint, which frequent progress updates would
    // otherwise pay for every time.
    if (text == m_status[pane])
        return;
    m_status[pane] = text;
    StatusPanels[pane]->setText(QString::fromStdString(text));
    StatusPanels[pane]->repaint();
}

std::string ZUZUDEZ1::StatusPane() const { return m_status[0]; }

void ZUZUDEZ1::logChanged()
{
    // While a command runs, a long run of log lines (an error at every line
    // of a drawing) is shown a few times a second instead of line by line:
    // showing the whole log again costs far more than the check that logs.
    if (m_commands.busy() && m_logShown.isValid() && m_logShown.elapsed() < kLogShowMs) {
        if (!m_logPending) {
            m_logPending = true;
            // Only one deferred show is queued at a time. It runs once the event loop gets control
            // again, or earlier from onClick when the command ends.
            QTimer::singleShot(0, this, [this] { showLog(); });
        }
        return;
    }
    showLog();
}

void ZUZUDEZ1::showLog()
{
    m_logPending = false;
    m_logShown.start();
    const std::string& log = LogBox();
    // Only new text is appended when the log simply grew since it was last shown: same cut count,
    // length not shorter. For example, 100 characters were shown and the log now holds 130, so
    // only the last 30 are inserted. After a cut or a shorter log, what is shown is no longer the
    // start of the log, so the whole text is set again.
    if (m_logShownOnce && logCuts() == m_shownCuts && log.size() >= m_shownLength) {
        QTextCursor end(Text2->document());
        end.movePosition(QTextCursor::End);
        end.insertText(shownLog(std::string_view(log).substr(m_shownLength)));
    } else {
        Text2->setPlainText(shownLog(log));
    }
    m_logShownOnce = true;
    m_shownCuts = logCuts();
    m_shownLength = log.size();
    // The cursor and the scroll bar go to the end so the newest line stays in view.
    Text2->moveCursor(QTextCursor::End);
    Text2->verticalScrollBar()->setValue(Text2->verticalScrollBar()->maximum());
    Text2->repaint();
}

void ZUZUDEZ1::setEnabled(const std::string& control, bool enabled)
{
    this->control(control)->setEnabled(enabled);
}

bool ZUZUDEZ1::enabled(const std::string& control) const
{
    // isEnabledTo(this) ignores whether the panel or its window is enabled and reports only the
    // control's own state.
    return this->control(control)->isEnabledTo(this);
}

void ZUZUDEZ1::setVisible(const std::string& control, bool visible)
{
    this->control(control)->setVisible(visible);
}

bool ZUZUDEZ1::visible(const std::string& control) const
{
    // isHidden reports an explicit hide, so the answer is right even before the panel window is
    // shown.
    return !this->control(control)->isHidden();
}

void ZUZUDEZ1::setFocus(const std::string& control)
{
    this->control(control)->setFocus(Qt::OtherFocusReason);
}

std::string ZUZUDEZ1::focused() const
{
    // Focus may sit in a child widget, such as an editable list's line edit, whose name is not a
    // control's. Parents are searched up to the panel for the first registered name. The result is
    // empty when none is found.
    for (const QWidget* w = focusWidget(); w != nullptr && w != this; w = w->parentWidget()) {
        const std::string name = ss(w->objectName());
        if (m_controls.count(name) != 0)
            return name;
    }
    return {};
}

std::string ZUZUDEZ1::text(const std::string& control) const
{
    // The log's text comes from the stored log, not from the widget, because the widget may still
    // be behind while lines wait to be shown.
    if (control == "Text2")
        return LogBox();
    const QWidget* w = this->control(control);
    if (const auto* b = qobject_cast<const QComboBox*>(w))
        return ss(b->currentText());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return ss(b->text());
    if (const auto* b = qobject_cast<const QLineEdit*>(w))
        return ss(b->text());
    if (const auto* b = qobject_cast<const QLabel*>(w))
        return ss(b->text());
    return {};
}

void ZUZUDEZ1::setText(const std::string& control, const std::string& text)
{
    if (control == "Text2") {
        setLogBox(text);
        return;
    }
    QWidget* w = this->control(control);
    const QString t = QString::fromStdString(text);
    if (auto* b = qobject_cast<QComboBox*>(w)) {
        // A fixed-choice list has no text of its own to set, so this is reported as an error.
        if (!b->isEditable())
            throw std::invalid_argument("The text of " + control + " is read-only");
        b->setEditText(t);
        // The cursor goes back to 0 so a text longer than the box shows its start.
        b->lineEdit()->setCursorPosition(0);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(t);
    } else if (auto* b = qobject_cast<QLineEdit*>(w)) {
        b->setText(t);
        b->setCursorPosition(0);
    } else if (auto* b = qobject_cast<QLabel*>(w)) {
        b->setText(t);
    }
    w->repaint();
}

bool ZUZUDEZ1::checked(const std::string& box) const { return this->box(box)->isChecked(); }

void ZUZUDEZ1::setChecked(const std::string& box, bool on) { this->box(box)->setChecked(on); }

std::vector<std::string> ZUZUDEZ1::entries(const std::string& list) const
{
    const QComboBox* b = this->list(list);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(b->count()));
    for (int i = 0; i < b->count(); ++i)
        out.push_back(ss(b->itemText(i)));
    return out;
}

void ZUZUDEZ1::setEntries(const std::string& list, const std::vector<std::string>& entries)
{
    QComboBox* b = this->list(list);
    b->clear();
    for (const std::string& e : entries)
        b->addItem(QString::fromStdString(e));
    // After a refill nothing is chosen, and an editable list also shows an empty text.
    b->setCurrentIndex(-1);
    if (b->isEditable())
        b->setEditText(QString());
}

int ZUZUDEZ1::chosen(const std::string& list) const { return this->list(list)->currentIndex(); }

void ZUZUDEZ1::choose(const std::string& list, int index)
{
    QComboBox* b = this->list(list);
    // -1 is accepted and means no choice. An index past the entries throws "Invalid property
    // value", the message that ends the Get Data reading.
    if (index < -1 || index >= b->count())
        throw std::out_of_range("Invalid property value");
    const bool changed = index != b->currentIndex();
    b->setCurrentIndex(index);
    if (index < 0 && b->isEditable())
        b->setEditText(QString());
    b->repaint();
    // The choice handling is raised only on a real change. The same index chosen again runs
    // nothing.
    if (changed)
        raiseChoice(list);
}

void ZUZUDEZ1::setFrameVisible(int frame, bool visible)
{
    // A frame number outside 0..kGuideFrames-1 is ignored.
    if (frame >= 0 && frame < model::kGuideFrames)
        Shape_2[static_cast<std::size_t>(frame)]->setVisible(visible);
}

bool ZUZUDEZ1::frameVisible(int frame) const
{
    return frame >= 0 && frame < model::kGuideFrames
           && !Shape_2[static_cast<std::size_t>(frame)]->isHidden();
}

void ZUZUDEZ1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The pixel height is turned back into twips, rounded to whole twips, because panelFit works
    // in design units. The log height and the progress bar's position follow from it. The status
    // bar stays at the bottom across the full width.
    const int h = static_cast<int>(std::nearbyint(pxToTwips(height(), logicalDpiY())));
    const PanelFit fit = panelFit(h);
    Text2->resize(Text2->width(), pxY(fit.logHeight));
    ProgressBar1->move(pxX(fit.pbarLeft), pxY(fit.pbarTop));
    const int barHeight = pxY(kStatusBarHeight);
    StatusBar1->setGeometry(0, height() - barHeight, width(), barHeight);
}

bool ZUZUDEZ1::eventFilter(QObject* watched, QEvent* event)
{
    // Focus that comes back with the window or from a list's own drop-down
    // is not the user moving to the list.
    if (event->type() == QEvent::FocusIn) {
        // Any other reason, such as a click or Tab, raises "<name>_GotFocus". The event is always
        // passed on and never consumed.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            onEvent(ss(watched->objectName()) + "_GotFocus");
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace app::gui
