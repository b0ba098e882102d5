#include "model/panel.h"

namespace model {

namespace {
constexpr std::size_t kLogLimit = 1500; // characters the log is kept near
}

std::string appendLog(const std::string& log, const std::string& entry)
{
    std::string text = log;
    const std::size_t n = entry.size();
    if (n + text.size() > kLogLimit) {
        // 1-based position n + 100 is 0-based index n + 99.
        const std::size_t from = n + 99;
        const std::size_t crlf = from < text.size() ? text.find("\r\n", from) : std::string::npos;
        if (crlf != std::string::npos)
            text.erase(0, crlf + 2);
        else if (!text.empty())
            text.erase(0, 1);
    }
    text += "\r\n";
    text += entry;
    return text;
}

void LogMsg(Panel& panel, const std::string& entry)
{
    panel.setLogBox(appendLog(panel.LogBox(), entry));
}

} // namespace model
