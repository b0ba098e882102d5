// The document and application API: collections, active items, layouts,
// dictionaries, errors and the entity store's order and change notices.
#include "cad_test_util.h"

#include "platform/cad/database.h"
#include "platform/cad/errors.h"
#include "support/cad_error.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

using cad::Point;

using testsupport::errorOf;

// Each failure is checked by the error number errorOf returns for the lambda, so the test pins
// which of the library's error constants every misuse raises.
TEST(Application, AttachAndActiveDocumentFailWithTheirNumbers)
{
    // With no application given, attaching fails with kNoApplication.
    EXPECT_EQ(errorOf([] { cad::attach(nullptr); }), cad::kNoApplication);
    cad::Application app;
    // attach hands back the very application it was given, compared by address.
    EXPECT_EQ(&cad::attach(&app), &app);
    // No document has been added yet, so asking for the active one fails instead of making one.
    EXPECT_EQ(errorOf([&] { app.ActiveDocument(); }), cad::kNoDocument);
    auto& d1 = app.Documents().Add();
    auto& d2 = app.Documents().Add();
    // The document added last is the active one: d2 after two adds.
    EXPECT_EQ(&app.ActiveDocument(), &d2);
    d1.Activate();
    // Once activated, d1 is active again; as the first document made here it reads back as
    // "Drawing1.dxf", a name the caption carries too.
    EXPECT_EQ(app.ActiveDocument().Name(), "Drawing1.dxf");
    EXPECT_EQ(app.Documents().Count(), 2);
    EXPECT_NE(app.Caption().find("Drawing1.dxf"), std::string::npos);
    // The line is made in d1 so that a handle remains after its document is closed.
    auto line = d1.ModelSpace().AddLine({0, 0, 0}, {1, 1, 0});
    app.Documents().Close(d1);
    // Closing the active d1 leaves the one document still open, d2, active.
    EXPECT_EQ(&app.ActiveDocument(), &d2);
    // The handle outlives its closed document; reading any property through it fails with
    // kDisconnected.
    EXPECT_EQ(errorOf([&] { line.Layer(); }), cad::kDisconnected);
    // use on a null document pointer fails with kObjectNotSet.
    EXPECT_EQ(errorOf([] { cad::use<cad::Document>(nullptr); }), cad::kObjectNotSet);
}

TEST(Document, LayersAndStylesAreFoundWithoutRegardToCase)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto sewer = doc.Layers().Add("sewer");
    sewer.setColor(1);
    // Adding a name that exists in another case gives back the same record rather than a second
    // layer.
    EXPECT_EQ(doc.Layers().Add("SEWER").rec(), sewer.rec());
    EXPECT_EQ(doc.Layers().Item("Sewer").Color(), 1);
    doc.Layers().Add("area").setLayerOn(false);
    EXPECT_FALSE(doc.Layers().Item("AREA").LayerOn());
    std::vector<std::string> names;
    for (const auto& l : doc.Layers().items())
        names.push_back(l.Name());
    // Layers list in the order made, with "0" first though it is never added here, and "sewer"
    // keeps the spelling it was first given.
    EXPECT_EQ(names, (std::vector<std::string>{"0", "sewer", "area"}));
    doc.setActiveLayer(sewer);
    EXPECT_EQ(doc.ActiveLayer().Name(), "sewer");
    // A new entity is placed on the active layer.
    EXPECT_EQ(doc.ModelSpace().AddLine({0, 0, 0}, {1, 0, 0}).Layer(), "sewer");
    // Item never creates: an unknown name fails with kKeyNotFound, where Add would have made it.
    EXPECT_EQ(errorOf([&] { doc.Layers().Item("nope"); }), cad::kKeyNotFound);

    auto st = doc.TextStyles().Add("ROMANS");
    st.setFontFile("ROMANS");
    EXPECT_EQ(doc.TextStyles().Add("romans").fontFile(), "ROMANS");
    // A font file that is not found is refused with kKeyNotFound, and the check after it shows the
    // style keeps "ROMANS".
    EXPECT_EQ(errorOf([&] { st.setFontFile("DOT"); }), cad::kKeyNotFound);
    EXPECT_EQ(st.fontFile(), "ROMANS");
    doc.setActiveTextStyle(st);
    EXPECT_EQ(doc.ActiveTextStyle().Name(), "ROMANS");
    // A new text takes the active text style.
    EXPECT_EQ(doc.ModelSpace().AddText("x", {0, 0, 0}, 1).StyleName(), "ROMANS");
}

