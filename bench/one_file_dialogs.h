#pragma once

// Dialogs of a benchmark run: every file question, open or save, answered
// with one file; the last message box kept and the boxes counted; questions
// answered No, or Yes when asked to.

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
    void message(const std::string& text, const std::string&) override
    {
        shown = text;
        ++count;
    }
    bool yesNo(const std::string&, const std::string&) override { return answerYes; }
    bool okCancel(const std::string&, const std::string&) override { return answerYes; }
    std::string shown;
    std::size_t count = 0;
    bool answerYes = false;

private:
    std::string m_file;
};

} // namespace bench
