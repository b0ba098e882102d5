// The project carriers (eleven "Diameter" circles and the settings TEXT with
// its extended-data groups) written and read through the API.
#include "cad_test_util.h"

#include "platform/cad/database.h"
#include "platform/cad/errors.h"
#include "support/cad_error.h"

#include <gtest/gtest.h>

namespace {

using cad::Point;
using cad::XData;
using cad::XItem;
using cad::xReal;
using cad::xText;

XData diameterGroup(double d)
{
    return {xText(1001, "Diameter"), xReal(1040, 10 * d), xReal(1040, d <= 40 ? 0.004 : 0.002),
            xReal(1040, 3),          xReal(1040, 0.7),    xReal(1040, 0.013),
            xReal(1040, 0),          xReal(1040, 0),      xReal(1040, 0),
            xReal(1040, 2),          xReal(1040, 1)};
}

XData titleGroup()
{
    // Items 4 to 6 are text items handed numbers.
    return {xText(1001, "Title"),  xText(1000, ""),       xText(1000, ""),       xText(1000, ""),
            cad::XItem{1000, 0.0}, cad::XItem{1000, 0.0}, cad::XItem{1000, 1.0}, xReal(1040, 0),
            xReal(1040, 0),        xReal(1040, 0),        xReal(1040, 0.5),      xReal(1040, 4),
            xReal(1040, 1)};
}

void makeCarriers(cad::Document& doc, const Point& p0)
{
    doc.Layers().Add("KULDO");
    auto ms = doc.ModelSpace();
    for (double d : {20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100}) {
        auto c = ms.AddCircle(p0, d / 2);
        c.setLayer("KULDO");
        c.SetXData(diameterGroup(d));
    }
    auto t = ms.AddText("KULDO", p0, 100);
    t.setLayer("KULDO");
    t.setAlignment(static_cast<int>(cad::TextAlign::Middle));
    t.setTextAlignmentPoint(p0);
    XData criteria{xText(1001, "Criteria")};
    for (int k = 1; k <= 12; ++k)
        criteria.push_back(k == 11 ? xText(1000, "N") : xReal(1040, k == 3 || k == 4 ? 100 : 0));
    t.SetXData(criteria);
    t.SetXData(titleGroup());
}

TEST(Carriers, CirclesAndSettingsTextReadBackWithTheirGroups)
{
    cadtest::Host host;
    const Point p0{1400, 550, 0};
    makeCarriers(host.doc, p0);
    cad::Application other;
    auto& back = cadtest::saveAndReopen(host.doc, other);
    const auto all = back.ModelSpace().entities();
    ASSERT_EQ(all.size(), 12U);
    EXPECT_EQ(all[0].EntityName(), "AcDbCircle");
    EXPECT_EQ(all[0].Layer(), "KULDO");
    EXPECT_EQ(all[0].Center(), p0);
    const auto dia = all[10].GetXData("DIAMETER");
    ASSERT_TRUE(dia.has_value());
    ASSERT_EQ(dia->size(), 11U);
    EXPECT_EQ((*dia)[0].code, 1001);
    EXPECT_EQ((*dia)[0].text(), "Diameter");
    EXPECT_EQ((*dia)[1].code, 1040);
    EXPECT_DOUBLE_EQ((*dia)[1].number(), 1000);
    EXPECT_DOUBLE_EQ((*dia)[2].number(), 0.002);
    EXPECT_DOUBLE_EQ((*all[0].GetXData("Diameter"))[2].number(), 0.004);

    const auto text = all[11];
    EXPECT_EQ(text.EntityName(), "AcDbText");
    EXPECT_EQ(text.TextString(), "KULDO");
    EXPECT_EQ(text.Alignment(), 4);
    EXPECT_EQ(text.TextAlignmentPoint(), p0);
    EXPECT_DOUBLE_EQ(text.Height(), 100);
    const auto title = text.GetXData("title");
    ASSERT_TRUE(title.has_value());
    ASSERT_EQ(title->size(), 13U);
    EXPECT_EQ((*title)[4].code, 1000);
    EXPECT_EQ((*title)[4].text(), "0");
    EXPECT_EQ((*title)[6].text(), "1");
    EXPECT_EQ((*title)[10].number(), 0.5);
    const auto criteria = text.GetXData("Criteria");
    ASSERT_TRUE(criteria.has_value());
    EXPECT_EQ((*criteria)[11].text(), "N");
    EXPECT_FALSE(text.GetXData("Sheetindex").has_value());
    // Both groups in the order written.
    const auto every = text.GetXData("");
    ASSERT_TRUE(every.has_value());
    EXPECT_EQ(every->size(), 26U);
}

TEST(Carriers, SetXDataReplacesOnlyThatApplicationsGroupWhateverItsCase)
{
    cadtest::Host host;
    auto line = host.doc.ModelSpace().AddLine({0, 0, 0}, {10, 0, 0});
    line.SetXData({xText(1001, "SEWER"), xText(1000, "* 7"), cad::XItem{1000, 0.0}});
    line.SetXData({xText(1001, "MAA"), xReal(1040, 7)});
    line.SetXData({xText(1001, "sewer"), xText(1000, "MH1"), xText(1000, "MH2")});
    const auto sewer = line.GetXData("Sewer");
    ASSERT_TRUE(sewer.has_value());
    ASSERT_EQ(sewer->size(), 3U);
    EXPECT_EQ((*sewer)[0].text(), "SEWER"); // the registered name stays
    EXPECT_EQ((*sewer)[1].text(), "MH1");
    EXPECT_EQ(line.GetXData("maa")->at(1).number(), 7);
    EXPECT_EQ(line.GetXData("")->size(), 5U);
    // The test for a group goes by the application names alone: "MH1" is a
    // value, "SEW" no application of the line.
    for (const char* app : {"SEWER", "sewer", "Maa", ""})
        EXPECT_TRUE(line.hasXData(app)) << app;
    for (const char* app : {"MH1", "SEW", "PACKAGE"})
        EXPECT_FALSE(line.hasXData(app)) << app;
    EXPECT_FALSE(host.doc.ModelSpace().AddLine({0, 0, 0}, {1, 0, 0}).hasXData(""));
    // Extended data from other programs: integer codes kept with their codes.
    line.SetXData({xText(1001, "OTHER"), cad::XItem{1070, 12}, cad::XItem{1071, 70000},
                   cad::XItem{1010, Point{1, 2, 3}}, xText(1002, "{"), xText(1000, "x"),
                   xText(1002, "}")});
    cad::Application other;
    auto& back = cadtest::saveAndReopen(host.doc, other);
    const auto o = back.ModelSpace().entities()[0].GetXData("other");
    EXPECT_TRUE(back.ModelSpace().entities()[0].hasXData("Other"));
    EXPECT_FALSE(back.ModelSpace().entities()[0].hasXData("x"));
    ASSERT_TRUE(o.has_value());
    ASSERT_EQ(o->size(), 7U);
    EXPECT_EQ((*o)[1].code, 1070);
    EXPECT_EQ((*o)[1].number(), 12);
    EXPECT_EQ((*o)[2].number(), 70000);
    EXPECT_EQ(std::get<Point>((*o)[3].value), (Point{1, 2, 3}));
    EXPECT_EQ((*o)[4].text(), "{");
}

TEST(Carriers, ExtendedDataPastTheFileLimitsIsRefused)
{
    cadtest::Host host;
    auto line = host.doc.ModelSpace().AddLine({0, 0, 0}, {10, 0, 0});
    const std::vector<XData> bad{
        {xText(1001, "SEWER"), xText(1000, std::string(256, 'x'))},
        {xText(1001, "SEWER"), xText(1002, "{")},
        {xText(1001, "SEWER"), xText(1002, "}")},
        {xText(1000, "no name first")},
        {xText(1001, "SEWER"), xText(1040, "abc")},
    };
    for (const auto& items : bad) {
        try {
            line.SetXData(items);
            ADD_FAILURE() << "accepted " << items.back().text();
        } catch (const cad::Error& e) {
            EXPECT_TRUE(e.number() == cad::kInvalidArgument || e.number() == cad::kTypeMismatch);
        }
    }
    EXPECT_FALSE(line.GetXData("SEWER").has_value());
    // 255 characters are fine; a number text given for a real is read as a number.
    line.SetXData({xText(1001, "SEWER"), xText(1000, std::string(255, 'y')), xText(1040, "2.5")});
    EXPECT_EQ(line.GetXData("SEWER")->at(2).number(), 2.5);
    // A longer text is cut to what an item holds before it is written, whole
    // characters of two bytes included.
    for (const std::string unit : {"x", "\xC3\xA9"}) {
        std::string text;
        for (int k = 0; k < 300; ++k)
            text += unit;
        const std::string fitted = cad::fitXText(text);
        EXPECT_EQ(fitted.size(), 255 * unit.size()) << unit;
        line.SetXData({xText(1001, "SEWER"), xText(1000, fitted)});
        EXPECT_EQ(line.GetXData("SEWER")->at(1).text(), fitted) << unit;
    }
}

// The 16 KB of an entity's extended data count each number as it is
// written: a group of many short numbers just under the limit is kept, one
// item more is refused.
TEST(Carriers, ExtendedDataOfManyNumbersIsRefusedJustPastSixteenKilobytesAsWritten)
{
    struct Case {
        const char* what;
        XItem item;
        std::size_t fitting; // items after "SEWER" (8 bytes) within 16,383 bytes
    };
    const std::vector<Case> cases = {
        {"reals written 1.5, 6 bytes", cad::xReal(1040, 1.5), 2729},
        {"integers written 7, 4 bytes", XItem{1070, std::int32_t{7}}, 4093},
        {"points, 26 bytes", XItem{1010, Point{1, 2, 3}}, 629},
    };
    cadtest::Host host;
    auto line = host.doc.ModelSpace().AddLine({0, 0, 0}, {10, 0, 0});
    for (const Case& c : cases) {
        XData items{xText(1001, "SEWER")};
        items.insert(items.end(), c.fitting, c.item);
        line.SetXData(items);
        EXPECT_EQ(line.GetXData("SEWER")->size(), c.fitting + 1) << c.what;
        items.push_back(c.item);
        EXPECT_EQ(testsupport::errorOf([&] { line.SetXData(items); }), cad::kInvalidArgument)
            << c.what;
        EXPECT_EQ(line.GetXData("SEWER")->size(), c.fitting + 1) << c.what;
    }
}

// Each item as "code:text", to compare groups.
std::vector<std::string> itemTexts(const std::optional<XData>& items)
{
    std::vector<std::string> out;
    for (const cad::XItem& it : items.value_or(XData{}))
        out.push_back(std::to_string(it.code) + ":" + it.text());
    return out;
}

// A line's extended data copied to a line just made, to a line read from a
// file (its group of the same application replaced in place, its other
// group kept) and to a line of another drawing; saved and read back alike.
TEST(Carriers, CopiedExtendedDataIsEveryGroupOfTheSource)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    auto source = ms.AddLine({0, 0, 0}, {10, 0, 0});
    source.SetXData({xText(1001, "SEWER"), xText(1000, "MH1"), xReal(1040, 0.25),
                     cad::XItem{1070, 12}});
    source.SetXData({xText(1001, "OTHER"), cad::XItem{1010, Point{1, 2, 3}}, xText(1002, "{"),
                     xText(1000, "x"), xText(1002, "}")});
    auto target = ms.AddLine({0, 5, 0}, {10, 5, 0});
    target.SetXData({xText(1001, "sewer"), xText(1000, "old"), xText(1000, "older")});
    target.SetXData({xText(1001, "KEEP"), xReal(1040, 7)});
    (void)ms.AddLine({0, 9, 0}, {10, 9, 0});
    cad::Application other;
    cad::Document& read = cadtest::saveAndReopen(host.doc, other);
    const auto lines = read.ModelSpace().entities();
    const cad::Entity& from = lines[0];
    const std::vector<std::string> all = itemTexts(from.GetXData(""));
    ASSERT_EQ(all.size(), 9U);

