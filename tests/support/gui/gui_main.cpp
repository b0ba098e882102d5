// Entry point of the window tests: one application for the whole run, the
// program's own (an error escaping an event handler ends the event loop
// and is kept). A test after which such an error is found fails the run.
// The offscreen platform is the default, so that listing the tests at build
// time needs no display either.
#include "app/commands.h"
#include "app/gui/program_application.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

class EscapedErrors : public ::testing::EmptyTestEventListener {
public:
    explicit EscapedErrors(app::gui::ProgramApplication& application) : m_app(application) {}
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        if (const std::exception_ptr escaped = m_app.takeEscaped()) {
            std::cerr << test.test_suite_name() << "." << test.name()
                      << ": an error escaped an event handler: KULDO " << app::stoppedBy(escaped)
                      << '\n';
            failed = true;
        }
    }
    bool failed = false;

private:
    app::gui::ProgramApplication& m_app;
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app::gui::ProgramApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    auto* escaped = new EscapedErrors(application); // owned by the listeners
    ::testing::UnitTest::GetInstance()->listeners().Append(escaped);
    const int result = RUN_ALL_TESTS();
    return escaped->failed ? 1 : result;
}
