// The program's block set built through the container API, saved and read back.
#include "cad_test_util.h"

#include "platform/cad/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cad::Point;

// Fields follow AddAttribute's argument order: height, mode, prompt, insertion point, tag, default
// value.
struct AttDef {
    double height;
    int mode;
    const char* prompt;
    Point at;
    const char* tag;
    const char* value;
};

// Definitions are added in list order, the order an insert's attributes later follow.
void addAttributes(cad::Block& b, std::initializer_list<AttDef> defs)
{
    for (const auto& d : defs)
        b.AddAttribute(d.height, d.mode, d.prompt, d.at, d.tag, d.value);
}

// The six definitions made when a drawing lacks "Endblock".
void defineBlockSet(cad::Document& doc)
{
    // The sheet block's entities are kept so layer and colour can be set after creation; colour 0
    // reads back as kColorByBlock.
    auto sheet = doc.Blocks().Add(Point{}, "sheetBlock");
    std::vector<cad::Entity> made;
    made.push_back(sheet.AddLine({0, 0, 0}, {50, 0, 0}));
    made.push_back(sheet.AddLine({0, 0, 0}, {0, 50, 0}));
    // Tag "Name" reads back as "NAME", and the mode-1 definitions after it read back as invisible.
    made.push_back(sheet.AddAttribute(20, 0, "SheetName", {20, 20, 0}, "Name", "*A"));
    made.push_back(sheet.AddAttribute(1, 1, "SheetLength", {0, -1, 0}, "length=", "600"));
    made.push_back(sheet.AddAttribute(1, 1, "SheetHeight", {0, -1, 0}, "height=", "500"));
    for (auto& e : made) {
        e.setLayer("sheet-index");
        e.setColor(0);
    }
    auto end = doc.Blocks().Add(Point{}, "Endblock");
    // Endblock's entities get no layer of their own, so they take whichever layer is active when
    // made.
    end.AddAttribute(1, 0, "EndPoint", {0, 0, 0}, "MhName", "End");
    end.AddCircle({0, 0, 0}, 0.5);
    end.AddCircle({0, 0, 0}, 1);
    auto swd = doc.Blocks().Add(Point{}, "swd");
    swd.AddLine({0, 1, 0}, {1, 0, 0});
    swd.AddLine({0, -1, 0}, {1, 0, 0});
    swd.AddLine({0, 1, 0}, {0, -1, 0});
    // MHB holds no attribute definitions, so its inserts carry no attributes.
    doc.Blocks().Add(Point{}, "MHB").AddCircle({0, 0, 0}, 0.5);
    auto sw = doc.Blocks().Add(Point{}, "SW");
    addAttributes(sw, {{1, 0, "Diameter", {0, 1, 0}, "DIA", ""},
                       {1, 0, "Slope", {0, -1, 0}, "SLOPE", ""},
                       {1, 0, "Length", {0, -2, 0}, "Length", ""}});
    sw.AddLine({0, 1, 0}, {0, -1, 0});
    auto io = doc.Blocks().Add(Point{}, "IN-OUT");
    io.AddCircle({0, 0, 0}, 0.5);
    // IN-OUT has seven definitions; mixed-case tags such as "Slope" and "Area1" read back
    // upper-cased.
    addAttributes(io, {{1, 0, "Diameter", {0, 2, 0}, "DIA", ""},
                       {1, 0, "Slope", {0, 1, 0}, "Slope", ""},
                       {1, 0, "INV.EL", {0, -1, 0}, "INV", ""},
                       {1, 0, "AREA1", {0, -2, 0}, "Area1", ""},
                       {1, 0, "AREA2", {0, -3, 0}, "Area2", ""},
                       {1, 0, "Pop1", {0, -4, 0}, "P1", ""},
                       {1, 0, "Pop2", {0, -5, 0}, "P2", ""}});
    io.AddLine({0, 1, 0}, {1, 0, 0});
}

