// The drawing window on the offscreen platform: a fixture drawing opened in
// the host and zoomed to its extents shows its lines; point picks by click,
// by typed coordinates and Cancel; closing the window stops the host.
#include "model/state.h"
#include "platform/cad/errors.h"
#include "platform/cad/gui/drawing_canvas.h"
#include "platform/cad/gui/drawing_window.h"
#include "support/fixtures.h"
#include "support/gui/mouse.h"
#include "support/recorder.h"

#include "support/cad_error.h"
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using cad::Point;

using testsupport::errorOf;

struct Host {
    model::State st;
    testsupport::ScriptedDialogs dialogs;
    cad::Application host;
    cad::gui::DrawingWindow window{host, &st.cad.host, dialogs};

    explicit Host(const std::string& fixture)
    {
        host.Documents().Open(testsupport::fixture(fixture));
        window.resize(900, 700);
        window.open();
        QApplication::processEvents();
    }
    cad::gui::DrawingCanvas& canvas() { return *window.canvas(); }
};

// Whether a pixel within one of `at` has (about) the colour.
bool colourNear(const QImage& img, QPointF at, QColor want)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = static_cast<int>(std::lround(at.x())) + dx;
            const int y = static_cast<int>(std::lround(at.y())) + dy;
            if (!img.valid(x, y))
                continue;
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40
                && std::abs(c.blue() - want.blue()) < 40)
                return true;
        }
    return false;
}

TEST(DrawingWindow, ShowsTheLinesOfADrawingZoomedToItsExtents)
{
    Host h("selection.dxf");
    EXPECT_EQ(h.st.cad.host, &h.host);
    EXPECT_TRUE(h.window.windowTitle().contains("selection.dxf"));
    h.host.ZoomExtents();
    const QImage img = h.canvas().grab().toImage();
    img.save(QString::fromStdString((testsupport::scratchDir() / "zoomed.png").string()));
    const auto m = h.canvas().mapping();
    const QColor red(255, 0, 0);  // layer SEWER, colour 1
    const QColor blue(0, 0, 255); // layer Package, colour 5
    // Along each sewer line, and along the package outline.
    for (const auto& [a, b] : std::vector<std::pair<Point, Point>>{
             {{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {20, 5, 0}}, {{20, 5, 0}, {30, 5, 0}}})
        for (double t : {0.25, 0.5, 0.75})
            EXPECT_TRUE(
                colourNear(img, m.map({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0}), red))
                << a.x << "," << a.y << " at " << t;
    EXPECT_TRUE(colourNear(img, m.map({17, -10, 0}), blue));
    EXPECT_TRUE(colourNear(img, m.map({40, 5, 0}), blue));
    // The drawing fills the view: from the package outline at x = -5 to the
    // half disc ending at x = 202.
    EXPECT_LT(m.map({-5, 0, 0}).x(), 0.1 * img.width());
    EXPECT_GT(m.map({202, 0, 0}).x(), 0.9 * img.width());
    // Empty drawing area stays background.
    EXPECT_FALSE(colourNear(img, m.map({35, 15, 0}), red));
}

// Curves drawn mirrored (extrusion 0,0,-1, their points in their own
// plane's coordinates, as CAD programs write a mirrored curve) were shown at
// those coordinates, on the other side of the y axis, and the extents took
// them there: the zones' frame stood small at one side of the window and
// the curves far off at the other. Zoomed to its extents, such a drawing
// now shows what its plain twin shows.
TEST(DrawingWindow, ShowsCurvesDrawnMirroredWhereThePlainOnesStand)
{
    Host plain("zones_curves.dxf");
    Host mirrored("zones_curves_mirrored.dxf");
    plain.host.ZoomExtents();
    mirrored.host.ZoomExtents();
    const QImage a = plain.canvas().grab().toImage();
    const QImage b = mirrored.canvas().grab().toImage();
    ASSERT_EQ(a.size(), b.size());
    long differ = 0;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            differ += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    EXPECT_LE(differ, a.width() * a.height() / 10000);
    // The sector's arc round (830420, 4200100), radius 60, is drawn there,
    // and nothing where its own plane's coordinates would put it.
    const QRgb background = b.pixel(2, 2);
    const auto m = mirrored.canvas().mapping();
    const auto inked = [&](const Point& at) {
        const QPointF p = m.map(at);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const int x = static_cast<int>(std::lround(p.x())) + dx;
                const int y = static_cast<int>(std::lround(p.y())) + dy;
                if (b.valid(x, y) && b.pixel(x, y) != background)
                    return true;
            }
        return false;
    };
    const double mid = std::numbers::pi / 4;
    EXPECT_TRUE(inked({830420 + 60 * std::cos(mid), 4200100 + 60 * std::sin(mid), 0}));
    EXPECT_FALSE(inked({830420 - 60 * std::cos(mid), 4200100 + 60 * std::sin(mid), 0}))
        << "the quarter its own plane's angles give, read as the plan's, stays empty";
}

