// Message boxes, Yes/No and OK/Cancel questions as the commands ask them. The Qt
// implementation shows real boxes (title "KULDO" unless told otherwise); the
// scripted one in the tests records the texts and answers from a script.
#pragma once

#include <string>

namespace ui {

inline constexpr const char* kTitle = "KULDO";

class Dialogs {
public:
    virtual ~Dialogs() = default;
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
    void message(const std::string&, const std::string&) override {}
    bool yesNo(const std::string&, const std::string&) override { return false; }
    bool okCancel(const std::string&, const std::string&) override { return false; }
};

} // namespace ui
