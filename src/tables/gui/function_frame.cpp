// FunctionFrameWidget: the grid window's frame "Function", the column
// calculator.
#include "tables/gui/function_frame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace tables::gui {

namespace {

// Builds an editable list that never inserts typed text as a new entry. Typed text stays only as
// the edit text, so choice() finds an index for it only when it equals an existing entry.
QComboBox* list(const char* name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

} // namespace

FunctionFrameWidget::FunctionFrameWidget(QWidget* parent)
    : QGroupBox(QStringLiteral("Function"), parent)
{
    setObjectName(QStringLiteral("Frame2"));
    Combo1 = list("Combo1", this);
    Combo2 = list("Combo2", this);
    Combo3 = list("Combo3", this);
    Command7 = new QPushButton(QStringLiteral("&Ok"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command8 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    auto* grid = new QGridLayout(this);
    // Row 0 is laid out as target, operator, operand, which are Combo1, Combo3 and Combo2 in that
    // order. Combo3 sits in the middle column between the two column lists.
    grid->addWidget(Combo1, 0, 0);
    grid->addWidget(Combo3, 0, 1);
    grid->addWidget(Combo2, 0, 2);
    grid->addWidget(Command7, 1, 1);
    grid->addWidget(Command8, 1, 2);
    // Only Combo1 reports a change, and only through `activated`, which Qt emits for a user's
    // choice. The setCurrentIndex calls in open() therefore never emit targetChanged.
    connect(Combo1, &QComboBox::activated, this, &FunctionFrameWidget::targetChanged);
    connect(Command7, &QPushButton::clicked, this, &FunctionFrameWidget::ok);
    // Cancel only hides the frame and emits nothing, so the window is not told about it and keeps
    // the frame it filled.
    connect(Command8, &QPushButton::clicked, this, &QWidget::hide);
    // Starts hidden; open() shows it.
    hide();
}

void FunctionFrameWidget::open(const FunctionFrame& frame)
{
    const auto fill = [](QComboBox* c, const std::vector<std::string>& items) {
        // Clearing first keeps entries from piling up when the frame is opened again.
        c->clear();
        for (const std::string& s : items)
            c->addItem(QString::fromStdString(s));
    };
    fill(Combo1, frame.targets);
    fill(Combo2, frame.operands);
    Combo3->clear();
    // The operator list is rebuilt from kOperators on each open, so entry 0 is always the first of
    // kOperators.
    for (const char* op : kOperators)
        Combo3->addItem(QString::fromLatin1(op));
    Combo1->setCurrentIndex(frame.target);
    Combo2->setCurrentIndex(0);
    // Clears any constant typed during the previous opening.
    Combo2->setEditText({});
    Combo3->setCurrentIndex(0);
    show();
    // Raised above the grid, which shares the same parent control.
    raise();
}

FunctionChoice FunctionFrameWidget::choice() const
{
    FunctionChoice c;
    // A text typed over an entry names that entry; any other text none.
    c.target = Combo1->findText(Combo1->currentText(), Qt::MatchExactly);
    // The operand index and the raw text are both returned, and the caller picks between them. For
    // example, typing "2.5" where no entry reads "2.5" gives operand -1 and constant "2.5".
    c.operand = Combo2->findText(Combo2->currentText(), Qt::MatchExactly);
    c.constant = Combo2->currentText().toStdString();
    c.op = Combo3->currentText().toStdString();
    return c;
}

} // namespace tables::gui