std::vector<std::string> kinds(const cad::Block& b)
{
    std::vector<std::string> out;
    for (const auto& e : b.entities())
        out.push_back(e.EntityType());
    return out;
}

TEST(BlockSet, SixDefinitionsReadBackAfterSavingAndReopening)
{
    cadtest::Host host;
    host.doc.Layers().Add("sewer");
    // The active layer is set before the blocks are defined, so Endblock's entities land on
    // "sewer".
    host.doc.setActiveLayer(host.doc.Layers().Item("sewer"));
    defineBlockSet(host.doc);
    cad::Application other;
    cad::Document& back = cadtest::saveAndReopen(host.doc, other);

    std::vector<std::string> names;
    // Layout blocks are skipped, leaving the six definitions in creation order.
    for (const auto& b : back.Blocks().items())
        if (!b.IsLayout())
            names.push_back(b.Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"sheetBlock", "Endblock", "swd", "MHB", "SW", "IN-OUT"}));

    // Block lookup ignores case: "SHEETBLOCK" finds "sheetBlock" and "in-out" finds "IN-OUT".
    const auto sheet = back.Blocks().Item("SHEETBLOCK");
    EXPECT_EQ(kinds(sheet),
              (std::vector<std::string>{"LINE", "LINE", "ATTDEF", "ATTDEF", "ATTDEF"}));
    for (const auto& e : sheet.entities()) {
        EXPECT_EQ(e.Layer(), "sheet-index");
        EXPECT_EQ(e.Color(), cad::kColorByBlock);
    }
    const auto name = sheet.entities()[2];
    EXPECT_EQ(name.TagString(), "NAME");
    EXPECT_EQ(name.PromptString(), "SheetName");
    EXPECT_EQ(name.TextString(), "*A");
    EXPECT_DOUBLE_EQ(name.Height(), 20);
    EXPECT_EQ(name.InsertionPoint(), (Point{20, 20, 0}));
    EXPECT_EQ(sheet.entities()[3].Mode(), 1);
    EXPECT_TRUE(sheet.entities()[3].Invisible());

    // Entities without a layer of their own take the layer active when made.
    const auto end = back.Blocks().Item("Endblock");
    EXPECT_EQ(kinds(end), (std::vector<std::string>{"ATTDEF", "CIRCLE", "CIRCLE"}));
    EXPECT_EQ(end.entities()[0].Layer(), "sewer");
    EXPECT_DOUBLE_EQ(end.entities()[2].Radius(), 1.0);
    EXPECT_EQ(kinds(back.Blocks().Item("swd")), (std::vector<std::string>{"LINE", "LINE", "LINE"}));
    EXPECT_EQ(back.Blocks().Item("swd").entities()[1].StartPoint(), (Point{0, -1, 0}));

    std::vector<std::string> tags;
    for (const auto& e : back.Blocks().Item("in-out").entities())
        if (e.EntityType() == "ATTDEF")
            tags.push_back(e.TagString());
    EXPECT_EQ(tags,
              (std::vector<std::string>{"DIA", "SLOPE", "INV", "AREA1", "AREA2", "P1", "P2"}));
}