// Texts written in a plane of their own (tests/fixtures/own_planes.dxf)
// were drawn at their own coordinates: a mirrored one (extrusion 0,0,-1)
// across the y axis, and turned upside down when drawn by its baseline. A
// mirrored text now stands where the screen of a CAD program shows it and
// reads backwards there, as it does on that screen: its picture is its
// plain twin's turned over left to right, not upside down.
TEST(DrawingWindow, ShowsATextWrittenMirroredReadingBackwardsWhereItStands)
{
    Host h("own_planes.dxf");
    // "TAG", 3 wide and 1 high: at 40..43 x 0..1 (UP), at 37..40 x 10..11
    // (BELOW, its insertion point at 40, 10).
    h.host.ZoomWindow({36, -1, 0}, {44, 12, 0});
    const QImage img = h.canvas().grab().toImage();
    img.save(QString::fromStdString((testsupport::scratchDir() / "own_planes.png").string()));
    const auto m = h.canvas().mapping();
    const QRgb background = img.pixel(2, 2);
    // The picture of the text's box whose lower left corner is `at`, as
    // inked or not, `n` pixels a side.
    const int n = static_cast<int>(std::floor(m.map({0, 0, 0}).y() - m.map({0, 1, 0}).y()));
    ASSERT_GT(n, 20);
    const auto picture = [&](const Point& at, int width) {
        const QPointF top = m.map({at.x, at.y + 1, 0});
        std::vector<std::vector<bool>> inked(static_cast<std::size_t>(n));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < width; ++x)
                inked[static_cast<std::size_t>(y)].push_back(
                    img.pixel(static_cast<int>(std::lround(top.x())) + x,
                              static_cast<int>(std::lround(top.y())) + y)
                    != background);
        return inked;
    };
    const int width = 3 * n;
    const auto up = picture({40, 0, 0}, width);
    const auto below = picture({37, 10, 0}, width);
    // How many pixels of `a` differ from `b` read as `turn` says.
    const auto differing = [&](const auto& a, const auto& b, bool leftRight, bool upDown) {
        int count = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < width; ++x) {
                const int bx = leftRight ? width - 1 - x : x;
                const int by = upDown ? n - 1 - y : y;
                count += a[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
                                 != b[static_cast<std::size_t>(by)][static_cast<std::size_t>(bx)]
                             ? 1
                             : 0;
            }
        return count;
    };
    int inked = 0;
    for (const auto& row : below)
        inked += static_cast<int>(std::count(row.begin(), row.end(), true));
    ASSERT_GT(inked, n) << "the mirrored text is drawn in its box";
    const int mirrored = differing(below, up, true, false);
    EXPECT_LT(mirrored, inked / 4) << "the plain text turned over left to right";
    EXPECT_GT(differing(below, up, false, false), 2 * mirrored) << "not as the plain one reads";
    EXPECT_GT(differing(below, up, true, true), 2 * mirrored) << "not upside down";
    // Nothing where its plain twin's would stand (a hair off its first
    // letter).
    int across = 0;
    for (const auto& row : picture({40.2, 10, 0}, width - n / 5))
        across += static_cast<int>(std::count(row.begin(), row.end(), true));
    EXPECT_EQ(across, 0);
}

