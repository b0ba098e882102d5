// The as-built window and the grid window's tools through their widgets:
// the panel's "Asbuilt" shows Form5 with the preview beside the grid, a
// click sketches the row in the picture (saved as a screenshot), a resize
// builds the table again and closing keeps the window; the grid window's
// "Asbuilt" button, "Function", "Find", "Info" and "Set EXCEL", and an error
// inside one of them.
#include "exchange/workbook_fixture.h"
#include "tables/asbuilt_table.h"
#include "tables/gui/asbuilt_window.h"
#include "tables/gui/function_frame.h"
#include "tables/gui/grid_window.h"
#include "tables/gui/grid_windows.h"
#include "tables/gui/preview_widget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using tables::gui::Form3Window;

struct GridTools : testsupport::GridWindows {
    static void settle() { QApplication::processEvents(); }
    static void press(QWidget* w, const char* name)
    {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
        settle();
    }
    // A left click on data cell (r, col) of the window's grid.
    static void clickCell(Form3Window* w, int r, int col)
    {
        QTableView* v = w->MSFlexGrid1;
        // Row r and column col count in the grid model, where rows 0 and 1 hold the titles and
        // column 0 the row numbers, while the view shows only data cells. So clickCell(w, 2, 6)
        // hits view index (0, 5), the first line's sixth data column.
        const QRect cell = v->visualRect(v->model()->index(r - 2, col - 1));
        // Only a press is sent, with the cell centre both in viewport and global coordinates; the
        // view reacts to the press alone.
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(cell.center()),
                         v->viewport()->mapToGlobal(QPointF(cell.center())), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event at once and to the viewport, where an item view takes its
        // mouse input; settle then runs whatever the click queued.
        QApplication::sendEvent(v->viewport(), &down);
        settle();
    }
};

// Pixels of the picture that are not black.
int lit(const QImage& image)
{
    // The mask drops the alpha byte of each ARGB pixel, so a pixel counts as lit only by its
    // colour, whatever its transparency.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                ++n;
    return n;
}

TEST_F(GridTools, asbuiltShowsItsWindowAndAClickSketchesTheRow)
{
    p.click("Command9");
    settle();
    tables::gui::Form5Window* w = windows.form5();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Form5");
    // The as-built window hides its first header label.
    EXPECT_FALSE(w->Label1[0]->isVisible());
    ASSERT_TRUE(w->view1->isVisible());
    EXPECT_GE(w->view1->x(), w->MSFlexGrid1->geometry().right()) << "the preview beside the grid";
    // The grid model's 12 columns less the row-number column, which the view keeps as its vertical
    // header.
    EXPECT_EQ(w->MSFlexGrid1->model()->columnCount(), 11);

    // Grid row 2 is the first line, and column 6 is its upstream invert.
    clickCell(w, 2, 6);
    const tables::Preview& v = w->view1->preview();
    ASSERT_EQ(v.lines.size(), 9U) << "line 1's as-built pipe";
    EXPECT_DOUBLE_EQ(v.OrgY, 540) << "the sketch in view";
    EXPECT_EQ(v.texts[4].text, "A1");
    // grab renders the picture widget offscreen; the saved file lets a person look at the sketch,
    // and the pixel count checks that something was actually painted.
    const QImage shot = w->view1->prof1->grab().toImage();
    shot.save(QString::fromStdString((p.dir / "sketch.png").string()));
    EXPECT_GT(lit(shot), 200) << "the sketch on the picture";

    // Zooming out sketches it again, smaller.
    w->view1->HScroll1->setValue(40);
    settle();
    EXPECT_DOUBLE_EQ(v.ScaleHeight, 260);
    EXPECT_EQ(v.lines.size(), 9U);

    // A resize builds the table again from the tables and empties undo.
    p.st.tables.Lines[2].AbFrom = "B2";
    w->resize(w->width() + 120, w->height() + 90);
    settle();
    EXPECT_EQ(w->MSFlexGrid1->model()->data(w->MSFlexGrid1->model()->index(1, 0)).toString(), "B2");
    tables::Form5* data = p.st.forms.find<tables::Form5>(tables::kForm5);
    ASSERT_NE(data, nullptr);
    // After the rebuild the undo stack holds a single entry.
    EXPECT_EQ(data->FLEX11.UndoStack.size(), 1U);
    EXPECT_LE(data->FLEX11.layout.preview.height, 4000);

    // Closing hides the window without destroying it, so Command9 brings back the same object.
    w->close();
    settle();
    EXPECT_EQ(windows.form5(), w) << "kept when closed";
    p.click("Command9");
    settle();
    EXPECT_EQ(windows.form5(), w);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(GridTools, theGridWindowsAsbuiltButtonPutsThePreviewBesideTheGrid)
{
    p.click("Command14");
    settle();
    Form3Window* w = windows.form3();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->view1->isVisible());
    // Command16 is the grid window's own as-built button; it switches the control's mode and shows
    // the preview that was hidden.
    press(w, "Command16");
    EXPECT_EQ(p.form().FLEX11.mode, tables::TableMode::AsBuilt);
    EXPECT_TRUE(w->view1->isVisible());
    EXPECT_EQ(w->MSFlexGrid1->model()->columnCount(), 11);
    EXPECT_DOUBLE_EQ(w->view1->preview().OrgY, 540);
    EXPECT_GE(w->view1->x(), w->MSFlexGrid1->geometry().right());
}

