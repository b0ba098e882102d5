// The profile window as the user meets it: "View" clicked on the solved
// sample drawing opens it through the program's windows; its widgets are
// clicked, dragged and typed into, and the canvas is grabbed as shown.
#include "model/numtext.h"
#include "model/rows.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/profile_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct ProfileWindow : testsupport::ProfileWindowTest {
    // A mouse press and release on the canvas at two pixel positions.
    void mouse(Qt::MouseButton button, QPoint down, QPoint up)
    {
        profile::ProfileCanvas& canvas = form->canvas();
        QMouseEvent press(QEvent::MouseButtonPress, down, canvas.mapToGlobal(down), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(&canvas, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, up, canvas.mapToGlobal(up), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &release);
    }

    // Types `text` into a box and presses Enter.
    void type(QLineEdit* box, const std::string& text)
    {
        typeText(box, text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    }
};

TEST_F(ProfileWindow, viewOpensTheWindowWithItsListsAndTheFirstSheetDrawn)
{
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(st.run.GuideStep, 15);
    EXPECT_EQ(child<QComboBox>("Combo1")->count(), st.tables.nSheet);
    EXPECT_EQ(child<QComboBox>("Combo1")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>("Combo4")->currentText(), "LatName");
    EXPECT_EQ(child<QComboBox>("Combo6")->currentText(), "V:100/H:1000");
    EXPECT_EQ(child<QComboBox>("Combo2")->count(), 6);
    EXPECT_EQ(child<QPushButton>("Command46")->text(), "Right to Left");

    // The canvas as shown: the view-box colour of the settings file as its
    // background, and the sheet drawn over it.
    const QImage shot = form->canvas().grab().toImage();
    const std::int32_t back = model::AciColor(model::toInt(st.cfg.Cfg[0].Color));
    const QRgb backRgb = qRgb(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF);
    int drawn = 0, sampled = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2, ++sampled)
            drawn += (shot.pixel(x, y) & 0xFFFFFF) != (backRgb & 0xFFFFFF) ? 1 : 0;
    EXPECT_LT(drawn, sampled / 2); // mostly background
    EXPECT_GT(drawn, 100);

    // A second "View" finds the same window.
    click("Command13");
    EXPECT_EQ(windows.form2(), form);
}

TEST_F(ProfileWindow, buttonsDragsAndRightClicksMoveTheViewAndTheSelection)
{
    profile::editor::ProfileEditor& ed = form->editor();
    const std::int32_t first = ed.ps.SelHigh;
    child<QPushButton>("Command3")->click(); // "->"
    EXPECT_EQ(ed.ps.SelHigh, first - 1);
    child<QPushButton>("Command4")->click(); // "<-"
    EXPECT_EQ(ed.ps.SelHigh, first);

    const double panX = ed.ps.PanX, panY = ed.ps.PanY;
    mouse(Qt::LeftButton, {100, 100}, {140, 120});
    const double perPx = ed.c.scaleWidth / form->canvas().width();
    EXPECT_NEAR(ed.ps.PanX, panX - 40 * perPx, 1e-6);
    EXPECT_NEAR(ed.ps.PanY, panY + 20 * ed.c.scaleHeight / form->canvas().height(), 1e-6);

    // A right click halfway along the pipe at the next position of the upper strip.
    const model::Tables& t = st.tables;
    const std::int32_t pos = first - 2;
    const std::int32_t line = model::row(t.Links, pos).Order;
    const double x = model::row(t.Calc, line).Station
                     + 0.5 * model::row(t.Lines, line).Length / ed.ps.HScale - ed.ps.PanX;
    const double y = ed.ps.PanY - 600;
    const QPoint px(static_cast<int>(x / perPx),
                    static_cast<int>(y * form->canvas().height() / ed.c.scaleHeight));
    mouse(Qt::RightButton, px, px);
    EXPECT_EQ(ed.ps.SelHigh, pos);
    EXPECT_EQ(ed.ps.SelLow, pos);

    child<QPushButton>("Command46")->click();
    EXPECT_EQ(ed.ps.DrawDir, 2);
}

TEST_F(ProfileWindow, theSheetPanelStoresWhatIsTypedIntoIt)
{
    child<QPushButton>("Command17")->click(); // "Sheet"
    ASSERT_TRUE(child<QWidget>("Frame2")->isVisible());
    type(child<QLineEdit>("Text6"), "9000");
    EXPECT_EQ(child<QLineEdit>("Text6")->text(), "8000");
    model::CfgRecord rec{};
    ASSERT_TRUE(model::readCfgRecord(st.run.CfgFile, 27, rec).ok());
    EXPECT_EQ(model::decodeCfgItem(rec)->Rotate, 8000);
    EXPECT_EQ(form->findChild<QWidget*>("Option1_3")->property("text").toString(), "8000");

    child<QPushButton>("Command34")->click(); // "Close"
    EXPECT_FALSE(child<QWidget>("Frame2")->isVisible());
    child<QPushButton>("Command14")->click(); // "Config"
    EXPECT_TRUE(child<QWidget>("Frame1")->isVisible());
}

TEST_F(ProfileWindow, theKeyPlanMarkerDraggedOnTheCanvasStoresItsPlace)
{
    auto* marker = child<QWidget>("pplan");
    ASSERT_TRUE(marker->isVisible());
    const QPoint start = marker->pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), marker->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(marker, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(32, 22), marker->mapToGlobal(QPointF(32, 22)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(marker, &move);
    const QPoint dropped = marker->pos();
    EXPECT_EQ(dropped, start + QPoint(30, 20));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(32, 22),
                        marker->mapToGlobal(QPointF(32, 22)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(marker, &release);

    // The corner in canvas units, back through the drawing's offsets.
    const profile::editor::ProfileEditor& ed = form->editor();
    const double left = dropped.x() * ed.c.scaleWidth / form->canvas().width();
    model::CfgRecord rec{};
    ASSERT_TRUE(model::readCfgRecord(st.run.CfgFile, 28, rec).ok());
    EXPECT_EQ(model::decodeCfgItem(rec)->HPos,
              model::numText(model::roundHalfEven(left + ed.ps.PanX - 3)));
    EXPECT_EQ(child<QLineEdit>("Text8")->text().toStdString(), model::decodeCfgItem(rec)->HPos);
}

TEST_F(ProfileWindow, aRowHeightTypedIntoTheEditorIsWrittenAtOnce)
{
    child<QPushButton>("Command14")->click(); // "Config"
    auto* rows = child<QListWidget>("List4");
    ASSERT_GT(rows->count(), 0);
    QListWidgetItem* first = rows->item(0);
    emit rows->itemClicked(first);
    const int item = form->editor().m.CfgSel;
    ASSERT_GE(item, 1);
    type(child<QLineEdit>("Text1_4"), "7.5");
    model::CfgRecord rec{};
    ASSERT_TRUE(model::readCfgRecord(st.run.CfgFile, item + 1, rec).ok());
    EXPECT_EQ(model::decodeCfgItem(rec)->RowH, 7.5F);
    EXPECT_EQ(child<QLineEdit>("Text1_4")->text(), "7.5");
}

} // namespace