TEST(DrawingWindow, DrawsTextsAndAttributeValuesInTheirBoxes)
{
    Host h("selection.dxf");
    h.host.ZoomWindow({-6, -11, 0}, {41, 21, 0});
    const QImage img = h.canvas().grab().toImage();
    img.save(QString::fromStdString((testsupport::scratchDir() / "texts.png").string()));
    const auto m = h.canvas().mapping();
    // Pixels of the text's colour inside a box, none just outside it.
    auto inked = [&](Point lo, Point hi, QColor want) {
        const QRectF r = QRectF(m.map(lo), m.map(hi)).normalized();
        int n = 0;
        for (int x = static_cast<int>(r.left()); x <= static_cast<int>(r.right()); ++x)
            for (int y = static_cast<int>(r.top()); y <= static_cast<int>(r.bottom()); ++y)
                n += colourNear(img, QPointF(x, y), want) ? 1 : 0;
        return n;
    };
    const QColor green(0, 255, 0); // "MH1" on MH-TEXT, colour 3: 10..13 x 1..2
    EXPECT_GT(inked({10, 1, 0}, {13, 2, 0}, green), 10);
    EXPECT_EQ(inked({10, 2.6, 0}, {13, 4, 0}, green), 0);
    const QColor red(255, 0, 0); // "MH-7" of the insert on SEWER: 21.5..23.5 x 5..5.5
    EXPECT_GT(inked({21.6, 5.05, 0}, {23.4, 5.45, 0}, red), 5);
}

TEST(DrawingWindow, ShowsPaperSpaceWithTheModelSeenThroughItsViewport)
{
    model::State st;
    testsupport::ScriptedDialogs dialogs;
    cad::Application host;
    cad::gui::DrawingWindow window{host, &st.cad.host, dialogs};
    auto& doc = host.Documents().Add();
    window.resize(900, 700);
    window.open();
    auto line = doc.ModelSpace().AddLine({-100, 0, 0}, {300, 0, 0});
    line.setColor(1);
    doc.setActiveSpace(0);
    auto vp = doc.PaperSpace().AddPViewport({100, 100, 0}, 200, 100);
    vp.setViewCenter({50, 0, 0});
    vp.setViewHeight(50); // two sheet units a model unit
    host.ZoomExtents();
    const auto m = window.canvas()->mapping();
    const QColor red(255, 0, 0);
    auto shot = [&] { return window.canvas()->grab().toImage(); };
    QImage img = shot();
    EXPECT_TRUE(colourNear(img, m.map({20, 100, 0}), red));
    EXPECT_TRUE(colourNear(img, m.map({180, 100, 0}), red));
    EXPECT_FALSE(colourNear(img, m.map({202, 100, 0}), red)); // clipped at the frame
    // A view twisted a quarter turn shows the line upright.
    vp.setTwistAngle(1.5707963267948966);
    img = shot();
    EXPECT_FALSE(colourNear(img, m.map({20, 100, 0}), red));
    EXPECT_TRUE(colourNear(img, m.map({100, 70, 0}), red));
}

TEST(DrawingWindow, DrawsPolylineWidths)
{
    model::State st;
    testsupport::ScriptedDialogs dialogs;
    cad::Application host;
    cad::gui::DrawingWindow window{host, &st.cad.host, dialogs};
    auto& doc = host.Documents().Add();
    window.resize(900, 700);
    window.open();
    auto wide = doc.ModelSpace().AddLightWeightPolyline({0, 0, 100, 0});
    wide.setColor(3);
    doc.ModelSpace().AddLine({0, 30, 0}, {100, -30, 0}).setColor(7);
    host.ZoomWindow({0, -30, 0}, {100, 30, 0});
    const auto m = window.canvas()->mapping();
    const QColor green(0, 255, 0);
    EXPECT_FALSE(colourNear(window.canvas()->grab().toImage(), m.map({25, 3, 0}), green));
    wide.SetWidth(0, 8, 8);
    const QImage img = window.canvas()->grab().toImage();
    EXPECT_TRUE(colourNear(img, m.map({25, 3, 0}), green));
    EXPECT_TRUE(colourNear(img, m.map({75, -3, 0}), green));
    EXPECT_FALSE(colourNear(img, m.map({25, 6, 0}), green));
}