TEST_F(GridTools, findInfoAndTheCalculatorAnswerInTheWindow)
{
    p.click("Command14");
    settle();
    Form3Window* w = windows.form3();
    ASSERT_NE(w, nullptr);
    // Selects the first data row in column 1, the column that Info (Command2) then reports on.
    clickCell(w, 2, 1);
    press(w, "Command2");
    ASSERT_EQ(p.dialogs.messages.size(), 1U);
    // rfind(prefix, 0) == 0 checks that the message starts with the prefix; the sum that follows
    // depends on the data.
    EXPECT_EQ(p.dialogs.messages[0].rfind("Rows= 5\nSum=", 0), 0U) << p.dialogs.messages[0];

    static_cast<QLineEdit*>(w->rowChildren.at("Text1"))->setText("abc");
    press(w, "Command10");
    ASSERT_EQ(p.dialogs.messages.size(), 2U);
    std::string title = p.grid().text(0, 1);
    // The grid title is padded with blanks, and the message uses it without them.
    title.erase(title.find_last_not_of(' ') + 1);
    EXPECT_EQ(p.dialogs.messages[1], "abc  in Col=" + title + " Not Found");
    // The search ignores case: "mh4" finds "MH4" on grid row 5, and the editor shows the found
    // cell.
    static_cast<QLineEdit*>(w->rowChildren.at("Text1"))->setText("mh4");
    press(w, "Command10");
    EXPECT_EQ(p.grid().Row(), 5) << "found as text";
    EXPECT_EQ(w->txtEdit->text(), "MH4");

    QAction* function = nullptr;
    for (QAction* a : w->mnuedit->actions())
        if (a->objectName() == "mnufun")
            function = a;
    ASSERT_NE(function, nullptr);
    ASSERT_TRUE(function->isEnabled());
    function->trigger();
    settle();
    ASSERT_TRUE(w->Frame2->isVisible());
    EXPECT_FALSE(w->txtEdit->isVisible());
    // The Function frame opens with " =" and the first entry chosen, and it replaces the cell
    // editor while shown.
    EXPECT_EQ(w->Frame2->Combo3->currentText(), " =");
    EXPECT_EQ(w->Frame2->Combo1->currentIndex(), 0);
    w->Frame2->Combo2->setEditText("X");
    w->Frame2->Command7->click();
    settle();
    // Apply writes "X" into column 1 of every data row, grid rows 2 to 6.
    for (std::int32_t r = 2; r < 7; ++r)
        EXPECT_EQ(p.grid().text(r, 1), "X") << r;
    // Grid row 4 is Lines[3], so the apply also reaches the tables.
    EXPECT_EQ(p.st.tables.Lines[3].From.trimmed(), "X");
    // Command8 closes the frame.
    w->Frame2->Command8->click();
    EXPECT_FALSE(w->Frame2->isVisible());
}

TEST_F(GridTools, setExcelPrintsEveryCellWithABlankFromRowFive)
{
    p.click("Command14");
    settle();
    Form3Window* w = windows.form3();
    ASSERT_NE(w, nullptr);
    const auto book = p.dir / "grid.xlsx";
    // The queued name answers the save dialog that Set EXCEL opens.
    p.dialogs.files.push_back(book.string());
    press(w, "Command1");
    const testsupport::XlsxCells cells = testsupport::xlsxCells(book, "Sheet1");
    const tables::GridModel& g = p.grid();
    // Grid cell (r, c) goes to column letter 'A' + c - 1 and sheet row r + 5: (0, 1) becomes A5,
    // and (2, 3) becomes C7. Column 0, the row numbers, is left out, and each value carries one
    // trailing blank.
    for (std::int32_t r = 0; r < g.Rows(); ++r)
        for (std::int32_t c = 1; c < g.Cols(); ++c) {
            const std::string at =
                std::string(1, static_cast<char>('A' + c - 1)) + std::to_string(r + 5);
            ASSERT_TRUE(cells.contains(at)) << at;
            EXPECT_EQ(cells.at(at).repr, testsupport::pyText(g.text(r, c) + " ")) << at;
        }
}

// An error inside a tool of the grid window reaches the user as one line
// naming the window and the button, in a box and in the log, and the window
// goes on.
TEST_F(GridTools, anErrorInsideAToolIsShownNamingTheWindowAndTheButton)
{
    p.click("Command14");
    settle();
    Form3Window* w = windows.form3();
    ASSERT_NE(w, nullptr);
    // The hook makes the dialog question throw inside Set EXCEL.
    p.dialogs.onFileQuestion = [] { throw std::runtime_error("the disk went away"); };
    press(w, "Command1");
    const std::string want = w->windowTitle().trimmed().toStdString()
                             + ": Set EXCEL stopped by an internal error of the program: "
                               "the disk went away";
    // The same single line goes to the message box and to the end of the panel's log.
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{want});
    EXPECT_EQ(p.panel.logLines().back(), want);

    // With the hook removed, another tool still answers and the window stays open.
    p.dialogs.onFileQuestion = nullptr;
    p.dialogs.messages.clear();
    press(w, "Command2"); // "Info"
    EXPECT_EQ(p.dialogs.messages.size(), 1U);
    EXPECT_TRUE(w->isVisible());
}

} // namespace
