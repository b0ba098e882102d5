#include "model/panel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A log of `length` characters with CR LF pairs starting at the given 1-based
// positions.
std::string logWithBreaks(std::size_t length, std::initializer_list<std::size_t> breaks)
{
    std::string log(length, 'x');
    for (std::size_t p : breaks)
        log.replace(p - 1, 2, "\r\n");
    return log;
}

TEST(LogMsg, appendsEachEntryOnItsOwnLine)
{
    model::PlainPanel panel;
    model::LogMsg(panel, "Start...");
    model::LogMsg(panel, "");
    EXPECT_EQ(panel.LogBox(), "\r\nStart...\r\n");
}

TEST(LogMsg, keepsTheLogNear1500Characters)
{
    struct Case {
        std::string log;
        std::size_t entry;
        std::string kept; // old log text kept before the new entry
    };
    const std::string l1450 = logWithBreaks(1450, {120, 170, 400});
    const std::string l300 = logWithBreaks(300, {10});
    const Case cases[] = {
        {std::string(1400, 'x'), 50, std::string(1400, 'x')}, // 1450: nothing cut
        {l1450, 60, l1450.substr(171)},                       // cut after the CR LF at 170
        {std::string(), 1500, std::string()},                 // exactly 1500: nothing cut
        {l300, 1300, l300.substr(1)},                         // no CR LF far enough: one char
    };
    for (const auto& c : cases) {
        const std::string entry(c.entry, 'e');
        EXPECT_EQ(model::appendLog(c.log, entry), c.kept + "\r\n" + entry);
    }
}

// The log kept about 1,500 characters: of a command naming 85 lines only the
// last ten or so could be read once it ended. What the running command logs
// is now kept whole until the next command starts; before it the log still
// keeps near 1,500 characters.
TEST(LogMsg, keepsTheWholeOutputOfTheLastCommand)
{
    model::PlainPanel panel;
    const auto finding = [](int k) {
        return "Line " + std::to_string(k) + " (Lat1, M" + std::to_string(k)
               + "): population 120 and design flow 0 (LPCD2 = 0, Project, Criteria tab)";
    };
    for (int k = 0; k < 40; ++k)
        model::LogMsg(panel, "earlier " + std::to_string(k) + std::string(50, '.'));
    panel.commandStarts();
    for (int k = 1; k <= 85; ++k)
        model::LogMsg(panel, finding(k));
    model::LogMsg(panel, "85 lines outside the criteria");
    panel.commandEnds();
    const std::string& log = panel.LogBox();
    for (int k = 1; k <= 85; ++k)
        EXPECT_NE(log.find("\r\n" + finding(k) + "\r\n"), std::string::npos) << k;
    EXPECT_NE(log.find("earlier 39"), std::string::npos) << "what came before, as far as it fits";
    EXPECT_EQ(log.find("earlier 0."), std::string::npos);

    // The next command: of the earlier output near 1,500 characters stay.
    panel.commandStarts();
    model::LogMsg(panel, "Solve");
    EXPECT_LT(panel.LogBox().size(), 1700U);
    EXPECT_NE(panel.LogBox().find("85 lines outside the criteria\r\nSolve"), std::string::npos);
    // A command run inside it keeps the outer command's start.
    panel.commandStarts();
    for (int k = 1; k <= 85; ++k)
        model::LogMsg(panel, finding(k));
    panel.commandEnds();
    panel.commandEnds();
    EXPECT_NE(panel.LogBox().find("\r\nSolve\r\n"), std::string::npos);
}

TEST(PlainPanel, listsRunTheirChoiceHandlingWhenTheChosenEntryChanges)
{
    model::PlainPanel panel;
    std::vector<std::string> raised;
    panel.setChoiceHook([&](const std::string& list) { raised.push_back(list); });
    panel.setEntries("Combo1", {"Low+", "Low", "Medume"});
    EXPECT_EQ(panel.chosen("Combo1"), -1);
    panel.choose("Combo1", -1);
    panel.choose("Combo1", 2);
    panel.choose("Combo1", 2);
    EXPECT_EQ(panel.text("Combo1"), "Medume");
    EXPECT_EQ(raised, std::vector<std::string>{"Combo1"});
    EXPECT_THROW(panel.choose("Combo1", 3), std::out_of_range);
    EXPECT_THROW(panel.choose("Combo1", -2), std::out_of_range);
    EXPECT_THROW(panel.choose("Combo4", 0), std::out_of_range); // an empty list
    EXPECT_EQ(panel.chosen("Combo1"), 2);
    panel.setEntries("Combo1", {"A"});
    EXPECT_EQ(panel.chosen("Combo1"), -1);
    EXPECT_EQ(panel.text("Combo1"), "");
}

TEST(PlainPanel, keepsTheStateOfEachControl)
{
    model::PlainPanel panel;
    EXPECT_TRUE(panel.enabled("Command12"));
    EXPECT_TRUE(panel.visible("Text2"));
    EXPECT_FALSE(panel.checked("Check3"));
    panel.setEnabled("Command12", false);
    panel.setVisible("Text2", false);
    panel.setChecked("Check3", true);
    panel.setValBox("35");
    panel.setLayCombo("SEWER-2");
    panel.setFocus("Command10");
    panel.setFrameVisible(20, true);
    panel.setFrameVisible(21, true);
    panel.setPBar(140);
    EXPECT_FALSE(panel.enabled("Command12"));
    EXPECT_FALSE(panel.visible("Text2"));
    EXPECT_TRUE(panel.checked("Check3"));
    EXPECT_EQ(panel.ValBox(), "35");
    EXPECT_EQ(panel.LayCombo(), "SEWER-2");
    EXPECT_EQ(panel.focused(), "Command10");
    EXPECT_TRUE(panel.frameVisible(20));
    EXPECT_FALSE(panel.frameVisible(21));
    EXPECT_EQ(panel.PBar(), 100);
}

} // namespace