TEST(Document, PropertiesOfAnotherKindFailAndBadValuesAreRefused)
{
    cadtest::Host host;
    auto text = host.doc.ModelSpace().AddText("A", {1, 2, 0}, 2.5);
    // Properties of another entity kind fail on a text with kNotSupported instead of giving a
    // default.
    EXPECT_EQ(errorOf([&] { text.StartPoint(); }), cad::kNotSupported);
    EXPECT_EQ(errorOf([&] { text.GetAttributes(); }), cad::kNotSupported);
    // Colour 300 is refused while 40 is taken, checked next.
    EXPECT_EQ(errorOf([&] { text.setColor(300); }), cad::kInvalidArgument);
    // A default-made Entity is bound to no record and fails with kObjectNotSet.
    EXPECT_EQ(errorOf([] { cad::Entity().Layer(); }), cad::kObjectNotSet);
    text.setColor(40);
    EXPECT_EQ(text.Color(), 40);
    // Rotation is in radians; pi/2 is read back within 1e-12.
    text.setRotation(1.5707963267948966);
    EXPECT_NEAR(text.Rotation(), 1.5707963267948966, 1e-12);
    text.Erase();
    // After Erase the handle fails with kObjectErased and model space counts no entities.
    EXPECT_EQ(errorOf([&] { text.TextString(); }), cad::kObjectErased);
    EXPECT_EQ(host.doc.ModelSpace().Count(), 0);

    // A file holding "inf" would open nowhere: radii and extended-data reals
    // that are no finite numbers are refused.
    const double inf = std::numeric_limits<double>::infinity();
    // One Block handle serves both refused adds, so the single Count after them covers both.
    cad::Block space = host.doc.ModelSpace();
    EXPECT_EQ(errorOf([&] { space.AddCircle({0, 0, 0}, inf); }), cad::kInvalidArgument);
    EXPECT_EQ(errorOf([&] { space.AddArc({0, 0, 0}, inf, 0, 1); }), cad::kInvalidArgument);
    EXPECT_EQ(space.Count(), 0);
    auto circle = space.AddCircle({0, 0, 0}, 1);
    EXPECT_EQ(errorOf([&] {
                  circle.SetXData({cad::xText(1001, "Diameter"), cad::xReal(1040, inf)});
              }),
              cad::kInvalidArgument);
    // The refused SetXData leaves no Diameter group on the circle.
    EXPECT_FALSE(circle.GetXData("Diameter"));
}

// An entity without a colour tag is drawn in its layer's colour: setting
// BYLAYER on a new entity (the profile output does so for millions) adds no
// tag, while one that had a colour of its own gets 256 written in its place.
TEST(Document, ByLayerColourNeedsNoTagOnANewEntity)
{
    cadtest::Host host;
    auto plain = host.doc.ModelSpace().AddText("plain", {0, 0, 0}, 1);
    plain.setColor(cad::kColorByLayer);
    auto recoloured = host.doc.ModelSpace().AddText("recoloured", {0, 5, 0}, 1);
    recoloured.setColor(40);
    recoloured.setColor(cad::kColorByLayer);
    EXPECT_EQ(plain.Color(), cad::kColorByLayer);
    // Both texts read back as BYLAYER; they differ only in what the saved file holds.
    EXPECT_EQ(recoloured.Color(), cad::kColorByLayer);

    const auto saved = testsupport::scratchDir() / "bylayer.dxf";
    host.doc.SaveAs(saved);
    const auto dump = testsupport::ezdxf("dump", saved);
    // lineOf cuts out the dump line of the first "text" key matching the given text, from just
    // after the newline before it to the newline after it.
    const auto lineOf = [&](std::string_view text) {
        const std::size_t at = dump.find("\"text\": \"" + std::string(text) + "\"");
        const std::size_t from = dump.rfind('\n', at) + 1;
        return dump.substr(from, dump.find('\n', at) - from);
    };
    // The text set to BYLAYER when new writes no colour key; the one that had colour 40 writes
    // 256.
    EXPECT_EQ(lineOf("plain").find("\"color\""), std::string::npos) << dump;
    EXPECT_NE(lineOf("recoloured").find("\"color\": 256"), std::string::npos) << dump;
}