TEST(DrawingWindow, APickReturnsTheClickedOrTypedPointAndCancelFails)
{
    Host h("selection.dxf");
    h.host.ZoomExtents();
    auto& doc = h.host.ActiveDocument();
    const auto m = h.canvas().mapping();
    const QPointF at = m.map({10, 0, 0});
    QTimer::singleShot(0, [&] { testsupport::leftClick(h.canvas(), at); });
    const Point p = doc.Utility().GetPoint("Enter Insertion point: ");
    const double pixel = 1.0 / m.scale();
    EXPECT_NEAR(p.x, 10.0, pixel);
    EXPECT_NEAR(p.y, 0.0, pixel);

    QTimer::singleShot(0, [&] {
        auto* input = h.window.findChild<QLineEdit*>("pointInput");
        ASSERT_NE(input, nullptr);
        EXPECT_TRUE(input->isVisible());
        input->setText("12.5, 7");
        emit input->returnPressed();
    });
    EXPECT_EQ(doc.Utility().GetPoint("Point: "), (Point{12.5, 7, 0}));

    QTimer::singleShot(0, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&h.canvas(), &esc);
    });
    EXPECT_EQ(errorOf([&] { doc.Utility().GetPoint("Enter Insertion point: "); }),
              cad::kPickCancelled);
}

// Chooses View > Zoom to... and types `text` into the dialog it opens.
void zoomTo(cad::gui::DrawingWindow& window, const QString& text)
{
    QTimer::singleShot(0, [text] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "zoomToDialog");
        dialog->setTextValue(text);
        dialog->accept();
    });
    auto* action = window.findChild<QAction*>("zoomTo");
    ASSERT_NE(action, nullptr);
    action->trigger();
}

TEST(DrawingWindow, ZoomToAHandleCentresTheEntityAndToAPointCentresThePoint)
{
    Host h("selection.dxf");
    h.host.ZoomExtents();
    const QPointF centre = QRectF(h.canvas().rect()).center();
    const auto near = [&](QPointF at) { return (at - centre).manhattanLength() < 2.0; };

    zoomTo(h.window, "3a"); // the line from 10,0 to 20,5
    auto m = h.canvas().mapping();
    EXPECT_TRUE(near(m.map({15, 2.5, 0})));
    const QRectF line(m.map({10, 0, 0}), m.map({20, 5, 0}));
    EXPECT_TRUE(QRectF(h.canvas().rect()).contains(line.normalized()));
    EXPECT_GT(line.normalized().width(), 0.7 * h.canvas().width()) << "its extents fill the view";

    const double scale = m.scale();
    zoomTo(h.window, " 100, 50 ");
    m = h.canvas().mapping();
    EXPECT_TRUE(near(m.map({100, 50, 0})));
    EXPECT_DOUBLE_EQ(m.scale(), scale) << "a point keeps the scale";

    for (const char* bad : {"FFFF", "3Q", "12,"})
        zoomTo(h.window, bad);
    EXPECT_EQ(h.dialogs.messages,
              (std::vector<std::string>{"No entity has the handle FFFF",
                                        "Type a handle (hexadecimal) or a point x,y",
                                        "Type a handle (hexadecimal) or a point x,y"}));
    EXPECT_TRUE(near(h.canvas().mapping().map({100, 50, 0}))) << "the view stays";
}

