// Message boxes, Yes/No and OK/Cancel questions shown as Qt message boxes,
// modal to the application, over the active window. File questions are Qt
// file dialogs that take the filter's first extension as the default suffix.
#pragma once

#include "platform/ui/dialogs.h"

namespace ui {

class QtDialogs : public Dialogs {
public:
    std::string openFile(const std::string& title, const std::string& filter,
                         const std::string& start) override;
    std::string saveFile(const std::string& title, const std::string& filter,
                         const std::string& start) override;
    void message(const std::string& text, const std::string& title = kTitle) override;
    bool yesNo(const std::string& text, const std::string& title = kTitle) override;
    bool okCancel(const std::string& text, const std::string& title = kTitle) override;
};

} // namespace ui