TEST(Document, LinesGiveTheirLengthAndPlanDirection)
{
    struct Case {
        Point start;
        Point end;
        double length;
        double angle; // radians
    };
    const double pi = std::numbers::pi;
    // Length is measured in 3D and Angle in plan, within 0 to 2 pi: (3,4,12) gives sqrt(9+16+144)
    // = 13 at atan2(4,3); a step of -1 in x gives pi; -2 in y gives 1.5 pi, not -pi/2; -1 in both
    // gives 1.25 pi and sqrt 2, even at coordinates in the millions.
    const std::vector<Case> cases{
        {{0, 0, 0}, {3, 4, 12}, 13, std::atan2(4.0, 3.0)}, // length in 3D, direction in plan
        {{5, 5, 0}, {4, 5, 0}, 1, pi},
        {{0, 0, 0}, {0, -2, 0}, 2, 1.5 * pi},
        {{2500000, 7000000, 90}, {2499999, 6999999, 90}, std::sqrt(2.0), 1.25 * pi},
        {{1, 1, 5}, {1, 1, 2}, 3, 0}, // a vertical line points nowhere in plan
    };
    cadtest::Host host;
    for (const Case& c : cases) {
        auto line = host.doc.ModelSpace().AddLine(c.start, c.end);
        // The end's x labels a failing case.
        EXPECT_DOUBLE_EQ(line.Length(), c.length) << c.end.x;
        EXPECT_NEAR(line.Angle(), c.angle, 1e-12) << c.end.x;
    }
    auto text = host.doc.ModelSpace().AddText("A", {0, 0, 0}, 1);
    // Texts have neither length nor angle.
    EXPECT_EQ(errorOf([&] { text.Length(); }), cad::kNotSupported);
    EXPECT_EQ(errorOf([&] { text.Angle(); }), cad::kNotSupported);
}

TEST(Document, TextsTakeANewHeightAndAStyleOfTheDrawing)
{
    cadtest::Host host;
    auto& doc = host.doc;
    // The style needs a font file before texts can be given it by name.
    doc.TextStyles().Add("ROMANS").setFontFile("romans.shx");
    auto text = doc.PaperSpace().AddText("MH1", {1, 2, 0}, 10);
    text.setHeight(2.5);
    text.setStyleName("ROMANS");
    // A height of zero is refused with kInvalidArgument and an unknown style with kKeyNotFound.
    EXPECT_EQ(errorOf([&] { text.setHeight(0); }), cad::kInvalidArgument);
    EXPECT_EQ(errorOf([&] { text.setStyleName("NOSUCH"); }), cad::kKeyNotFound);
    EXPECT_EQ(errorOf([&] {
                  // AddLine still adds its line before setHeight fails, which is why two entities
                  // are read back below.
                  doc.PaperSpace().AddLine({0, 0, 0}, {1, 0, 0}).setHeight(1);
              }),
              cad::kNotSupported);
    const auto saved = testsupport::scratchDir() / "saved.dxf";
    doc.SaveAs(saved);
    cad::Application other;
    const auto texts = other.Documents().Open(saved).PaperSpace().entities();
    // The text and the line left by the refused setHeight.
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].Height(), 2.5);
    EXPECT_EQ(texts[0].StyleName(), "ROMANS");
    const auto dump = testsupport::ezdxf("dump", saved);
    // ezdxf must read the new height and style, with the text on layer "0" in the paper space of
    // Layout1.
    EXPECT_NE(
        dump.find(
            R"("height": 2.5, "insert": [1.0, 2.0, 0.0], "layer": "0", "space": "paper:Layout1", "style": "ROMANS", "text": "MH1")"),
        std::string::npos)
        << dump;
}

TEST(Document, DictionariesHoldRecordsAndMissingKeysFail)
{
    cadtest::Host host;
    auto& doc = host.doc;
    EXPECT_EQ(errorOf([&] { doc.Dictionaries().Item("Lastdate"); }), cad::kKeyNotFound);
    // Dictionaries are found without regard to case; an Add in another case returns the first and
    // keeps its first name.
    auto d = doc.Dictionaries().Add("Lastdate");
    EXPECT_EQ(doc.Dictionaries().Add("LASTDATE").Name(), "Lastdate");
    EXPECT_EQ(errorOf([&] { d.GetObject("projecttag"); }), cad::kKeyNotFound);
    auto r = d.AddXRecord("projecttag");
    // A record just added holds no data.
    EXPECT_TRUE(r.GetXRecordData().empty());
    r.SetXRecordData({cad::xText(2, "12/05/2024 10:3")});
    cad::Application other;
    auto& back = cadtest::saveAndReopen(doc, other);
    // Dictionary and record are found in another case after reopening as well.
    const auto data = back.Dictionaries().Item("lastdate").GetObject("PROJECTTAG").GetXRecordData();
    ASSERT_EQ(data.size(), 1U);
    EXPECT_EQ(data[0].code, 2);
    EXPECT_EQ(data[0].text(), "12/05/2024 10:3");
}

