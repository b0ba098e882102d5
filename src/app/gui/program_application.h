// The program's QApplication. Every command catches its errors at the
// command boundary (app/commands.h); an exception that still escapes an
// event handler (a fault in painting or laying out a window, a want of
// memory outside a command) has unwound through Qt, which is not made for
// it, so it ends the event loop and is kept for main's last resort
// (app/last_resort.h) instead of ending the program on the spot.
#pragma once

#include <QApplication>

#include <exception>

namespace app::gui {

class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The first exception that escaped an event handler, taken out; null
    // when none did.
    [[nodiscard]] std::exception_ptr takeEscaped();

private:
    std::exception_ptr m_escaped;
};

} // namespace app::gui