    cad::Entity made = read.ModelSpace().AddLine({0, 20, 0}, {5, 20, 0});
    made.copyXDataFrom(from);
    cad::Entity kept = lines[1];
    kept.copyXDataFrom(from);
    cad::Entity bare = lines[2];
    bare.copyXDataFrom(made);
    cad::Application third;
    cad::Entity far = third.Documents().Add().ModelSpace().AddLine({0, 0, 0}, {1, 0, 0});
    far.copyXDataFrom(from);
    const std::vector<std::string> sewer(all.begin(), all.begin() + 4);
    const std::vector<std::string> others(all.begin() + 4, all.end());
    std::vector<std::string> merged = sewer;
    merged.insert(merged.end(), {"1001:KEEP", "1040:7"});
    merged.insert(merged.end(), others.begin(), others.end());
    EXPECT_EQ(itemTexts(made.GetXData("")), all);
    EXPECT_EQ(itemTexts(bare.GetXData("")), all);
    EXPECT_EQ(itemTexts(far.GetXData("")), all);
    EXPECT_EQ(itemTexts(kept.GetXData("")), merged);
    made.copyXDataFrom(made);
    EXPECT_EQ(itemTexts(made.GetXData("")), all);

    cad::Application fourth;
    const auto back = cadtest::saveAndReopen(read, fourth, "copied.dxf").ModelSpace().entities();
    ASSERT_EQ(back.size(), 4U);
    EXPECT_EQ(itemTexts(back[1].GetXData("")), merged);
    EXPECT_EQ(itemTexts(back[2].GetXData("")), all);
    EXPECT_EQ(itemTexts(back[3].GetXData("")), all);
}

