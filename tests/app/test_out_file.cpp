// "Out To file" as the user runs it: on a drawing opened in the host, after
// "Start" and "Get Data" of its package, the listing beside the drawing; a
// drawing name without an extension; a drawing without its date stamp; a
// drawing never saved.
#include "model/cfg_file.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testsupport::Program;

// The drawing net1.dxf (tests/fixtures/make_listing_dxf.py) copied into the
// test's folder as `name`, with a settings file of its own there: the
// default views, T5 showing codes 1, 12, 26, 60 (no listing column), -31 and
// 43; "5 Line-Divider" on and 5 lines per page.
struct Listing : Program {
    fs::path dir = testsupport::scratchDir();
    fs::path drawing;

    explicit Listing(const std::string& name = "net1.dxf") : drawing(dir / name)
    {
        fs::copy_file(testsupport::fixture("net1.dxf"), drawing);
        const fs::path cfg = testsupport::settingsCopy(dir);
        std::array<model::ColView, model::kColViews> views{};
        EXPECT_TRUE(model::readColViews(cfg.string(), views).ok());
        views[0].T1 = 1;
        views[0].T2 = 5;
        const std::int16_t t5[] = {1, 12, 26, 60, -31, 43, 0, 0, 0};
        for (std::size_t k = 0; k < std::size(t5); ++k)
            views[k + 1].T5 = t5[k];
        EXPECT_TRUE(model::writeColViews(cfg.string(), views).ok());
        st.run.CfgFile = cfg.string();
    }

    void startAndGetData()
    {
        host.Documents().Open(drawing);
        click("Command10");
        panel.setEntries("Combo2", {"All", "1"}); // as " Scan Package" fills it
        panel.choose("Combo2", 1);
        click("Command16");
        ASSERT_TRUE(logged("Get data..."));
    }
};

TEST(OutToFile, writesTheListingOfTheFiveViewsBesideTheDrawing)
{
    Listing p;
    p.startAndGetData();
    p.click("Command25");
    EXPECT_TRUE(p.dialogs.messages.empty());
    const auto log = p.panel.logLines();
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[log.size() - 2], "Set outdata to file net1.prn");
    EXPECT_EQ(log.back(), "Out to file...");
    EXPECT_EQ(p.panel.PBar(), 0);
    // Reviewed by hand: laterals A (lines 4, 5) then B (1, 2, 3), numbered 1
    // to 5; the page headers' zones; titles and cells cut to their columns.
    EXPECT_EQ(testsupport::readFile(p.dir / "net1.prn"),
              testsupport::readFile(testsupport::fixture("net1.prn")));
}

// A settings file cut short in its view records, holding a view code that
// is no number, or a folder in place of the file: the listing names the file
// (and the record, or the cause) in the log and prints the default views
// there. Before, missing records were read as empty views and the listing had
// its "No." column only, and a folder stopped it with an internal error.
TEST(OutToFile, viewRecordsThatAreNotUsableAreNamedAndTheDefaultViewsPrinted)
{
    const float nan = std::nanf("");
    struct Case {
        std::function<void(const std::string& cfg)> damage;
        std::string logged; // after the file's name
    };
    const Case cases[] = {
        {[](const std::string& cfg) {
             std::string bytes = testsupport::readFile(cfg);
             bytes.resize(39 * 128 + 10);
             std::ofstream(cfg, std::ios::binary | std::ios::trunc) << bytes;
         },
         ", records 40 to 60: cut short: the file ends at byte 5002"},
        {[nan](const std::string& cfg) {
             std::string bytes = testsupport::readFile(cfg);
             std::memcpy(bytes.data() + 40 * 128 + 6, &nan, 4); // T4 of view position 1
             std::ofstream(cfg, std::ios::binary | std::ios::trunc) << bytes;
         },
         ", record 41: T4 is not a finite number"},
        {[](const std::string& cfg) {
             fs::remove(cfg);
             fs::create_directory(cfg);
         },
         ": Is a directory"},
    };
    for (const Case& c : cases) {
        Listing p;
        c.damage(p.st.run.CfgFile);
        p.startAndGetData();
        const std::size_t shown = p.dialogs.messages.size(); // "Start" tells of a folder
        p.click("Command25");
        EXPECT_EQ(p.dialogs.messages.size(), shown);
        const std::string named = c.logged.starts_with(":") ? "Cannot read " : "Settings file ";
        EXPECT_TRUE(p.logged(named + p.st.run.CfgFile + c.logged + "; the defaults are used"))
            << p.panel.LogBox();
        std::istringstream listing(testsupport::readFile(p.dir / "net1.prn"));
        int headers = 0;
        for (std::string line; std::getline(listing, line);)
            headers += line.rfind("No.   Manhole  ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(headers, 5) << "every view begins with the manhole column";
    }
}

// A drawing named without an extension wrote its listing as "prn".
TEST(OutToFile, aDrawingNameWithoutAnExtensionGivesTheListingItsWholeName)
{
    Listing p("plan");
    p.startAndGetData();
    p.click("Command25");
    EXPECT_TRUE(p.logged("Set outdata to file plan.prn"));
    const std::string file = testsupport::readFile(p.dir / "plan.prn");
    EXPECT_NE(file.find("\r\nOutput File: plan.prn" + std::string(7, ' ') + "     Page  1 \r\n"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(p.dir / "prn"));
}

TEST(OutToFile, aDrawingWithoutItsDateStampKeepsTheEarlierListing)
{
    Listing p;
    cad::Document& doc = p.host.Documents().Add();
    doc.SaveAs(p.drawing); // a new drawing: no "Lastdate"
    p.st.cad.acad = &p.host;
    p.st.cad.doc = &doc;
    const fs::path earlier = p.dir / "net1.prn";
    std::ofstream(earlier, std::ios::binary) << "earlier listing\r\n";
    p.click("Command25");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"Key not found: Lastdate"});
    EXPECT_EQ(p.panel.PBar(), 0);
    EXPECT_EQ(p.panel.logLines().back(), "Set outdata to file net1.prn");
    EXPECT_EQ(testsupport::readFile(earlier), "earlier listing\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(p.dir), fs::directory_iterator()), 3)
        << "the drawing, the settings file and the earlier listing";
}

TEST(OutToFile, aDrawingNeverSavedHasNoFolderForTheListing)
{
    // A drawing without a folder gets no listing anywhere else (the current
    // or the root folder): the user is told to save it first.
    testsupport::Program p;
    cad::Document& doc = p.host.Documents().Add();
    doc.Dictionaries()
        .Add("Lastdate")
        .AddXRecord("projecttag")
        .SetXRecordData({cad::xText(2, "05.01.2026 10:30")});
    p.st.cad.acad = &p.host;
    p.st.cad.doc = &doc;
    p.click("Command25");
    EXPECT_EQ(p.dialogs.messages,
              std::vector<std::string>{
                  "The drawing has not been saved yet: save it, then write the report again"});
    EXPECT_FALSE(p.logged("Out to file..."));
}

} // namespace
