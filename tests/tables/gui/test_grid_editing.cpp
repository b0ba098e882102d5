// Editing in the grid window through its widgets, as the user does it on the
// grid fixture drawing: mouse presses on the grid's cells, keys typed into
// the editor box txtEdit, the right button and "EDIT" popping the Edit menu,
// the Undo entry's caption after a Cut and an Undo, and "--" opening the
// output configuration window. The saved drawing is read by python3-ezdxf.
#include "app/gui/program_windows.h"
#include "app/twips.h"
#include "tables/edit_menu.h"
#include "tables/grid_fixture.h"
#include "tables/gui/grid_window.h"
#include "tables/gui/output_config_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using tables::gui::Form3Window;

struct TextClipboard : tables::Clipboard {
    std::string held;
    std::string text() const override { return held; }
    void setText(const std::string& text) override { held = text; }
};

struct WindowEditing : ::testing::Test {
    testsupport::GridDrawing p;
    app::gui::ProgramWindows windows{p.st};
    Form3Window* w = nullptr;
    TextClipboard clip;

    WindowEditing()
    {
        p.st.windows = &windows;
        p.startAndGetData();
    }
    // A button of the panel clicked; the grid window it shows.
    void command(const char* name)
    {
        p.click(name);
        QApplication::processEvents();
        w = windows.form3();
        ASSERT_NE(w, nullptr);
        w->setClipboard(&clip);
    }
    tables::FLEX1& c() { return p.form().FLEX11; }
    const tables::GridModel& g() { return c().MSFlexGrid1; }
    std::int32_t colOf(std::int32_t code) { return testsupport::columnOf(c(), code); }
    // The centre of grid cell (r, col) in the grid's viewport, the grid
    // scrolled to show it first as the user scrolls to a cell.
    QPoint cell(std::int32_t r, std::int32_t col)
    {
        const QModelIndex at =
            w->MSFlexGrid1->model()->index(r - tables::kFixedRows, col - tables::kFixedCols);
        w->MSFlexGrid1->scrollTo(at);
        QApplication::processEvents();
        return w->MSFlexGrid1->visualRect(at).center();
    }
    void press(std::int32_t r, std::int32_t col, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* port = w->MSFlexGrid1->viewport();
        const QPoint at = cell(r, col);
        QMouseEvent down(QEvent::MouseButtonPress, at, port->mapToGlobal(at), button, button, mods);
        QApplication::sendEvent(port, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), button, Qt::NoButton,
                       mods);
        QApplication::sendEvent(port, &up);
        QApplication::processEvents();
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(w->txtEdit, &e);
        QApplication::processEvents();
    }
    // Typed over the editor's whole text.
    void type(const std::string& text)
    {
        w->txtEdit->selectAll();
        for (const char ch : text)
            key(0, Qt::NoModifier, QString(QChar(ch)));
    }
    QAction* entry(const char* name)
    {
        for (QAction* a : w->mnuedit->actions())
            if (a->objectName() == QLatin1String(name))
                return a;
        ADD_FAILURE() << "no entry " << name;
        return nullptr;
    }
    std::map<std::string, std::string> saved(const std::string& name)
    {
        p.st.cad.doc->SaveAs(p.dir / name);
        return testsupport::lineValues(p.dir / name);
    }
};

TEST_F(WindowEditing, aTypedDiameterReachesTheLineAndClickingThroughStoresNothing)
{
    command("Command14");
    const auto before = saved("before.dxf");
    // A whole row clicked through without typing.
    for (std::int32_t col = 1; col < g().Cols(); ++col)
        press(3, col);
    press(4, 1);
    EXPECT_EQ(saved("clicked.dxf"), before);

    const std::int32_t dia = colOf(31);
    press(2, dia);
    ASSERT_TRUE(w->txtEdit->isVisible());
    const QPoint corner = w->MSFlexGrid1->viewport()->mapTo(
        w->FLEX11,
        w->MSFlexGrid1->visualRect(w->MSFlexGrid1->model()->index(0, dia - 1)).topLeft());
    EXPECT_EQ(w->txtEdit->pos(), corner) << "the editor lies over the clicked cell";
    EXPECT_EQ(w->txtEdit->text().toStdString(), g().text(2, dia));
    type("250");
    EXPECT_EQ(w->txtEdit->text(), "250");
    key(Qt::Key_Right); // the caret stands after the last character
    EXPECT_EQ(g().Col(), dia + 1);
    EXPECT_EQ(p.st.tables.Lines[1].Dia, 250.0F);
    EXPECT_EQ(w->MSFlexGrid1->model()->index(0, dia - 1).data().toString(), "250");
    EXPECT_EQ(w->txtEdit->text().toStdString(), g().text(2, dia + 1));
    EXPECT_EQ(saved("typed.dxf").at("1 SEWER 9"), "250");
}

// Typing into a clicked cell once appended to its text: 101.66 typed over
// 101 was stored as 101101.66 and copied to the downstream ends of the two
// lines entering the manhole.
TEST_F(WindowEditing, typingIntoAClickedCellReplacesItsText)
{
    command("Command14");
    const std::int32_t groundUp = colOf(37);
    press(4, groundUp); // line 3, leaving MH3, which lines 1 and 2 enter
    EXPECT_EQ(w->txtEdit->selectedText(), w->txtEdit->text());
    for (const char ch : std::string("101.66"))
        key(0, Qt::NoModifier, QString(QChar(ch)));
    EXPECT_EQ(w->txtEdit->text(), "101.66");
    press(5, groundUp); // the next cell: the typed one is stored
    EXPECT_EQ(p.st.tables.Lines[3].GrUp, 101.66F);
    EXPECT_EQ(g().text(2, groundUp + 1), "101.66") << "line 1's downstream end";
    EXPECT_EQ(g().text(3, groundUp + 1), "101.66") << "line 2's downstream end";
    const auto lines = saved("typed.dxf");
    EXPECT_EQ(lines.at("3 start"), "30,0,101.66");
    EXPECT_EQ(lines.at("1 end"), "30,0,101.66");
    EXPECT_EQ(lines.at("2 end"), "30,0,101.66");
}

