// The program's application: an error that escapes an event handler ends
// the event loop and is kept for the last resort instead of ending the
// program on the spot, and the loops run again after it (the last resort's
// boxes need them).
#include "app/gui/program_application.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <new>

namespace {

class Faulty : public QObject {
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::bad_alloc();
        return QObject::event(e);
    }
};

TEST(ProgramApplication, anErrorEscapingAnEventHandlerEndsTheLoopAndIsKept)
{
    auto* application = dynamic_cast<app::gui::ProgramApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    QTimer stuck; // ends the loop should the error not
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    stuck.start(10000);

    Faulty faulty;
    QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
    EXPECT_EQ(QCoreApplication::exec(), 1);
    const std::exception_ptr escaped = application->takeEscaped();
    ASSERT_TRUE(escaped);
    EXPECT_THROW(std::rethrow_exception(escaped), std::bad_alloc);
    EXPECT_FALSE(application->takeEscaped());

    QEventLoop modal;
    QTimer::singleShot(0, &modal, [&modal] { modal.exit(3); });
    EXPECT_EQ(modal.exec(), 3);
    QTimer::singleShot(0, application, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 7);
}

} // namespace
