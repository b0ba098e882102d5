// The last resort of main when an error escaped every command boundary:
// the user is told that KULDO must close and why, and each drawing with
// unsaved changes can be saved under a new name (its own file refused, a
// failed save offered again); the saved drawing opens in ezdxf with the
// change, the drawing's own file stays as it was.
#include "app/last_resort.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "support/ezdxf_check.h"
#include "support/fixtures.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

TEST(LastResort, tellsTheUserAndOffersEachChangedDrawingUnderANewName)
{
    const fs::path dir = testsupport::scratchDir();
    const fs::path changed = dir / "net1.dxf";
    const fs::path kept = dir / "kept.dxf";
    fs::copy_file(testsupport::fixture("net1.dxf"), changed);
    fs::copy_file(testsupport::fixture("net1.dxf"), kept);
    const std::string before = testsupport::readFile(changed);

    cad::Application host;
    static_cast<void>(host.Documents().Open(kept));
    cad::Document& doc = host.Documents().Open(changed);
    static_cast<void>(doc.ModelSpace().AddLine({0, 0, 0}, {10, 5, 0}));

    testsupport::ScriptedDialogs dialogs;
    const fs::path recovered = dir / "net1-recovered.dxf";
    dialogs.files = {changed.string(), (dir / "no-folder" / "net1.dxf").string(),
                     recovered.string()};
    EXPECT_EQ(app::lastResort(host, dialogs, std::make_exception_ptr(std::bad_alloc())), 1);

    ASSERT_EQ(dialogs.messages.size(), 3U);
    EXPECT_EQ(dialogs.messages[0],
              "KULDO stopped: the program ran out of memory. KULDO must close; drawings with "
              "unsaved changes can be saved under a new name first.");
    EXPECT_EQ(dialogs.messages[1], "Choose a new name: net1.dxf stays as it was last saved.");
    EXPECT_NE(dialogs.messages[2].find("no-folder"), std::string::npos) << dialogs.messages[2];
    const std::string question = "save Save the changes to net1.dxf under a new name|DXF "
                                 "drawings (*.dxf)|"
                                 + recovered.string();
    EXPECT_EQ(dialogs.fileQuestions, std::vector<std::string>(3, question))
        << "one drawing offered, three times";
    EXPECT_EQ(testsupport::readFile(changed), before);
    const std::string diff = testsupport::ezdxf("compare", changed, recovered);
    EXPECT_NE(diff.find("+ "), std::string::npos) << diff;
    EXPECT_NE(diff.find("LINE"), std::string::npos) << diff;
    EXPECT_EQ(testsupport::ezdxf("audit", recovered).rfind("errors 0", 0), 0U);
}

TEST(LastResort, aCancelledOfferWritesNothing)
{
    const fs::path dir = testsupport::scratchDir();
    cad::Application host;
    cad::Document& fresh = host.Documents().Add();
    static_cast<void>(fresh.ModelSpace().AddLine({0, 0, 0}, {1, 1, 0}));
    testsupport::ScriptedDialogs dialogs; // the dialog cancelled
    EXPECT_EQ(
        app::lastResort(host, dialogs, std::make_exception_ptr(std::logic_error("row 7 of 1"))), 1);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"KULDO stopped by an internal error of the program: row "
                                       "7 of 1. KULDO must close; drawings with unsaved changes "
                                       "can be saved under a new name first."});
    ASSERT_EQ(dialogs.fileQuestions.size(), 1U);
    EXPECT_NE(dialogs.fileQuestions[0].find(fresh.Name()), std::string::npos);
    EXPECT_TRUE(fs::is_empty(dir));
}

} // namespace
