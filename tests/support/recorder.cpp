/*
 * Splits the recorder panel's log text into entries at CR LF; logOfRun filters the entries that
 * logLines yields.
 */
#include "support/recorder.h"

namespace testsupport {

std::vector<std::string> RecorderPanel::logOfRun() const
{
    std::vector<std::string> lines = logLines();
    // rfind from position 0 matches only at the start, so only entries that begin with the
    // drawing's name are dropped.
    std::erase_if(lines, [](const std::string& e) { return e.rfind("Active Document =", 0) == 0; });
    return lines;
}

std::vector<std::string> RecorderPanel::logLines() const
{
    std::vector<std::string> lines;
    const std::string& log = LogBox();
    std::size_t pos = 0;
    // The "<=" lets the text after the last CR LF, even when empty, be read once.
    while (pos <= log.size()) {
        const std::size_t next = log.find("\r\n", pos);
        const std::string line =
            log.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        // Only an empty line at position 0 is skipped: "\r\na\r\n" gives "a" then "", and an empty
        // log gives none.
        if (pos > 0 || !line.empty())
            lines.push_back(line);
        if (next == std::string::npos)
            break;
        pos = next + 2;
    }
    return lines;
}

} // namespace testsupport
