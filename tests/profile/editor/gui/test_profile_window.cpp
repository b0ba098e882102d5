// The profile window as the user meets it: "View" clicked on the solved
// sample drawing opens it through the program's windows; its widgets are
// clicked, dragged and typed into, and the canvas is grabbed as shown.
#include "model/numtext.h"
#include "model/rows.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/edit_panel.h"
#include "profile/editor/gui/profile_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct ProfileWindow : testsupport::ProfileWindowTest {
    using ProfileWindowTest::mouse;
    void mouse(Qt::MouseButton button, QPoint down, QPoint up)
    {
        ProfileWindowTest::mouse(&form->canvas(), button, down, up);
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

// The columns where the grabbed canvas holds drawing ink: pixels whose red,
// green and blue differ (the background, the key-plan marker's caption and
// the editing controls are grey).
struct Ink {
    int left = -1;
    int right = -1;
    int span() const { return right - left; }
};

Ink inkOf(const QImage& shot)
{
    Ink ink;
    for (int x = 0; x < shot.width(); ++x) {
        int coloured = 0;
        for (int y = 0; y < shot.height(); ++y) {
            const QRgb p = shot.pixel(x, y);
            coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p) ? 1 : 0;
        }
        if (coloured < 2)
            continue;
        ink.left = ink.left < 0 ? x : ink.left;
        ink.right = x;
    }
    return ink;
}

// "View" showed the sheet in a corner of the canvas, a tenth of its width
// (a scale of 8000 units for a sheet of 800), and no zoom made it larger;
// later it showed the first strip from the sheet's left side, the rest of
// the sheet off the canvas. It opens now on the whole sheet from its left
// side; the presets here are level 0 (close up) and 100 (the whole sheet
// with a fifth to spare).
TEST_F(ProfileWindow, viewShowsTheWholeSheetFromItsLeftSideAndTheZoomGrowsItAboutTheMiddle)
{
    auto ink = [&] {
        QApplication::processEvents();
        return inkOf(form->canvas().grab().toImage());
    };
    const int width = form->canvas().width();
    const Ink view = ink();
    EXPECT_GT(view.left, 0); // a margin on the left
    EXPECT_LT(view.left, width / 10);
    EXPECT_LT(view.right, width - 1);
    EXPECT_TRUE(form->editor().viewBox().holds(form->editor().drawn().sheet()));

    // A step of the zoom bar keeps the middle of the view in place.
    auto* zoom = child<QScrollBar>("HScroll1");
    const auto middle = [&] {
        const profile::editor::Box b = form->editor().viewBox();
        return std::pair{(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2};
    };
    const auto opened = middle();
    const double wide = form->editor().viewBox().width();
    zoom->triggerAction(QAbstractSlider::SliderSingleStepSub); // one step in
    EXPECT_LT(form->editor().viewBox().width(), wide);
    EXPECT_NEAR(middle().first, opened.first, 1e-6 * wide);
    EXPECT_NEAR(middle().second, opened.second, 1e-6 * wide);
    zoom->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    zoom->triggerAction(QAbstractSlider::SliderSingleStepAdd); // one step out of the first
    EXPECT_GT(form->editor().viewBox().width(), wide);
    EXPECT_NEAR(middle().first, opened.first, 1e-6 * wide);
    EXPECT_GT(ink().left, view.left);

    const double strip = form->editor().levelWidth(30);
    child<QPushButton>("Command2")->click(); // "<": preset 1, half the strip's width
    EXPECT_NEAR(form->editor().c.scaleWidth, strip / 2, 0.01 * strip);
    child<QPushButton>("Command1")->click(); // ">": preset 2, the whole sheet, a little smaller
    const Ink sheet = ink();
    EXPECT_GT(sheet.left, 0);
    EXPECT_LT(sheet.right, width - 1);
    EXPECT_GT(sheet.span(), 0.75 * width);
}

// The pixel rows of the canvas between x0 and x1 (pixels): the share of
// drawing ink in each (the table's lines) and whether it holds green ink
// (the row labels are green).
struct InkRow {
    double share = 0;
    bool green = false;
};

std::vector<InkRow> inkRows(const QImage& shot, int x0, int x1)
{
    std::vector<InkRow> rows;
    for (int y = 0; y < shot.height(); ++y) {
        int coloured = 0;
        bool green = false;
        for (int x = x0; x < x1; ++x) {
            const QRgb p = shot.pixel(x, y);
            coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p) ? 1 : 0;
            green = green || (qGreen(p) >= qRed(p) + 48 && qGreen(p) >= qBlue(p) + 48);
        }
        rows.push_back({static_cast<double>(coloured) / (x1 - x0), green});
    }
    return rows;
}

// Row labels of the data table were about twenty times too large for their
// rows on the screen (heights taken as 40000 / scale width pixels).
TEST_F(ProfileWindow, theRowLabelsOfTheDataTableFitInTheirRowsAsOnPaper)
{
    profile::editor::ProfileEditor& ed = form->editor();
    QKeyEvent altT(QEvent::KeyPress, Qt::Key_T, Qt::AltModifier);
    // The profile with its data table at the zoom level that shows the
    // strip whole, the row labels (x -70 to 0) brought onto the canvas.
    child<QScrollBar>("HScroll1")->setValue(30);
    QApplication::sendEvent(&form->canvas(), &altT);
    ASSERT_EQ(ed.ps.ProfType, 2.0);
    QApplication::processEvents();
    const QImage shot = form->canvas().grab().toImage();
    const auto rows =
        inkRows(shot, static_cast<int>(pixelOf(-68, 0).x()), static_cast<int>(pixelOf(-2, 0).x()));
    // Lines run across the column; a label lies between two of them.
    auto isLine = [&](int y) { return rows[static_cast<std::size_t>(y)].share >= 0.9; };
    std::vector<int> lines;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        if (isLine(y) && !(y > 0 && isLine(y - 1)))
            lines.push_back(y);
    int labelled = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const int top = lines[k - 1], bottom = lines[k];
        int first = -1, last = -1;
        for (int y = top + 1; y < bottom; ++y)
            if (!isLine(y) && rows[static_cast<std::size_t>(y)].green) {
                first = first < 0 ? y : first;
                last = y;
            }
        if (first < 0)
            continue;
        ++labelled;
        SCOPED_TRACE(top);
        EXPECT_GT(first, top + 1); // clear of the row's lines
        EXPECT_LT(last, bottom - 1);
        EXPECT_GE(last - first, 0.15 * (bottom - top)); // as large as on paper, not a speck
    }
    EXPECT_EQ(labelled, child<QListWidget>("List4")->count());
}