TEST(Document, NewLayoutBecomesThePaperSpaceThatPaperSpaceFollows)
{
    cadtest::Host host;
    auto& doc = host.doc;
    auto ps = doc.PaperSpace();
    // This line goes to the paper space as it stands before Profile is added: Layout1's.
    ps.AddLine({0, 0, 0}, {10, 0, 0});
    auto profile = doc.Layouts().Add("Profile");
    EXPECT_EQ(doc.Layouts().Add("profile"), profile);
    // Adding "profile" returned the existing layout, so the count is the two layouts there before
    // plus Profile.
    EXPECT_EQ(doc.Layouts().Count(), 3);
    doc.setActiveSpace(0);
    doc.setActiveLayout(profile);
    // Making a layout active does not change the active space, left at 0.
    EXPECT_EQ(doc.ActiveSpace(), 0);
    EXPECT_EQ(doc.ActiveLayout().Name(), "Profile");
    // The ps handle was taken before Profile existed, yet the viewport and solid go to Profile:
    // paper space follows the active layout.
    auto vp = ps.AddPViewport({100, 100, 0}, 200, 50);
    vp.Display(true);
    vp.setTwistAngle(-0.5);
    vp.setWidth(vp.Width() + 25);
    ps.AddSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    // The block keeps the name "*Paper_Space" while now Profile's.
    EXPECT_EQ(ps.Name(), "*Paper_Space");
    // Profile holds the viewport and the solid, Layout1 only the first line.
    EXPECT_EQ(profile.block().Count(), 2);
    EXPECT_EQ(doc.Layouts().Item("Layout1").block().Count(), 1);
    cad::Application other;
    auto& back = cadtest::saveAndReopen(doc, other);
    // The active layout survives the file, and PaperSpace on the reopened drawing gives Profile's
    // two entities.
    EXPECT_EQ(back.ActiveLayout().Name(), "Profile");
    const auto ents = back.PaperSpace().entities();
    ASSERT_EQ(ents.size(), 2U);
    EXPECT_EQ(ents[0].EntityType(), "VIEWPORT");
    // The width set earlier is 200 + 25 = 225.
    EXPECT_DOUBLE_EQ(ents[0].Width(), 225);
    EXPECT_NEAR(ents[0].TwistAngle(), -0.5, 1e-12);
    EXPECT_EQ(back.Layouts().Item("Layout1").block().entities().at(0).EntityType(), "LINE");
}

// The viewport number is kept per paper space rather than searched for:
// numbers stay unique when viewports are erased, and a drawing read back
// goes on from the numbers it holds.
TEST(Document, ViewportNumbersStayUniqueAfterErasuresAndReopening)
{
    cadtest::Host host;
    auto ps = host.doc.PaperSpace();
    auto first = ps.AddPViewport({100, 100, 0}, 200, 50);
    auto second = ps.AddPViewport({100, 200, 0}, 200, 50);
    ps.AddPViewport({100, 300, 0}, 200, 50);
    // Two erasures leave four viewports, one of them added after reopening.
    second.Erase();
    ps.AddPViewport({100, 400, 0}, 200, 50);
    first.Erase();
    ps.AddPViewport({100, 500, 0}, 200, 50);
    cad::Application other;
    auto& back = cadtest::saveAndReopen(host.doc, other, "viewports.dxf");
    back.PaperSpace().AddPViewport({100, 600, 0}, 200, 50);
    const auto path = testsupport::scratchDir() / "viewports-again.dxf";
    back.SaveAs(path);
    const std::string dump = testsupport::ezdxf("dump", path);
    std::vector<int> ids;
    // Every "id" key of the dump is collected; stoi reads the number after its six characters.
    for (std::size_t at = dump.find("\"id\": "); at != std::string::npos;
         at = dump.find("\"id\": ", at + 1))
        ids.push_back(std::stoi(dump.substr(at + 6)));
    // Four distinct numbers, one after another, with none of the erased viewports' numbers in
    // between.
    EXPECT_EQ(ids, (std::vector<int>{4, 5, 6, 7}));
}

