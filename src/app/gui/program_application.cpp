// ProgramApplication, the program's QApplication: an error that escapes an
// event handler ends the event loop and is kept for the last resort.
#include "app/gui/program_application.h"

#include <utility>

namespace app::gui {

namespace {
constexpr int kEscapedExit = 1;
}

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Not carried on from: the loop ends and main reports it.
        if (!m_escaped)
            m_escaped = std::current_exception();
        exit(kEscapedExit);
        return false;
    }
}

std::exception_ptr ProgramApplication::takeEscaped() { return std::exchange(m_escaped, nullptr); }

} // namespace app::gui
