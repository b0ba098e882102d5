// Form4, the output configuration window "Output config ": the columns
// of the six table views and the listing's page options.
#include "tables/gui/output_config_window.h"

#include "app/gui/window_commands.h"
#include "model/panel.h"
#include "model/state.h"
#include "tables/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace tables::gui {

namespace {

// Converts each entry in order; an empty vector gives an empty list.
QStringList qlist(const std::vector<std::string>& entries)
{
    QStringList list;
    for (const std::string& e : entries)
        list.push_back(QString::fromStdString(e));
    return list;
}

// The button belongs to `parent`; `name` becomes its object name and `caption` its visible text.
QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// The widgets are built before the configuration is loaded, because the loaded values go straight
// onto them. A load error is shown in a box, but the window still opens with whatever `Form_Load`
// left in `m_config`. List1 is filled once here; `showConfig` later refills only List2, so the
// offered columns stay as loaded.
Form4::Form4(model::State& st, QWidget* parent) : QWidget(parent), m_st(st)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Output config "));
    build();
    const model::CfgIo io = Form_Load(m_config, m_st.cfg, m_st.settings, model::settingsFile(m_st));
    if (!io.ok())
        m_st.dialogs->message(io.error);
    for (const std::string& finding : io.findings)
        model::LogMsg(*m_st.panel, finding);
    List1->addItems(qlist(m_config.List1));
    showConfig();
    // The tab bar's index is zero-based, and `TabStrip1_Click` turns it into the one-based view
    // number.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) {
        app::gui::runWindowCommand(m_st, *this, app::gui::controlCaption(TabStrip1),
                                   [this, index] { TabStrip1_Click(index); });
    });
    using app::gui::connectCommand;
    connectCommand(m_st, *this, *Command1, [this] { Command1_Click(); });
    // Remove, Up, Down and default share `listOp`, so each sees the current selections and box
    // values and redraws afterwards; only default also needs `m_st.cfg`.
    connectCommand(m_st, *this, *Command2, [this] { listOp(tables::Command2_Click); });
    connectCommand(m_st, *this, *Command3, [this] { listOp(tables::Command3_Click); });
    connectCommand(m_st, *this, *Command4, [this] { listOp(tables::Command4_Click); });
    connectCommand(m_st, *this, *Command6, [this] {
        listOp([this](OutputConfig& f) { tables::Command6_Click(f, m_st.cfg); });
    });
    connectCommand(m_st, *this, *Command5, [this] { Command5_Click(); });
}

void Form4::build()
{
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    for (const char* caption : kViewTabCaptions)
        TabStrip1->addTab(QString::fromLatin1(caption));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    // Both lists use a fixed-pitch font at least 40 digits wide, so that fixed-width entries line
    // up in columns.
    for (QListWidget* list : {List1, List2}) {
        QFont fixed(QStringLiteral("Monospace"));
        fixed.setStyleHint(QFont::TypeWriter);
        list->setFont(fixed);
        list->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(40, u'0')));
    }
    Command1 = button("Command1", QStringLiteral("Add"), this);
    Command2 = button("Command2", QStringLiteral("Remove"), this);
    Command3 = button("Command3", QStringLiteral("Up"), this);
    Command4 = button("Command4", QStringLiteral("Down"), this);
    Command6 = button("Command6", QStringLiteral("default"), this);
    Command5 = button("Command5", QStringLiteral("Apply"), this);
    Check1 = new QCheckBox(QStringLiteral("5 Line-Divider"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Text1 is capped at about eight digits wide, enough for a line count.
    Text1->setMaximumWidth(QFontMetrics(Text1->font()).horizontalAdvance(QString(8, u'0')));
    Label1 = new QLabel(QStringLiteral("Line per Page"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command6})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(List1, 1);
    lists->addLayout(buttons);
    lists->addWidget(List2, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(Check1);
    options->addSpacing(24);
    options->addWidget(Label1);
    options->addWidget(Text1);
    options->addStretch();
    options->addWidget(Command5);
    auto* page = new QVBoxLayout(this);
    page->addWidget(TabStrip1);
    page->addLayout(lists, 1);
    page->addLayout(options);
    // The starting width comes from the layout's hint; the height starts at 480 pixels.
    resize(sizeHint().width(), 480);
}

void Form4::takeControls()
{
    // `currentRow` gives -1 when no row is selected, and that is what is stored.
    m_config.List1Index = List1->currentRow();
    m_config.List2Index = List2->currentRow();
    m_config.Text1 = Text1->text().toStdString();
    m_config.Check1 = Check1->isChecked();
}

void Form4::showConfig()
{
    // Without the blocker, `setCurrentIndex` would emit `currentChanged` and rerun
    // `TabStrip1_Click` while this redraw is running. `m_config.tab` is one-based, so tab 1 is
    // index 0.
    const QSignalBlocker blockTabs(TabStrip1);
    TabStrip1->setCurrentIndex(m_config.tab - 1);
    List2->clear();
    List2->addItems(qlist(m_config.List2));
    List2->setCurrentRow(m_config.List2Index);
    Text1->setText(QString::fromStdString(m_config.Text1));
    Check1->setChecked(m_config.Check1);
}

template <typename Op> void Form4::listOp(Op op)
{
    // The widgets are read first so the operation sees unsaved edits, and the redraw after it
    // shows the result.
    takeControls();
    op(m_config);
    showConfig();
}

void Form4::TabStrip1_Click(int index)
{
    takeControls();
    // The view being left is stored before the switch, while `m_config.tab` still names it. For
    // example, going from tab 2 to the third tab (index 2) stores into view 2, then switches to
    // view 3. Switching first would store the old widgets into the new view.
    tables::update(m_config, m_st.cfg, m_config.tab);
    tables::TabStrip1_Click(m_config, m_st.cfg, index + 1);
    showConfig();
}

void Form4::Command1_Click()
{
    takeControls();
    // Whatever `Add` returns, the display is refreshed; only a full list also gets the `kMaxItem`
    // box.
    if (tables::Command1_Click(m_config) == AddEnd::Full)
        m_st.dialogs->message(kMaxItem);
    showConfig();
}

void Form4::Command5_Click()
{
    takeControls();
    // Answering No keeps the widget values in `m_config` but writes nothing. No redraw follows in
    // either case, since applying is not expected to change the shown lists.
    if (!m_st.dialogs->yesNo(kAreYouSure))
        return;
    const ApplyResult r = tables::Command5_Click(m_config, m_st.cfg, model::settingsFile(m_st));
    // A box is shown for every result other than `Applied`.
    if (r.end != ApplyEnd::Applied)
        m_st.dialogs->message(r.message);
}

} // namespace tables::gui