TEST_F(WindowEditing, theEditorsKeys)
{
    command("Command14");
    const std::int32_t dia = colOf(31);
    press(3, dia);
    const QString clicked = w->txtEdit->text();
    type("12");
    key(Qt::Key_Escape);
    EXPECT_EQ(w->txtEdit->text(), clicked) << "Esc brings back the clicked text";
    key(Qt::Key_Escape);
    EXPECT_EQ(w->txtEdit->text(), clicked);

    type("12");
    key(Qt::Key_Minus, Qt::NoModifier, "-");
    EXPECT_EQ(w->txtEdit->text(), "12") << "no minus inside a number";
    w->txtEdit->clear();
    key(Qt::Key_Minus, Qt::NoModifier, "-");
    EXPECT_EQ(w->txtEdit->text(), "-");
    key(Qt::Key_Escape);
    EXPECT_EQ(w->txtEdit->text(), clicked);
    press(3, colOf(1));
    key(Qt::Key_Minus, Qt::NoModifier, "-");
    EXPECT_TRUE(w->txtEdit->text().endsWith("-")) << "a manhole name takes any minus";
    key(Qt::Key_Escape);

    // Left moves only with the caret at 0 or with Ctrl, Right only at the
    // end or with Ctrl.
    press(3, dia);
    w->txtEdit->setCursorPosition(1);
    key(Qt::Key_Left);
    EXPECT_EQ(g().Col(), dia);
    EXPECT_EQ(w->txtEdit->cursorPosition(), 0) << "the caret moved instead";
    key(Qt::Key_Left);
    EXPECT_EQ(g().Col(), dia - 1);
    w->txtEdit->setCursorPosition(0);
    key(Qt::Key_Right);
    EXPECT_EQ(g().Col(), dia - 1);
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(g().Col(), dia);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(g().Row(), 2) << "Up in row 2 does nothing";
    const std::int32_t bottom = g().Rows() - 1;
    press(bottom, dia);
    key(Qt::Key_Down);
    EXPECT_EQ(g().Row(), bottom);

    // Enter in one cell moves right; on a 3 x 2 selection it fills and
    // stores six cells and the current cell stays.
    press(2, dia);
    type("350");
    key(Qt::Key_Return);
    EXPECT_EQ(g().Col(), dia + 1);
    EXPECT_EQ(p.st.tables.Lines[1].Dia, 350.0F);
    press(2, dia);
    press(4, dia + 1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(g().Row(), 2) << "a shift-click moves the far corner only";
    type("0.5");
    key(Qt::Key_Return);
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(g().Col(), dia);
    for (std::int32_t line = 1; line <= 3; ++line) {
        EXPECT_EQ(p.st.tables.Lines[line].Dia, 0.5F) << line;
        EXPECT_EQ(p.st.tables.Lines[line].Slope, 0.5F) << line;
    }
}

TEST_F(WindowEditing, scrollingTheEditedRowAwayHidesTheEditor)
{
    command("Command17"); // the output table: wide enough to scroll
    w->resize(600, 400);
    QApplication::processEvents();
    press(2, 2);
    ASSERT_TRUE(w->txtEdit->isVisible());
    QScrollBar* bar = w->MSFlexGrid1->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_FALSE(w->txtEdit->isVisible());
    EXPECT_EQ(c().EditRow, 2) << "the recorded cell stays";
    bar->setValue(0);
    QApplication::processEvents();
    press(2, 2);
    EXPECT_TRUE(w->txtEdit->isVisible());
}

TEST_F(WindowEditing, theEditMenuItsUndoCaptionAndTheButtons)
{
    command("Command14");
    press(3, 2, Qt::LeftButton);
    EXPECT_FALSE(w->mnuedit->isVisible()) << "a left click never opens the menu";
    press(3, 2, Qt::RightButton);
    EXPECT_TRUE(w->mnuedit->isVisible());
    EXPECT_EQ(w->mnuedit->title(), "Edit");
    w->mnuedit->hide();

    const std::string text = g().text(3, 2);
    QAction* undo = entry("mnueditundo");
    ASSERT_NE(undo, nullptr);
    entry("mnueditcut")->trigger();
    EXPECT_EQ(clip.held, text);
    EXPECT_EQ(g().text(3, 2), "");
    EXPECT_EQ(undo->text(), "Undo: Cut");
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(g().text(3, 2), text);
    EXPECT_EQ(undo->text(), "Undo: Not possible");
    EXPECT_FALSE(undo->isEnabled());

    // "EDIT" pops the menu 500, 400 twips from the control's corner.
    static_cast<QPushButton*>(w->rowChildren.at("Command4"))->click();
    QApplication::processEvents();
    ASSERT_TRUE(w->mnuedit->isVisible());
    const QPoint at = w->FLEX11->mapToGlobal(
        QPoint(app::twipsToPx(500, w->logicalDpiX()), app::twipsToPx(400, w->logicalDpiY())));
    EXPECT_EQ(w->mnuedit->pos(), at);
    w->mnuedit->hide();

    // "--" opens the output configuration window.
    EXPECT_EQ(windows.form4(), nullptr);
    static_cast<QPushButton*>(w->rowChildren.at("Command14"))->click();
    QApplication::processEvents();
    ASSERT_NE(windows.form4(), nullptr);
    EXPECT_TRUE(windows.form4()->isVisible());
}

} // namespace
