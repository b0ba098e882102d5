// The grid window through its real widgets (offscreen): "SEWER", "Output"
// and "Diameter" clicked on the grid fixture drawing open it with the table
// the command built, the title lines and row numbers as fixed headers, the
// buttons and menu entries the tables hide or disable; closing it stores
// the diameter table and the next command opens a new window.
#include "app/twips.h"
#include "tables/gui/grid_window.h"
#include "tables/gui/grid_windows.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using tables::gui::Form3Window;

struct Form3WindowTest : testsupport::GridWindows {
    Form3Window* click(const char* command)
    {
        p.click(command);
        QApplication::processEvents();
        return windows.form3();
    }
    static std::string text(const QVariant& v) { return v.toString().toStdString(); }
};

TEST_F(Form3WindowTest, theOutputTableShowsItsCellsWithFixedTitlesAndRowNumbers)
{
    Form3Window* w = click("Command17");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->objectName(), "Form3");
    EXPECT_EQ(w->windowTitle(), "Form3");
    const QAbstractItemModel* m = w->MSFlexGrid1->model();
    ASSERT_EQ(m->rowCount(), 5);
    ASSERT_EQ(m->columnCount(), 71);
    EXPECT_EQ(text(m->headerData(0, Qt::Horizontal, Qt::DisplayRole)), "Manhole\nFrom");
    EXPECT_EQ(text(m->headerData(4, Qt::Vertical, Qt::DisplayRole)), "5");
    const tables::GridModel& g = p.grid();
    EXPECT_EQ(text(m->data(m->index(4, 1), Qt::DisplayRole)), g.text(6, 2));
    EXPECT_EQ(text(m->data(m->index(0, 70), Qt::DisplayRole)), g.text(2, 71));
    EXPECT_EQ(w->MSFlexGrid1->columnWidth(0), app::twipsToPx(1200, w->logicalDpiX()));
    for (QAction* a : w->mnuedit->actions()) {
        // Undo has nothing to undo yet.
        const bool off = a->objectName() == "mnueditcopy" || a->objectName() == "mnueditcut"
                         || a->objectName() == "mnueditundo";
        EXPECT_EQ(a->isEnabled(), !off) << a->objectName().toStdString();
    }
    // The header labels show the project header.
    const auto& captions = p.form().Label1;
    ASSERT_EQ(static_cast<std::size_t>(w->Label1.size()), captions.size());
    EXPECT_EQ(captions[0].rfind("LPCD1=", 0), 0U) << captions[0];
    for (std::size_t k = 0; k < captions.size(); ++k)
        EXPECT_EQ(w->Label1[k]->text().toStdString(), captions[k]) << k;

    // The same window shows the next table, with what it hides.
    EXPECT_EQ(click("Command14"), w);
    EXPECT_EQ(m->columnCount(), 15);
    EXPECT_EQ(text(m->data(m->index(3, 1), Qt::DisplayRole)), "MH,5") << "line 4's To";
    for (const char* gone :
         {"Command12", "Command6", "Command9", "Command11", "Command13", "Command15"})
        EXPECT_FALSE(w->rowChildren.at(gone)->isVisible()) << gone;
    EXPECT_TRUE(w->rowChildren.at("Command3")->isVisible());
    EXPECT_FALSE(w->mnuedit->actions()[3]->isEnabled()) << "Copy stays disabled";
}

TEST_F(Form3WindowTest, theControlFollowsTheWindowsSize)
{
    Form3Window* w = click("Command14");
    ASSERT_NE(w, nullptr);
    const double dx = w->logicalDpiX();
    const double dy = w->logicalDpiY();
    w->resize(app::twipsToPx(12000, dx), app::twipsToPx(8000, dy));
    QApplication::processEvents();
    // The window's size in whole pixels, back in twips (8000 twips are 533
    // pixels at 96 dpi, 7995 twips).
    const tables::FormLayout& f = p.form().layout;
    EXPECT_NEAR(f.height, 8000, 15);
    EXPECT_EQ(f.control.height, f.height - 1000);
    EXPECT_EQ(f.control.width, f.width - 600);
    const tables::ControlLayout& c = p.form().FLEX11.layout;
    EXPECT_EQ(c.grid.height, f.control.height - 500) << "the grid fitted to the control";
    EXPECT_EQ(w->FLEX11->geometry(),
              QRect(0, app::twipsToPx(400, dy), app::twipsToPx(f.control.width, dx),
                    app::twipsToPx(f.control.height, dy)));
    EXPECT_EQ(w->MSFlexGrid1->height(), app::twipsToPx(c.grid.height, dy));
}

TEST_F(Form3WindowTest, closingOnTheDiameterTableStoresItAndTheNextCommandOpensANewWindow)
{
    Form3Window* w = click("Command15");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->txtEdit->isVisible());
    EXPECT_EQ(w->Label1[1]->text(), "");
    p.form().FLEX11.MSFlexGrid1.setText(2, 1, "225");
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(p.st.tables.DiaTab[1].Dia, 225.0F);
    EXPECT_EQ(p.st.forms.find<tables::Form3>(tables::kForm3), nullptr);
    EXPECT_TRUE(p.dialogs.messages.empty());

    Form3Window* again = click("Command14");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->form(), &p.form());
    EXPECT_TRUE(again->rowChildren.at("Command3")->isVisible()) << "a new control";
}

} // namespace
