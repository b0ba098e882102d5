// Saving over a drawing's file: the file keeps its mode, a drawing opened
// through a symbolic link is saved into the file the link points to (the link
// stays), and a save that fails leaves the old file as it was, no temporary
// file, and a message that names the drawing.
#include "cad_test_util.h"

#include "platform/cad/errors.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

fs::path copyOfNetwork(const fs::path& dir, const std::string& name)
{
    const auto path = dir / name;
    fs::copy_file(testsupport::fixture("dxf/r2000_network.dxf"), path);
    return path;
}

std::size_t filesIn(const fs::path& dir)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(DxfSave, TheSavedFileKeepsTheModeAndOwnerOfTheOldOne)
{
    const auto dir = testsupport::scratchDir();
    for (const auto mode :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        const auto path = copyOfNetwork(dir, "private.dxf");
        fs::permissions(path, mode);
        // Another owner where this process may give one (it runs as root).
        const bool chowned = ::chown(path.c_str(), 4321, 4321) == 0;
        cad::Application app;
        auto& doc = app.Documents().Open(path);
        doc.ModelSpace().AddLine({0, 0, 0}, {1, 1, 0});
        doc.Save();
        EXPECT_EQ(fs::status(path).permissions(), mode);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_TRUE(!chowned || st.st_uid == 4321U);
        EXPECT_EQ(filesIn(dir), 1U);
        fs::remove(path);
    }
}

TEST(DxfSave, ADrawingReachedThroughALinkIsSavedIntoTheFileItPointsTo)
{
    const auto dir = testsupport::scratchDir();
    fs::create_directories(dir / "files");
    fs::create_directories(dir / "links");
    const auto real = copyOfNetwork(dir / "files", "network.dxf");
    const auto link = dir / "links" / "network.dxf";
    fs::create_symlink("../files/network.dxf", link);
    cad::Application app;
    auto& doc = app.Documents().Open(link);
    doc.ModelSpace().AddText("through the link", {0, 0, 0}, 1);
    doc.Save();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path("../files/network.dxf"));
    EXPECT_NE(testsupport::readFile(real).find("through the link"), std::string::npos);
    EXPECT_EQ(doc.FullName(), link.string());
    EXPECT_EQ(filesIn(dir / "files"), 1U);
    EXPECT_EQ(filesIn(dir / "links"), 1U);
}

TEST(DxfSave, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFileAndNamesTheDrawing)
{
    const auto dir = testsupport::scratchDir();
    const auto path = copyOfNetwork(dir, "network.dxf");
    const auto before = testsupport::readFile(path);
    cad::Application app;
    auto& doc = app.Documents().Open(path);
    doc.ModelSpace().AddLine({0, 0, 0}, {1, 1, 0});
    // Files of this process may not grow past 4 KB while it saves: the
    // write fails as on a full disk.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        doc.Save();
    } catch (const cad::Error& e) {
        EXPECT_EQ(e.number(), cad::kFileFailed);
        message = e.description();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(message.rfind("Cannot save the drawing " + path.string() + ": ", 0), 0U) << message;
    EXPECT_EQ(message.find(".tmp"), std::string::npos) << message;
    EXPECT_TRUE(testsupport::readFile(path) == before);
    EXPECT_EQ(filesIn(dir), 1U);
    EXPECT_FALSE(doc.Saved());
}

} // namespace
