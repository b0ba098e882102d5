// Form7, the import window "Syncronize with Excel ": its modes, field
// rows and buttons, run through the import commands of app/import_commands.h.
#include "app/gui/import_window.h"

#include "app/gui/window_commands.h"
#include "app/import_commands.h"
#include "exchange/import_form.h"
#include "model/state.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace app::gui {

namespace {

// The modes top to bottom: "I M P O R T" first, then the four synchronise
// modes under their heading.
constexpr std::array<int, 5> kModeOrder = {4, 0, 1, 2, 3};
// Captions are indexed by mode number, not by screen position, so "I M P O R T" (mode 4) is the
// last entry here even though it is shown first.
constexpr std::array<const char*, 5> kModeCaptions = {"Manhole From", "Manhole From and To",
                                                      "X1,Y1", "X1,Y1- X2-Y2", "I M P O R T"};

} // namespace

// The widgets are built first, then filled from the window data, so the window opens showing the
// stored mode, columns and start row.
Form7::Form7(model::State& st, QWidget* parent) : QWidget(parent, Qt::Window), m_st(st)
{
    setObjectName(QString::fromLatin1(exchange::kForm7));
    setWindowTitle(QStringLiteral("Syncronize with Excel "));
    build();
    showForm();
}

void Form7::build()
{
    auto* frame = new QGroupBox(QStringLiteral("Syncron By:"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* modes = new QVBoxLayout(frame);
    // The buttons are placed in kModeOrder (4, 0, 1, 2, 3) but stored at Option1[mode], so
    // takeControls and showForm can map a button index straight to a SyncMode value.
    for (const int i : kModeOrder) {
        auto* option = new QRadioButton(
            QString::fromLatin1(kModeCaptions[static_cast<std::size_t>(i)]), frame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[static_cast<std::size_t>(i)] = option;
        modes->addWidget(option);
        // Only the import option is bold, and the heading goes right after it, so the heading
        // separates it from the four synchronise modes below.
        if (i == 4) {
            QFont bold = option->font();
            bold.setBold(true);
            option->setFont(bold);
            auto* heading = new QLabel(QStringLiteral("---S  Y N C R O N I Z E--"), frame);
            heading->setObjectName(QStringLiteral("Label1"));
            modes->addWidget(heading);
        }
    }

    auto* rows = new QGridLayout;
    auto* col = new QLabel(QStringLiteral("Col# :"), this);
    col->setObjectName(QStringLiteral("Label5"));
    auto* check = new QLabel(QStringLiteral("check:"), this);
    check->setObjectName(QStringLiteral("Label6"));
    rows->addWidget(col, 0, 0);
    rows->addWidget(check, 0, 1);
    // Field i goes on grid row i + 1 because row 0 holds the "Col# :" and "check:" headings; box i
    // and tick i share that row and the same array index.
    for (int i = 0; i < exchange::kImportFields; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text5_%1").arg(i));
        box->setMaximumWidth(48);
        auto* tick = new QCheckBox(
            QString::fromLatin1(exchange::kFieldCaptions[static_cast<std::size_t>(i)]), this);
        tick->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Text5[static_cast<std::size_t>(i)] = box;
        Check1[static_cast<std::size_t>(i)] = tick;
        rows->addWidget(box, i + 1, 0);
        rows->addWidget(tick, i + 1, 1);
    }

    auto* start = new QHBoxLayout;
    auto* startLabel = new QLabel(QStringLiteral("Start import at row :"), this);
    startLabel->setObjectName(QStringLiteral("Label3"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaximumWidth(60);
    start->addWidget(startLabel);
    start->addWidget(Text3);
    start->addStretch();

    Command15 = new QPushButton(QStringLiteral("Close"), this);
    Command15->setObjectName(QStringLiteral("Command15"));
    Command16 = new QPushButton(QStringLiteral("save col#"), this);
    Command16->setObjectName(QStringLiteral("Command16"));
    Command20 = new QPushButton(QStringLiteral("OK"), this);
    Command20->setObjectName(QStringLiteral("Command20"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command15);
    buttons->addWidget(Command16);
    buttons->addWidget(Command20);

    auto* top = new QHBoxLayout;
    top->addWidget(frame, 0, Qt::AlignTop);
    top->addLayout(rows);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(start);
    all->addLayout(buttons);

    // "Close" only closes the window; closeEvent then runs Form7_Unload, just as closing from the
    // title bar does.
    connect(Command15, &QPushButton::clicked, this, &QWidget::close);
    // The current widget values are copied into the window data before the command runs, so it
    // acts on what is on screen rather than on the last saved values.
    connectCommand(m_st, *this, *Command16, [this] {
        takeControls();
        Form7_Command16(m_st);
    });
    connectCommand(m_st, *this, *Command20, [this] {
        takeControls();
        Form7_Command20(m_st);
        // If the OK command removed the window data, the window closes. Otherwise the widgets are
        // refilled, because the command may have changed the data.
        if (m_st.forms.find<exchange::Form7>(exchange::kForm7) == nullptr)
            close();
        else
            showForm();
    });
}

void Form7::takeControls()
{
    exchange::Form7& f = form7(m_st);
    // The option buttons share one frame and are auto-exclusive, so at most one is checked. If
    // none is checked, f.mode keeps its previous value.
    for (std::size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i]->isChecked())
            f.mode = static_cast<exchange::SyncMode>(i);
    for (std::size_t i = 0; i < Text5.size(); ++i) {
        f.map[i].column = Text5[i]->text().toStdString();
        f.map[i].ticked = Check1[i]->isChecked();
    }
    // The start row is stored as the raw text of the box; it is not parsed or checked here.
    f.startRow = Text3->text().toStdString();
}

void Form7::showForm()
{
    const exchange::Form7& f = form7(m_st);
    // f.mode is used directly as an index, so it must be in the range 0..4.
    Option1[static_cast<std::size_t>(f.mode)]->setChecked(true);
    for (std::size_t i = 0; i < Text5.size(); ++i) {
        Text5[i]->setText(QString::fromStdString(f.map[i].column));
        Check1[i]->setChecked(f.map[i].ticked);
    }
    Text3->setText(QString::fromStdString(f.startRow));
}

void Form7::closeEvent(QCloseEvent* e)
{
    // The window data is unloaded before the base handler runs. This happens on every close,
    // including the close made by OK.
    Form7_Unload(m_st);
    QWidget::closeEvent(e);
}

} // namespace app::gui