TEST(Document, PolylinesKeepVerticesAndWidths)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    // AddPolyline takes flat x, y, z triples, here four vertices.
    auto pl = ms.AddPolyline({0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 0, 0});
    for (int i = 0; i < 4; ++i)
        pl.SetWidth(i, 1.2, 1.2);
    // AddLightWeightPolyline takes x, y pairs: three vertices.
    auto lw = ms.AddLightWeightPolyline({0, 0, 5, 0, 5, 5});
    // Vertex 1 gets start width 0.3 and end width 0.5.
    lw.SetWidth(1, 0.3, 0.5);
    lw.setClosed(true);
    cad::Application other;
    auto& back = cadtest::saveAndReopen(host.doc, other);
    const auto e = back.ModelSpace().entities();
    ASSERT_EQ(e.size(), 2U);
    EXPECT_EQ(e[0].Coordinates(), (std::vector<double>{0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 0, 0}));
    double s = 0;
    double w = 0;
    // GetWidth fills start and end widths through its reference arguments.
    e[0].GetWidth(2, s, w);
    EXPECT_DOUBLE_EQ(s, 1.2);
    EXPECT_EQ(e[1].Coordinates(), (std::vector<double>{0, 0, 5, 0, 5, 5}));
    // A vertex of the 2D polyline reads back with z 0.
    EXPECT_EQ(e[1].Coordinate(2), (Point{5, 5, 0}));
    e[1].GetWidth(1, s, w);
    EXPECT_DOUBLE_EQ(w, 0.5);
    EXPECT_TRUE(e[1].Closed());
    EXPECT_EQ(e[1].ObjectName(), "AcDbPolyline");
}

// Arcs and polylines read from a file: an arc drawn from below (its plane
// facing down, as a mirrored one is) gives its angles in its own plane and
// that plane's direction; a polyline the bulge of each span.
TEST(Document, ArcsGiveTheirAnglesAndPlaneAndPolylinesTheBulgesOfTheirSpans)
{
    cad::Application app;
    // Arcs and polylines come from a fixture file, so they are checked as read rather than as made
    // here.
    cad::Document& doc = app.Documents().Open(testsupport::fixture("zones_polylines.dxf"));
    std::vector<cad::Entity> arcs;
    std::vector<cad::Entity> bulged;
    for (const cad::Entity& e : doc.ModelSpace().entities()) {
        if (e.EntityType() == "ARC")
            arcs.push_back(e);
        // Only the polyline whose first vertex has x 780150 is taken.
        if (e.EntityType() == "LWPOLYLINE" && e.Coordinate(0).x == 780150)
            bulged.push_back(e);
    }
    ASSERT_EQ(arcs.size(), 1U);
    EXPECT_DOUBLE_EQ(arcs[0].StartAngle(), std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(arcs[0].EndAngle(), 3 * std::numbers::pi / 4);
    // The arc's angles, pi/4 and 3 pi/4, are in its own plane, whose normal points down.
    EXPECT_EQ(arcs[0].Normal(), (Point{0, 0, -1}));
    ASSERT_EQ(bulged.size(), 1U);
    // With no normal in the file a polyline reports (0,0,1).
    EXPECT_EQ(bulged[0].Normal(), (Point{0, 0, 1})) << "none given";
    const cad::geom::Polyline pl = bulged[0].Vertices();
    std::vector<double> bulges;
    for (const cad::geom::PolyVertex& v : pl.vertices)
        bulges.push_back(v.bulge);
    // Each vertex carries the bulge of the span that starts at it; 0 is a straight span.
    EXPECT_EQ(bulges, (std::vector<double>{0, 0.5, 0, 0.3}));
    EXPECT_EQ(pl.vertices[0].p, (Point{780150, 4200020, 0}));
    EXPECT_EQ(pl.closed, bulged[0].Closed());
    EXPECT_FALSE(bulged[0].Mesh());
    // Vertices and StartAngle each fail with kNotSupported on the other kind.
    EXPECT_EQ(errorOf([&] { (void)arcs[0].Vertices(); }), cad::kNotSupported);
    EXPECT_EQ(errorOf([&] { (void)bulged[0].StartAngle(); }), cad::kNotSupported);
}

// Records every change notice in order, with the entity it is about.
struct Recorder : cad::EntityObserver {
    std::vector<std::pair<cad::RecId, cad::Change>> seen;
    void entityChanged(cad::RecId id, cad::Change c) override { seen.emplace_back(id, c); }
};

TEST(Document, BothEndsOfALineChangeInOneCallAndOtherKindsRefuseIt)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    auto line = ms.AddLine({0, 0, 1}, {10, 0, 2});
    // Both ends are set in one call; here they swap.
    line.setEndPoints({10, 0, 2}, {0, 0, 1});
    EXPECT_EQ(line.StartPoint(), (Point{10, 0, 2}));
    EXPECT_EQ(line.EndPoint(), (Point{0, 0, 1}));
    auto circle = ms.AddCircle({0, 0, 0}, 1);
    EXPECT_EQ(errorOf([&] { circle.setEndPoints({1, 1, 1}, {2, 2, 2}); }), cad::kNotSupported);
    // The refused call leaves the circle's centre unchanged.
    EXPECT_EQ(circle.Center(), (Point{0, 0, 0}));
}