// A right click selected nothing that could be seen, and the editing
// controls of the selected pipe stood in the canvas's corner.
TEST_F(ProfileWindow, aPickedPipeIsOutlinedWithItsControlsOverItAtEveryZoomAndPan)
{
    profile::editor::ProfileEditor& ed = form->editor();
    // "View" with the window at the size it takes beside the main window on
    // a screen of 1600x1200: the whole sheet, then the sheet's left side at
    // the strip's zoom level and closer, and dragged.
    form->resize(1600, 825);
    form->view();
    QApplication::processEvents();
    auto* zoom = child<QScrollBar>("HScroll1");
    struct View {
        const char* name;
        std::function<void()> change;
    };
    for (const View& v : {View{"as opened, the whole sheet", [] {}},
                          View{"the strip's zoom level at the sheet's left side",
                               [&] {
                                   child<QPushButton>("Command2")->click();
                                   zoom->setValue(30);
                               }},
                          View{"one zoom step in",
                               [&] { zoom->triggerAction(QAbstractSlider::SliderSingleStepSub); }},
                          View{"zoomed in", [&] { zoom->setValue(20); }},
                          View{"dragged", [&] {
                                   mouse(Qt::LeftButton, {300, 300}, {260, 330});
                               }}}) {
        SCOPED_TRACE(v.name);
        v.change();
        // The longest pipe wholly on the canvas with the part of its strip's
        // band that its outline takes.
        const int width = form->canvas().width(), height = form->canvas().height();
        std::int32_t pos = 0;
        double longest = 0;
        for (std::int32_t k = 1; k <= st.tables.nL; ++k) {
            const bool shown =
                (k >= ed.ps.Start1 && k <= ed.ps.End1) || (k >= ed.ps.Start2 && k <= ed.ps.End2);
            const auto [a, b] = pipeSpan(k);
            if (shown && a > 0 && b < width && pixelOf(0, baseOf(k) + 14).y() > 0
                && pixelOf(0, baseOf(k) + 4.5).y() < height && b - a > longest) {
                pos = k;
                longest = b - a;
            }
        }
        ASSERT_GT(pos, 0);
        pick(pos);
        QApplication::processEvents();
        ASSERT_EQ(ed.ps.SelHigh, pos);
        const auto [a, b] = pipeSpan(pos);
        for (const char* name : {"VSlope_1", "pcover_1", "Picdia_1"}) {
            const QWidget* w = child<QWidget>(name);
            EXPECT_TRUE(w->isVisible()) << name;
            EXPECT_GT(w->geometry().left(), a) << name;
            EXPECT_LT(w->geometry().right(), b) << name;
        }
        const QImage shot = form->canvas().grab().toImage();
        const QRgb outline = qRgb(0, 0, 255); // the selection colour 5 of the settings file
        int inside = 0, outside = 0, top = height, foot = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if ((shot.pixel(x, y) & 0xFFFFFF) == (outline & 0xFFFFFF)) {
                    ++(x >= a - 2 && x <= b + 2 ? inside : outside);
                    top = std::min(top, y);
                    foot = std::max(foot, y);
                }
        EXPECT_GT(inside, 40);
        EXPECT_EQ(outside, 0);
        // The slope bar stands in the outline (or hangs from its foot); hung
        // from the band's foot it stood apart from its pipe.
        const QRect bar = child<QWidget>("VSlope_1")->geometry();
        EXPECT_GE(bar.bottom(), top - 2);
        EXPECT_LE(bar.top(), foot + 2);
        const model::SewerLine& l =
            model::row(st.tables.Lines, model::row(st.tables.Links, pos).Order);
        EXPECT_EQ(child<QLineEdit>("Text2")->text().toStdString(),
                  profile::editor::EditPanel::slopeText(l.Slope));
        EXPECT_EQ(child<QLineEdit>("Text3")->text().toStdString(), model::singleText(l.CoverMin));
    }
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
    model::CfgItem rec;
    ASSERT_TRUE(model::readCfgItem(st.run.CfgFile, 27, rec).ok());
    EXPECT_EQ(rec.Rotate, 8000);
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
    model::CfgItem rec;
    ASSERT_TRUE(model::readCfgItem(st.run.CfgFile, 28, rec).ok());
    EXPECT_EQ(rec.HPos, model::numText(model::roundHalfEven(left + ed.ps.PanX - 3)));
    EXPECT_EQ(child<QLineEdit>("Text8")->text().toStdString(), rec.HPos);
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
    model::CfgItem rec;
    ASSERT_TRUE(model::readCfgItem(st.run.CfgFile, item + 1, rec).ok());
    EXPECT_EQ(rec.RowH, 7.5F);
    EXPECT_EQ(child<QLineEdit>("Text1_4")->text(), "7.5");
}

} // namespace