// Entities the program adds are found by their handles without an entry of
// their own in the handle index: those added before and after a text style
// (whose table the drawing lacks: its head is a record without a handle
// between them), and not one that was erased.
TEST(DrawingWindow, ZoomToFindsEntitiesTheProgramAddedByTheirHandles)
{
    const auto path = testsupport::scratchDir() / "handles.dxf";
    std::ofstream(path) << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$HANDLING\n70\n1\n"
                           "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2A\n8\n0\n"
                           "10\n0\n20\n0\n30\n0\n11\n10\n21\n0\n31\n0\n0\nENDSEC\n0\nEOF\n";
    Host h(path.string());
    auto& doc = h.host.ActiveDocument();
    auto space = doc.ModelSpace();
    const cad::Entity first = space.AddLine({200, 0, 0}, {210, 0, 0});
    cad::Entity gone = space.AddLine({300, 0, 0}, {310, 0, 0});
    doc.TextStyles().Add("NEW-STYLE");
    const cad::Entity after = space.AddLine({400, 0, 0}, {410, 0, 0});
    const std::string goneHandle = gone.Handle();
    gone.Erase();
    const QPointF centre = QRectF(h.canvas().rect()).center();

    for (const auto& [e, mid] :
         {std::pair{first, cad::Point{205, 0, 0}}, std::pair{after, cad::Point{405, 0, 0}}}) {
        zoomTo(h.window, QString::fromStdString(e.Handle()));
        EXPECT_LT((h.canvas().mapping().map(mid) - centre).manhattanLength(), 2.0) << e.Handle();
    }
    zoomTo(h.window, QString::fromStdString(goneHandle));
    EXPECT_EQ(h.dialogs.messages,
              (std::vector<std::string>{"No entity has the handle " + goneHandle}));
}

TEST(DrawingWindow, ListsTheOpenDrawingsAndFollowsTheActiveOne)
{
    Host h("selection.dxf");
    auto& second = h.host.Documents().Add();
    auto* list = h.window.findChild<QListWidget*>("documentList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(h.window.windowTitle().contains(QString::fromStdString(second.Name())));
    list->setCurrentRow(0);
    EXPECT_EQ(h.host.ActiveDocument().Name(), "selection.dxf");
}

// A layout a command added, and the layout it made active, had no tab until
// another drawing was opened: "Draw All" wrote layout "Profile" unseen.
TEST(DrawingWindow, ItsTabsFollowTheLayoutsACommandAddsAndTheSpaceItMakesActive)
{
    Host h("selection.dxf");
    auto* tabs = h.window.findChild<QTabBar*>("spaceTabs");
    ASSERT_NE(tabs, nullptr);
    cad::Document& doc = h.host.ActiveDocument();
    const int before = tabs->count();
    const cad::Layout profile = doc.Layouts().Add("Profile");
    ASSERT_EQ(tabs->count(), before + 1);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), "Profile");
    EXPECT_EQ(tabs->currentIndex(), 0); // still model space
    doc.setActiveLayout(profile);
    doc.setActiveSpace(0);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Profile");
    doc.setActiveSpace(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // A tab the user chooses stays chosen.
    tabs->setCurrentIndex(tabs->count() - 1);
    EXPECT_EQ(doc.ActiveSpace(), 0);
    EXPECT_EQ(doc.ActiveLayout().Name(), "Profile");
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Profile");
}

TEST(DrawingWindow, ClosingItStopsTheHostAndOpeningItAgainRestoresIt)
{
    Host h("selection.dxf");
    auto& doc = h.host.ActiveDocument();
    doc.ModelSpace().AddLine({0, 0, 0}, {1, 1, 0});
    h.dialogs.answers = {false}; // do not save the changed drawing
    EXPECT_TRUE(h.window.close());
    EXPECT_EQ(h.dialogs.questions, (std::vector<std::string>{"Save changes to selection.dxf?"}));
    EXPECT_EQ(h.st.cad.host, nullptr);
    EXPECT_EQ(errorOf([&] { cad::attach(h.st.cad.host); }), cad::kNoApplication);
    EXPECT_EQ(errorOf([&] { doc.ModelSpace(); }), cad::kDisconnected);
    h.window.open();
    EXPECT_EQ(&cad::attach(h.st.cad.host), &h.host);
    EXPECT_EQ(h.host.Documents().Count(), 0);
}

} // namespace
