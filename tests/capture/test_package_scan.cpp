// The package scan (">>") through its button on writeback.dxf: the package
// filter lists "All" and each package the lines carry once, in the order
// of its first line.
#include "writeback_fixture.h"

namespace {

using writebacktest::WriteBack;
using writebacktest::WriteBackTest;
namespace wb = writebacktest;

// Gives the first names.size() fixture lines, taken in drawing order, a PACKAGE group. Item 1
// (code 1000) is the name and items 2 to 20 are the text "0". Five names therefore cover every
// line, so no line stops the scan.
void setPackages(WriteBack& w, const std::vector<std::string>& names)
{
    for (std::size_t k = 0; k < names.size(); ++k) {
        cad::XData g{cad::xText(1001, "PACKAGE"), cad::xText(1000, names[k])};
        // Pads the group with 19 filler items after the name.
        for (int item = 2; item <= 20; ++item)
            g.push_back(cad::xText(1000, "0"));
        w.line(wb::kLines[k]).SetXData(g);
    }
}

// The expected list is "All", then each distinct name in the order of its first line. In case one,
// B, A, B, C, A gives All, B, A, C. In case two, a line named "All" adds no entry, and "Zone1" and
// "ZONE1" both appear.
TEST(PackageScan, listsAllAndEachPackageOnceInTheOrderOfItsFirstLine)
{
    struct Case {
        const char* what;
        std::vector<std::string> packages; // of the five lines in drawing order
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases{
        {"packages B, A, B, C", {"B", "A", "B", "C", "A"}, {"All", "B", "A", "C"}},
        {"no own entry for All; letter case counts; 0 is a name",
         {"0", "All", "Zone1", "ZONE1", "Zone1"},
         {"All", "0", "Zone1", "ZONE1"}},
    };
    for (const Case& c : cases) {
        WriteBack w;
        setPackages(w, c.packages);
        // Seeds a stale list and chooses its second entry, so the checks show the scan rebuilding
        // the list and resetting the choice to 0.
        w.d.panel.setEntries("Combo2", {"All", "Old"});
        w.d.panel.choose("Combo2", 1);
        // A second click must give the same list, not the first list with entries appended.
        for (int run = 0; run < 2; ++run) {
            w.click("Command28");
            EXPECT_EQ(w.d.panel.entries("Combo2"), c.entries) << c.what;
            EXPECT_EQ(w.d.panel.chosen("Combo2"), 0) << c.what;
            EXPECT_EQ(w.d.panel.text("Combo2"), "All") << c.what;
            EXPECT_TRUE(w.d.panel.enabled("Combo2")) << c.what;
        }
        EXPECT_EQ(w.d.panel.StatusPane(), " Scan Package") << c.what;
        EXPECT_TRUE(w.d.dialogs.messages.empty()) << c.what;
        EXPECT_TRUE(w.log().empty()) << c.what;
    }
}

TEST_F(WriteBackTest, packageScanStopsAtALineWithoutPackageAndKeepsWhatItFound)
{
    click("Command28"); // the fifth line carries no PACKAGE group
    EXPECT_EQ(d.dialogs.messages,
              std::vector<std::string>{"Package scan stopped: a sewer line has no PACKAGE data"});
    EXPECT_EQ(log(), std::vector<std::string>{"sewer line 5 (MH-A3 - MH-A2) at 30.00,0.00"});
    EXPECT_EQ(d.panel.entries("Combo2"), (std::vector<std::string>{"All", "B", "A", "C"}));
    EXPECT_FALSE(d.panel.enabled("Combo2")) << "as \"Start\" left it";
}

TEST_F(WriteBackTest, packageScanStoppedByEscKeepsTheListEmptyAndDisabled)
{
    // Esc at the first read ends the scan before any line is taken: the list stays at "All" alone
    // and the status returns to "Ready".
    d.keyboard.escAtRead = 1;
    click("Command28");
    EXPECT_EQ(d.panel.entries("Combo2"), std::vector<std::string>{"All"});
    EXPECT_FALSE(d.panel.enabled("Combo2"));
    EXPECT_EQ(d.panel.StatusPane(), "Ready");
    EXPECT_EQ(d.panel.PLabel(), "");
    EXPECT_TRUE(log().empty());
}

} // namespace