TEST(Document, DrawingOrderIsCreationOrderAndChangesAreNoticed)
{
    cadtest::Host host;
    Recorder rec;
    // The observer is added before any entity exists so the first notice is an addition, and
    // removed before the checks so later calls add nothing.
    host.doc.addObserver(rec);
    auto ms = host.doc.ModelSpace();
    auto a = ms.AddLine({0, 0, 0}, {1, 0, 0});
    auto b = ms.AddCircle({0, 0, 0}, 1);
    auto c = ms.AddLine({5, 0, 0}, {6, 0, 0});
    a.setLayer("EDIT");
    a.setStartPoint({0, 1, 0});
    b.Erase();
    host.doc.removeObserver(rec);
    // Three additions, two changes and an erasure were made; at least five notices are required,
    // the first an addition and the last b's erasure.
    ASSERT_GE(rec.seen.size(), 5U);
    EXPECT_EQ(rec.seen.front().second, cad::Change::Added);
    EXPECT_EQ(rec.seen.back(), std::make_pair(b.id(), cad::Change::Erased));
    cad::Application other;
    auto& back = cadtest::saveAndReopen(host.doc, other);
    const auto all = back.allEntities();
    // Reading back gives creation order with the erased circle gone: a, then c.
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0].Layer(), "EDIT");
    EXPECT_EQ(all[1].StartPoint(), (Point{5, 0, 0}));
    (void)c;
}

} // namespace

namespace {

// Block references take their attributes from the definition as it stands
// when each is inserted: what the host keeps of a definition between
// inserts follows every change of it.
TEST(Document, EachBlockReferenceTakesTheAttributesItsDefinitionHasThen)
{
    cadtest::Host host;
    cad::Block def = host.doc.Blocks().Add({0, 0, 0}, "TAGGED");
    cad::Entity first = def.AddAttribute(2.5, 0, "first", {1, 0, 0}, "FIRST", "one");
    auto ms = host.doc.ModelSpace();
    // Each call inserts a new reference and lists its attributes as tag=value@layer/height, with
    // to_string's six decimals.
    auto values = [&] {
        std::vector<std::string> out;
        for (const cad::Entity& a :
             ms.InsertBlock({10, 0, 0}, "TAGGED", 1, 1, 1, 0).GetAttributes())
            out.push_back(a.TagString() + "=" + a.TextString() + "@" + a.Layer() + "/"
                          + std::to_string(a.Height()));
        return out;
    };
    EXPECT_EQ(values(), (std::vector<std::string>{"FIRST=one@0/2.500000"}));
    // A second insert with the definition unchanged gives the same attributes.
    EXPECT_EQ(values(), (std::vector<std::string>{"FIRST=one@0/2.500000"}));
    first.setTextString("changed");
    first.setLayer("TAGS");
    first.setHeight(4);
    // Changes to the definition's attribute reach the next reference.
    EXPECT_EQ(values(), (std::vector<std::string>{"FIRST=changed@TAGS/4.000000"}));
    def.AddAttribute(1, 0, "second", {2, 0, 0}, "SECOND", "two");
    def.AddAttribute(1, 2, "constant", {3, 0, 0}, "FIXED", "kept in the definition");
    // Of the two attributes added, the one given 2 as its second argument is not among a
    // reference's attributes.
    EXPECT_EQ(values(),
              (std::vector<std::string>{"FIRST=changed@TAGS/4.000000", "SECOND=two@0/1.000000"}));
    first.Erase();
    // Once erased from the definition, the attribute is left out of later references.
    EXPECT_EQ(values(), (std::vector<std::string>{"SECOND=two@0/1.000000"}));
}

} // namespace
