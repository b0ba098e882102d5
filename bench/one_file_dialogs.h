#pragma once

// Dialogs of a benchmark run: every file question, open or save, answered
// with one file; the last message box kept.

#include "platform/ui/dialogs.h"

#include <string>
#include <utility>

namespace bench {

class OneFileDialogs : public ui::SilentDialogs {
public:
    explicit OneFileDialogs(std::string file) : m_file(std::move(file)) {}
    std::string openFile(const std::string&, const std::string&, const std::string&) override
    {
        return m_file;
    }
    std::string saveFile(const std::string&, const std::string&, const std::string&) override
    {
        return m_file;
    }
    void message(const std::string& text, const std::string&) override { shown = text; }
    std::string shown;

private:
    std::string m_file;
};

} // namespace bench
