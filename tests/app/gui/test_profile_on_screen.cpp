// The profile window as "View" opens it on a real X screen (CTest runs these
// under virtual X displays of 1280x1024, 1600x1200 and 1920x1080;
// KULDO_SCREEN names the size, the offscreen runs skip them), placed by the
// program beside the main window and worked through its own widgets and
// keys: it opens on the whole sheet, both strips, and says so under the
// canvas; the controls of the selected pipe stand in its outline; each panel
// a button opens stands whole in view with its lowest buttons; the first
// zoom preset shows the band's level labels large enough to read, the zoom
// to the selection its pipe's diameter, Alt+T keeps the table's row labels
// on the canvas, F5 shows the whole sheet, "->" keeps the selected pipe's
// outline on the canvas, and the controls over the canvas cover no text
// (the key-plan marker keeps off the strips and shows its whole name, the
// slope bars keep off the table). On the sample drawing and on a generated
// town whose sheets reach far beyond the canvas. With KULDO_SCREENSHOTS
// naming a folder, the window as it opens on the sample is written there
// (profile.png, the README's picture).
#include "app/gui/program_windows.h"
#include "model/rows.h"
#include "on_screen.h"
#include "profile/draw/gui/profile_canvas.h"
#include "profile/editor/gui/profile_window.h"
#include "support/picks.h"
#include "town_generator.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>

namespace {

using profile::editor::Box;
using profile::editor::DrawnText;
using profile::editor::ProfileEditor;
using testsupport::click;
using testsupport::exposed;
using testsupport::OnScreen;
using testsupport::onTheNamedScreen;

// The height of the ink of `text` as the window's canvas draws it in a
// character cell `pixels` high.
int inkHeight(const std::string& text, int pixels)
{
    profile::ProfileCanvas canvas;
    canvas.resize(40 * pixels, 4 * pixels);
    canvas.setUserScale(canvas.width(), canvas.height());
    canvas.clear();
    canvas.text(pixels, pixels, text, 0, pixels, 0);
    const QImage& image = canvas.image();
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

bool digitsOnly(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-';
    });
}

class ProfileOnScreen {
public:
    explicit ProfileOnScreen(OnScreen& p) : m_p(p) { m_p.st.windows = &m_windows; }

    // "Start", "Get Data", "Solve", then "View": the window open.
    bool open()
    {
        if (!exposed({&m_p.window, &m_p.drawing}))
            return false;
        m_p.solve();
        click(m_p.window.ZUZUDEZ11->Command13);
        m_form = m_windows.form2();
        return m_form != nullptr && exposed({m_form});
    }

    profile::editor::gui::Form2& form() { return *m_form; }
    ProfileEditor& editor() { return m_form->editor(); }

