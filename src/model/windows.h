// The program's secondary windows as the commands open them ("Form1", the
// project window, ...): one instance of each, made when a command first shows
// it, shown modeless and brought to the front when it is open already. The
// application binds its windows; without them (the state of a program
// without windows, and tests that do not replace them) nothing is shown.
#pragma once

#include <string>

namespace model {

class Windows {
public:
    virtual ~Windows() = default;
    // Shows the window named `form`, making it when it is not open.
    virtual void show(const std::string& form) = 0;
};

class NoWindows : public Windows {
public:
    void show(const std::string&) override {}
};

} // namespace model
