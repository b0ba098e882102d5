// Message boxes, Yes/No and OK/Cancel questions shown as Qt message boxes, modal to the
// application, over the active window.
#pragma once

#include "platform/ui/dialogs.h"

namespace ui {

class QtDialogs : public Dialogs {
public:
    void message(const std::string& text, const std::string& title = kTitle) override;
    bool yesNo(const std::string& text, const std::string& title = kTitle) override;
    bool okCancel(const std::string& text, const std::string& title = kTitle) override;
};

} // namespace ui