    // A key pressed on the canvas.
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(&m_form->canvas(), &press);
        QApplication::processEvents();
    }

    void button(const char* name)
    {
        auto* b = m_form->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        click(b);
    }

    // The texts drawn wholly on the canvas.
    std::vector<DrawnText> textsOnCanvas()
    {
        const Box view = editor().viewBox();
        std::vector<DrawnText> on;
        for (const DrawnText& t : editor().drawn().texts)
            if (view.holds(t.box))
                on.push_back(t);
        return on;
    }

    // The pixels of a text's character cell as the canvas drew it.
    int cellPixels(const DrawnText& t)
    {
        const profile::ProfileCanvas& c = m_form->canvas();
        return static_cast<int>(std::lround(t.cellHeight * c.width() / c.scaleWidth()));
    }

    // The box of a widget over the canvas in the sheet's units.
    Box sheetBox(const QWidget& w)
    {
        const profile::ProfileCanvas& c = m_form->canvas();
        const ProfileEditor& ed = editor();
        const double ux = c.scaleWidth() / c.width(), uy = c.scaleHeight() / c.height();
        const QRect r = w.geometry();
        return {ed.ps.PanX + r.left() * ux, ed.ps.PanY - (r.bottom() + 1) * uy,
                ed.ps.PanX + (r.right() + 1) * ux, ed.ps.PanY - r.top() * uy, false};
    }

    // Each slope bar shown over what lies under a strip's band (the data
    // table in profile 2).
    std::vector<std::string> barsUnderTheBand()
    {
        std::vector<std::string> under;
        const profile::editor::DrawnSheet& d = editor().drawn();
        for (const QWidget* bar : m_form->canvas().findChildren<QWidget*>(
                 QRegularExpression("^VSlope_"), Qt::FindDirectChildrenOnly)) {
            if (!bar->isVisible())
                continue;
            const Box b = sheetBox(*bar);
            for (std::size_t k = 0; k < d.strips.size(); ++k) {
                const Box table{d.strips[k].x1, d.strips[k].y1, d.strips[k].x2, 10.0 * d.base[k],
                                false};
                if (!d.strips[k].empty && table.overlaps(b))
                    under.push_back(bar->objectName().toStdString());
            }
        }
        return under;
    }

    // Each control shown over the canvas that covers a text on it.
    std::vector<std::string> coveredTexts()
    {
        std::vector<std::string> covered;
        const std::vector<DrawnText> texts = textsOnCanvas();
        for (const QWidget* w :
             m_form->canvas().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible())
                continue;
            const Box b = sheetBox(*w);
            for (const DrawnText& t : texts)
                if (t.box.overlaps(b))
                    covered.push_back(w->objectName().toStdString() + " over \"" + t.text + "\"");
        }
        return covered;
    }

    // Each control over the canvas that stands apart from what it belongs
    // to: a pipe's slope bar, cover handle or diameter marker off its
    // outline (a slope bar hung from the band's foot stood in the band or
    // between the strips, away from its pipe).
    std::vector<std::string> strayControls()
    {
        std::vector<std::string> stray;
        const std::vector<Box>& outlines = editor().drawn().outlines;
        for (const QWidget* w :
             m_form->canvas().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString name = w->objectName();
            if (!w->isVisible() || name == QLatin1String("pplan"))
                continue;
            const Box b = sheetBox(*w);
            const bool onItsPipe = std::any_of(outlines.begin(), outlines.end(), [&](Box o) {
                o.reach(o.x1 - 1, o.y1 - 1); // touching the outline counts
                o.reach(o.x2 + 1, o.y2 + 1);
                return o.overlaps(b);
            });
            if (!onItsPipe)
                stray.push_back(name.toStdString());
        }
        return stray;
    }

    // The buttons of the panel `panel` (opened by the button `opener`) not
    // wholly in the tools' view and on the screen, or the panel itself when
    // it did not open. (The drawing-item editor and the search widened the
    // window past the screen's right edge, and the lowest buttons of a
    // panel stood under the tools' foot.)
    std::vector<std::string> panelButtonsOutOfView(const char* opener, const char* panel)
    {
        button(opener);
        QApplication::processEvents();
        auto* frame = m_form->findChild<QWidget*>(panel);
        if (frame == nullptr || !frame->isVisible())
            return {panel};
        auto* tools = m_form->findChild<QScrollArea*>("tools");
        const QRect view = tools->viewport()->rect();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        std::vector<std::string> out;
        for (const QPushButton* b : frame->findChildren<QPushButton*>()) {
            if (!b->isVisible())
                continue;
            const QRect at(b->mapTo(tools->viewport(), QPoint(0, 0)), b->size());
            if (!view.contains(at)
                || !screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                out.push_back(b->objectName().toStdString() + " \"" + b->text().toStdString()
                              + "\"");
        }
        return out;
    }

    // The window as it opens, written when pictures are asked for.
    void picture()
    {
        QApplication::processEvents();
        testsupport::screenshot(m_form->frameGeometry(), QStringLiteral("profile.png"));
    }

private:
    OnScreen& m_p;
    app::gui::ProgramWindows m_windows{m_p.st};
    profile::editor::gui::Form2* m_form = nullptr;
};

