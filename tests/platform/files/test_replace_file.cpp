// Replacing a file where the name does not lead to a plain file: a link to a
// file not yet made gets it made, a folder, links that go round and a
// missing folder are refused with the system's cause, and nothing is left
// behind. (Every writer of the program on a full disk, through links, with
// modes and beside the user's files: tests/app/gui/test_file_writers.cpp.)
#include "platform/files/replace_file.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::size_t filesIn(const fs::path& dir)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(ReplaceFile, aLinkToAFileNotYetMadeMakesThatFile)
{
    const fs::path dir = testsupport::scratchDir();
    fs::create_directory(dir / "real");
    fs::create_symlink("real/new.txt", dir / "new.txt");
    EXPECT_EQ(files::replaceFile(dir / "new.txt", "text"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "new.txt"));
    EXPECT_EQ(testsupport::readFile(dir / "real" / "new.txt"), "text");
}

TEST(ReplaceFile, aNameThatLeadsToNoFileIsRefusedWithTheCause)
{
    const fs::path dir = testsupport::scratchDir();
    fs::create_directory(dir / "folder");
    fs::create_symlink("round2", dir / "round1");
    fs::create_symlink("round1", dir / "round2");
    const std::pair<fs::path, std::string> cases[] = {
        {dir / "folder", "Is a directory"},
        {dir / "round1", "Too many levels of symbolic links"},
        {dir / "missing" / "file.txt", "No such file or directory"},
    };
    for (const auto& [file, cause] : cases) {
        files::Replacement r(file);
        EXPECT_FALSE(r.write("text")) << file;
        EXPECT_EQ(r.commit(), cause) << file;
    }
    EXPECT_EQ(filesIn(dir), 3U) << "nothing was made";
    EXPECT_EQ(filesIn(dir / "folder"), 0U);
}

// Names at the longest the folder takes (255 bytes), one ending in
// characters of two bytes cut where the temporary name must be shorter:
// written, no temporary file left. Before, the temporary file's 26 added
// bytes made every name of 230 bytes or more "File name too long".
TEST(ReplaceFile, aNameAtTheLongestTheFolderTakesIsWritten)
{
    const fs::path dir = testsupport::scratchDir();
    const std::string twoByte = "\xC3\xA9"; // e with an acute accent
    std::string accented;
    while (accented.size() + twoByte.size() <= 255)
        accented += twoByte;
    for (const std::string& name : {std::string(230, 'a'), std::string(255, 'b'), accented}) {
        EXPECT_EQ(files::replaceFile(dir / name, "first"), "") << name.size();
        EXPECT_EQ(files::replaceFile(dir / name, "second"), "") << name.size();
        EXPECT_EQ(testsupport::readFile(dir / name), "second");
    }
    EXPECT_EQ(filesIn(dir), 3U) << "no temporary file stays";
}

} // namespace