// Copied back and forth, between lines just made and between lines read
// from a file, the texts a copy replaces are given back for the next: the
// drawing's store of texts does not grow.
TEST(Carriers, ExtendedDataCopiedAgainAndAgainTakesNoNewRoom)
{
    cadtest::Host host;
    auto ms = host.doc.ModelSpace();
    XData group{xText(1001, "SEWER")};
    for (int k = 0; k < 40; ++k)
        group.push_back(xText(1000, "a value of line data " + std::to_string(k)));
    ms.AddLine({0, 0, 0}, {10, 0, 0}).SetXData(group);
    (void)ms.AddLine({0, 5, 0}, {10, 5, 0});
    cad::Application other;
    cad::Document& read = cadtest::saveAndReopen(host.doc, other);
    auto lines = read.ModelSpace().entities();
    lines.push_back(read.ModelSpace().AddLine({0, 0, 0}, {1, 0, 0}));
    lines.push_back(read.ModelSpace().AddLine({0, 1, 0}, {1, 0, 0}));
    for (std::size_t k = 1; k < lines.size(); ++k)
        lines[k].copyXDataFrom(lines[k - 1]);
    const std::size_t blocks = read.db().pool.blocks();
    for (int run = 0; run < 20000; ++run)
        for (std::size_t k = 0; k < lines.size(); ++k)
            lines[k].copyXDataFrom(lines[(k + 1) % lines.size()]);
    EXPECT_EQ(read.db().pool.blocks(), blocks);
    for (const cad::Entity& line : lines)
        EXPECT_EQ(itemTexts(line.GetXData("")), itemTexts(group));
}