TEST(BlockSet, InsertedBlockCarriesAttributesFromItsDefinitionsInOrder)
{
    cadtest::Host host;
    defineBlockSet(host.doc);
    auto ms = host.doc.ModelSpace();
    // The reference takes the definition's spelling of the name; each attribute is scaled and
    // moved with it, so DIA at (0,2,0) times 2 plus (100,200,0) gives (100,204,0), and height 1
    // becomes 2.
    auto ref = ms.InsertBlock({100, 200, 0}, "in-out", 2, 2, 2, 0);
    EXPECT_EQ(ref.Name(), "IN-OUT");
    auto atts = ref.GetAttributes();
    ASSERT_EQ(atts.size(), 7U);
    EXPECT_EQ(atts[0].TagString(), "DIA");
    EXPECT_EQ(atts[0].TextString(), "");
    EXPECT_EQ(atts[0].InsertionPoint(), (Point{100, 204, 0}));
    EXPECT_DOUBLE_EQ(atts[0].Height(), 2);
    // Index 2 is INV; its new value must survive saving and reopening.
    atts[2].setTextString("101.25");

    auto end = ms.InsertBlock({5, 5, 0}, "Endblock", 1, 1, 1, 0);
    EXPECT_EQ(end.GetAttributes().at(0).TextString(), "End");
    EXPECT_TRUE(ms.InsertBlock({0, 0, 0}, "MHB", 1, 1, 1, 0).GetAttributes().empty());

    cad::Application other;
    auto& back = cadtest::saveAndReopen(host.doc, other);
    // Model space holds the three references in insert order.
    const auto refs = back.ModelSpace().entities();
    ASSERT_EQ(refs.size(), 3U);
    EXPECT_EQ(refs[0].GetAttributes().at(2).TagString(), "INV");
    EXPECT_EQ(refs[0].GetAttributes().at(2).TextString(), "101.25");
    EXPECT_EQ(refs[1].GetAttributes().at(0).TextString(), "End");
    EXPECT_FALSE(refs[2].HasAttributes());
}

// The attribute definitions of a block are read once and kept until the
// definition changes: a renamed definition, or one erased and another added
// (the count the same), must show in the next insert.
TEST(BlockSet, AnInsertTakesTheAttributesItsDefinitionHasNow)
{
    cadtest::Host host;
    auto def = host.doc.Blocks().Add(Point{}, "pipe");
    auto dia = def.AddAttribute(1, 0, "Dia", {0, 0, 0}, "DIA", "200");
    auto ms = host.doc.ModelSpace();
    const auto tagsOf = [&] {
        std::vector<std::string> tags;
        for (const auto& a : ms.InsertBlock({0, 0, 0}, "pipe", 1, 1, 1, 0).GetAttributes())
            tags.push_back(a.TagString());
        return tags;
    };
    EXPECT_EQ(tagsOf(), std::vector<std::string>{"DIA"});
    // Renaming a tag keeps the count of definitions, yet the next insert must use the new tag.
    dia.setTagString("D");
    EXPECT_EQ(tagsOf(), std::vector<std::string>{"D"});
    // Erasing one definition and adding another keeps the count at one, yet the next insert must
    // show SLOPE.
    dia.Erase();
    def.AddAttribute(1, 0, "Slope", {0, 1, 0}, "SLOPE", "");
    EXPECT_EQ(tagsOf(), std::vector<std::string>{"SLOPE"});
}

TEST(BlockSet, LookUpsAndDeletionFailWithTheHostNumbers)
{
    cadtest::Host host;
    defineBlockSet(host.doc);
    try {
        // Item on an unknown name fails with kBlockMissing, while InsertBlock on one fails with
        // kKeyNotFound.
        host.doc.Blocks().Item("Kadr");
        FAIL();
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kBlockMissing);
    }
    try {
        host.doc.ModelSpace().InsertBlock({0, 0, 0}, "North", 1, 1, 1, 0);
        FAIL();
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kKeyNotFound);
    }
    auto ref = host.doc.ModelSpace().InsertBlock({0, 0, 0}, "SW", 1, 1, 1, 0);
    try {
        // Delete fails while any reference remains; erasing the only one lets it succeed.
        host.doc.Blocks().Item("sw").Delete();
        FAIL();
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kBlockReferenced);
    }
    ref.Erase();
    host.doc.Blocks().Item("sw").Delete();
    EXPECT_FALSE(host.doc.Blocks().exists("SW"));
    // Adding an existing name gives the existing definition, name case kept.
    EXPECT_EQ(host.doc.Blocks().Add(Point{}, "MHB").Count(), 1);
    EXPECT_EQ(host.doc.Blocks().Item("mhb").Name(), "MHB");
}

} // namespace