void profileWindowChecks(OnScreen& p, const std::string& name)
{
    app::gui::SecondaryPlaces secondary(p.window, p.places);
    ProfileOnScreen w(p);
    ASSERT_TRUE(w.open());
    if (name == "sample")
        w.picture();
    ProfileEditor& ed = w.editor();
    const model::Tables& t = p.st.tables;

    // Filling the free space beside the main window.
    const QRect main = p.window.frameGeometry();
    const QRect frame = w.form().frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(w.form().width(), 1000);
    EXPECT_FALSE(frame.intersects(main));
    EXPECT_TRUE(screen.contains(frame));

    // The whole sheet, both strips, on a canvas wholly on the screen, and
    // the note under it saying so (the window showed 40 % of the upper
    // strip and none of the lower one on a screen of 1280x1024).
    const profile::ProfileCanvas& canvas = w.form().canvas();
    EXPECT_TRUE(screen.contains(QRect(canvas.mapToGlobal(QPoint(0, 0)), canvas.size())));
    EXPECT_TRUE(ed.viewBox().holds(ed.drawn().sheet()));
    const auto* note = w.form().findChild<QLabel*>("viewNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(screen.contains(QRect(note->mapToGlobal(QPoint(0, 0)), note->size())));
    EXPECT_EQ(note->text().toStdString(),
              "Sheet " + ed.c.Combo1.text() + " (1 of " + std::to_string(ed.c.Combo1.items.size())
                  + "): the whole sheet. Space: the selected pipe close up.");
    EXPECT_EQ(w.strayControls(), std::vector<std::string>{});
    EXPECT_EQ(w.coveredTexts(), std::vector<std::string>{});

    // Each panel stands whole in view with its lowest buttons ("Close" was
    // cut off under the window's foot), and closes again.
    for (const auto& [opener, panel, close] : {std::tuple{"Command17", "Frame2", "Command34"},
                                               {"Command14", "Frame1", "Command31"},
                                               {"Command21", "Frame6", "Command38"},
                                               {"Command18", "Frame3", "Command19"},
                                               {"Command41", "Frame9", "Command42"}}) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(w.panelButtonsOutOfView(opener, panel), std::vector<std::string>{});
        w.button(close);
        EXPECT_FALSE(w.form().findChild<QWidget*>(panel)->isVisible());
    }
    EXPECT_TRUE(screen.contains(w.form().frameGeometry()));

    // Alt+T on the whole sheet: the data table, its row labels on the canvas
    // and clear of the controls.
    w.key(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(ed.ps.ProfType, 2.0);
    const Box labels = ed.rowLabels();
    EXPECT_FALSE(labels.empty);
    EXPECT_TRUE(ed.viewBox().holds(labels));
    EXPECT_EQ(w.coveredTexts(), std::vector<std::string>{});
    EXPECT_EQ(w.strayControls(), std::vector<std::string>{});
    // The slope bars stood over the table, hung from the band's foot.
    EXPECT_EQ(w.barsUnderTheBand(), std::vector<std::string>{});
    w.key(Qt::Key_T, Qt::AltModifier);

    // The first zoom preset, from the sheet's left side: the band's level
    // labels (left of the strip's first station) can be read, and the note
    // says how much of each strip is shown and where the rest lies; the
    // zoom to the selection: the selected pipe's diameter can be read.
    const double firstStation = model::row(t.Calc, model::row(t.Links, ed.ps.End1).Order).Station;
    // The texts on the canvas that `wanted` takes, each checked readable.
    const auto readable = [&](const std::function<bool(const DrawnText&)>& wanted) {
        int read = 0;
        for (const DrawnText& text : w.textsOnCanvas())
            if (wanted(text)) {
                ++read;
                EXPECT_GE(inkHeight(text.text, w.cellPixels(text)), 8) << text.text;
            }
        return read;
    };
    w.button("Command2");
    EXPECT_GE(readable([&](const DrawnText& text) {
                  return digitsOnly(text.text) && text.box.x2 <= firstStation;
              }),
              5);
    EXPECT_NE(note->text().indexOf(QRegularExpression("upper strip \\d+ % \\(more ")), -1)
        << note->text().toStdString();
    EXPECT_TRUE(note->text().endsWith("F5: the whole sheet.")) << note->text().toStdString();
    EXPECT_EQ(w.strayControls(), std::vector<std::string>{});
    EXPECT_EQ(w.coveredTexts(), std::vector<std::string>{});
    w.key(Qt::Key_Space);
    const model::SewerLine& selected =
        model::row(t.Lines, model::row(t.Links, ed.ps.SelHigh).Order);
    const std::string dia = std::to_string(static_cast<int>(selected.Dia));
    EXPECT_GE(readable([&](const DrawnText& text) { return text.text == dia; }), 1) << dia;
    EXPECT_EQ(w.strayControls(), std::vector<std::string>{});
    EXPECT_EQ(w.coveredTexts(), std::vector<std::string>{});

    // F5: the whole sheet, across most of the canvas.
    w.key(Qt::Key_F5);
    const Box sheet = ed.drawn().sheet();
    const Box view = ed.viewBox();
    EXPECT_TRUE(view.holds(sheet));
    EXPECT_GE(std::max(sheet.width() / view.width(), sheet.height() / view.height()), 0.8);
    EXPECT_EQ(w.coveredTexts(), std::vector<std::string>{});
    // The key-plan marker, on the canvas with the whole sheet, off the strips.
    const Box marker = w.sheetBox(*w.form().findChild<QWidget*>("pplan"));
    EXPECT_TRUE(view.holds(marker));
    for (const Box& strip : ed.drawn().strips)
        EXPECT_FALSE(strip.overlaps(marker));
    // Its name whole ("Keypla" before).
    const auto* pplan = qobject_cast<const QLabel*>(w.form().findChild<QWidget*>("pplan"));
    ASSERT_NE(pplan, nullptr);
    EXPECT_GE(pplan->contentsRect().width(),
              pplan->fontMetrics().horizontalAdvance(pplan->text()) + 2 * pplan->margin());

    // "->" ten times: the selected pipe's outline on the canvas each time.
    for (int k = 1; k <= 10; ++k) {
        w.button("Command3");
        SCOPED_TRACE(k);
        ASSERT_FALSE(ed.drawn().outlines.empty());
        EXPECT_TRUE(ed.viewBox().holds(ed.drawn().outlines.front()));
        EXPECT_EQ(w.coveredTexts(), std::vector<std::string>{});
    }
}

// Whether the canvas shows a drawing: pixels of another colour than its
// background.
bool drawnOn(const profile::ProfileCanvas& canvas)
{
    const QImage& image = canvas.image();
    if (image.isNull())
        return false;
    const QRgb background = image.pixel(0, 0);
    int others = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            others += image.pixel(x, y) != background ? 1 : 0;
    return others > 1000;
}

// After "View", "Draw", "Draw All" and each DXF export the canvas shows the
// sheet in the profile type it showed, the selection's strip wholly: after
// "Draw" and a zoom the data table appeared, the canvas stood blank after
// the drawings and the exports until a zoom, and on a screen of 1280 by 1024
// the band's foot and its labels stood under the canvas.
TEST(ProgramOnScreen, theProfileWindowShowsItsSheetWhollyAfterEachDrawingAndExport)
{
    if (!onTheNamedScreen())
        GTEST_SKIP() << "runs on an X display of the size KULDO_SCREEN names";
    OnScreen p;
    app::gui::SecondaryPlaces secondary(p.window, p.places);
    ProfileOnScreen w(p);
    ASSERT_TRUE(w.open());
    testsupport::ScriptedPicks picks;
    p.host.setPickSource(&picks);
    ProfileEditor& ed = w.editor();
    const auto shown = [&](const std::string& after, double type) {
        SCOPED_TRACE(after);
        QApplication::processEvents();
        EXPECT_EQ(ed.ps.ProfType, type);
        const auto& texts = ed.drawn().texts;
        const bool table = std::any_of(texts.begin(), texts.end(), [](const DrawnText& t) {
            return t.text == "Staition/Manhole";
        });
        EXPECT_EQ(table, type == 2.0);
        EXPECT_TRUE(drawnOn(w.form().canvas()));
        // the strip from its top to its foot: the band with the labels or
        // the table under it
        const Box strip = ed.drawn().strip(ed.ps.SelStrip - 1);
        const Box view = ed.viewBox();
        ASSERT_FALSE(strip.empty);
        EXPECT_GE(strip.y1, view.y1);
        EXPECT_LE(strip.y2, view.y2);
    };
    for (const double type : {1.0, 2.0}) {
        if (type == 2.0)
            w.key(Qt::Key_T, Qt::AltModifier);
        shown("View", type);
        w.button("Command21"); // the "Draw" panel
        shown("the Draw panel", type);
        picks.answers = {cad::Point{0, 0, 0}};
        w.button("Command37");
        shown("Draw", type);
        w.key(Qt::Key_F5);
        w.key(Qt::Key_F5);
        EXPECT_EQ(ed.ps.ProfType, type);
        picks.answers = {cad::Point{0, 0, 0}};
        w.button("Command44");
        shown("Draw All", type);
        const std::string name = std::to_string(static_cast<int>(type)) + ".dxf";
        p.dialogs.files = {(p.scratch / ("shown" + name)).string()};
        w.button("Command15");
        shown("DXF", type);
        p.dialogs.files = {(p.scratch / ("all" + name)).string()};
        w.button("Command40");
        shown("DXF of every sheet", type);
        w.button("Command38"); // the panel closed
    }
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{});
}

TEST(ProgramOnScreen, theProfileWindowShowsTheSampleReadablyAndKeepsTheSelectionOnTheCanvas)
{
    if (!onTheNamedScreen())
        GTEST_SKIP() << "runs on an X display of the size KULDO_SCREEN names";
    OnScreen p;
    profileWindowChecks(p, "sample");
}

TEST(ProgramOnScreen, theProfileWindowShowsATownReadablyAndKeepsTheSelectionOnTheCanvas)
{
    if (!onTheNamedScreen())
        GTEST_SKIP() << "runs on an X display of the size KULDO_SCREEN names";
    OnScreen p([](const std::filesystem::path& scratch) {
        bench::TownOptions o;
        o.lines = 300;
        bench::writeTown(scratch / "town.dxf", o);
        return scratch / "town.dxf";
    });
    profileWindowChecks(p, "town");
}

} // namespace
