#include "support/fixtures.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace testsupport {

std::filesystem::path fixture(const std::string& name)
{
    return std::filesystem::path(KULDO_FIXTURES_DIR) / name;
}

namespace {

// The folder of this test process under the system's temporary folder: the
// process id keeps two test runs on one machine (two checkouts) apart; it
// is removed when the process ends.
const std::filesystem::path& processDir()
{
    struct Dir {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("kuldo-test-" + std::to_string(::getpid()));
        ~Dir()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Dir dir;
    return dir.path;
}

} // namespace

std::filesystem::path scratchDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "scratch";
    if (info != nullptr)
        name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    const auto dir = processDir() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path settingsCopy(const std::filesystem::path& dir)
{
    const auto cfg = dir / "kuldo.cfg";
    std::filesystem::copy_file(fixture("kuldo_default.cfg"), cfg,
                               std::filesystem::copy_options::overwrite_existing);
    return cfg;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace testsupport
