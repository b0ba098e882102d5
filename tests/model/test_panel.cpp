#include "model/panel.h"

#include <gtest/gtest.h>

#include <string>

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
        {l1450, 60, l1450.substr(171)},                        // cut after the CR LF at 170
        {std::string(), 1500, std::string()},                  // exactly 1500: nothing cut
        {l300, 1300, l300.substr(1)},                          // no CR LF far enough: one char
    };
    for (const auto& c : cases) {
        const std::string entry(c.entry, 'e');
        EXPECT_EQ(model::appendLog(c.log, entry), c.kept + "\r\n" + entry);
    }
}

} // namespace
