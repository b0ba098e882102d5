// Message boxes, Yes/No and OK/Cancel questions as the commands ask them. The Qt
// implementation shows real boxes (title "KULDO" unless told otherwise); the
// scripted one in the tests records the texts and answers from a script.
// The file questions choose a file to open or to save.
#pragma once

#include <string>

namespace ui {

inline constexpr const char* kTitle = "KULDO";

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A file to open (it must exist) or to save (it may be new; a file
    // chosen that exists is not questioned: the command that replaces it
    // asks itself). `filter` in the form "Workbooks (*.xlsx)"; the dialog
    // starts on `start` (a file or a folder; empty: the working folder). The
    // path chosen, empty when the user cancels.
    virtual std::string openFile(const std::string& title, const std::string& filter,
                                 const std::string& start) = 0;
    virtual std::string saveFile(const std::string& title, const std::string& filter,
                                 const std::string& start) = 0;
    // A message with the OK button.
    virtual void message(const std::string& text, const std::string& title = kTitle) = 0;
    // A Yes/No question with No preselected; true for Yes.
    virtual bool yesNo(const std::string& text, const std::string& title = kTitle) = 0;
    // A question with OK and Cancel, OK preselected; true for OK.
    virtual bool okCancel(const std::string& text, const std::string& title = kTitle) = 0;
};

// Answers without asking: messages are dropped, questions get No or Cancel. The state of
// a program without windows.
class SilentDialogs : public Dialogs {
public:
    // File questions are cancelled.
    std::string openFile(const std::string&, const std::string&, const std::string&) override
    {
        return {};
    }
    std::string saveFile(const std::string&, const std::string&, const std::string&) override
    {
        return {};
    }
    void message(const std::string&, const std::string&) override {}
    bool yesNo(const std::string&, const std::string&) override { return false; }
    bool okCancel(const std::string&, const std::string&) override { return false; }
};

} // namespace ui