// Data written again as it stands changes nothing: a line read keeps the
// bytes it was read with and the drawing is not modified; a line just made
// keeps its place.
TEST(Carriers, ExtendedDataWrittenAgainUnchangedLeavesTheLineAsItWas)
{
    cadtest::Host host;
    const XData group{xText(1001, "MAA"), xText(1000, "L1"), xReal(1040, 7), xReal(1040, 0.25),
                      cad::XItem{1070, 3}, cad::XItem{1010, Point{1, 2, 3}}};
    host.doc.ModelSpace().AddLine({0, 0, 0}, {10, 0, 0}).SetXData(group);
    cad::Application other;
    cad::Document& read = cadtest::saveAndReopen(host.doc, other);
    cad::Entity line = read.ModelSpace().entities()[0];
    cad::Entity made = read.ModelSpace().AddLine({0, 5, 0}, {1, 5, 0});
    made.SetXData(group);
    const cad::Database& db = read.db();
    read.db().modified = false;
    const cad::Rec was = db.recs[made.id()];
    line.SetXData(*line.GetXData("MAA"));
    made.SetXData(group);
    EXPECT_EQ(db.recs[line.id()].tagsIn, cad::TagsIn::File);
    EXPECT_EQ(db.recs[made.id()].first, was.first);
    EXPECT_FALSE(db.modified);
    // A value changed is written.
    XData changed = group;
    changed[2] = xReal(1040, 8);
    line.SetXData(changed);
    EXPECT_TRUE(db.modified);
    EXPECT_EQ(line.GetXData("MAA")->at(2).number(), 8);
}

} // namespace
