// Every file the program writes, written as the user writes it (the panel's
// commands, the windows' buttons, the profile window's handlers), on a disk
// that fills up while the file is written, and over a file reached through a
// symbolic link that has its own mode and group and the user's files beside
// it named like temporary files. Before, the listing, the table export and
// the depth report replaced a link by a plain file, reset a 0640 file to 0644
// and deleted the user's "net1.prn.tmp"; the profile DXF, Infiltration.txt
// and import.col were written in place and a full disk cut them; the
// workbook lost its group.
#include "app/gui/import_window.h"
#include "app/gui/program_windows.h"
#include "exchange/workbook_fixture.h"
#include "profile/editor/editor_fixture.h"
#include "profile/editor/output.h"
#include "settings/gui/infiltration_window.h"
#include "support/drawing.h"
#include "tables/grid_fixture.h"
#include "tables/gui/output_config_window.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

namespace {

namespace fs = std::filesystem;

// One writer as the user runs it, set up in a scratch folder of its own.
struct WriterRun {
    virtual ~WriterRun() = default;
    // The file the writer writes.
    virtual fs::path target() const = 0;
    // Writes it, through the handler the user's click runs.
    virtual void write() = 0;
    // The message boxes shown so far.
    virtual const std::vector<std::string>& messages() const = 0;
};

// The listing "Out To file" of the panel, beside the drawing.
struct ListingRun : WriterRun, testsupport::Program {
    fs::path dir = testsupport::scratchDir();
    ListingRun()
    {
        fs::copy_file(testsupport::fixture("net1.dxf"), dir / "net1.dxf");
        host.Documents().Open(dir / "net1.dxf");
        click("Command10");
        panel.setEntries("Combo2", {"All", "1"});
        panel.choose("Combo2", 1);
        click("Command16");
    }
    fs::path target() const override { return dir / "net1.prn"; }
    void write() override { click("Command25"); }
    const std::vector<std::string>& messages() const override { return dialogs.messages; }
};

// "Output" of the panel: the table export, then the depth-length report.
struct OutputRun : WriterRun, testsupport::GridDrawing {
    std::string ext;
    explicit OutputRun(std::string e) : ext(std::move(e))
    {
        startAndGetData();
        // A diameter table of 20 rows and a pipe of the largest: the report
        // lists every row and grows longer than the export written before it.
        model::Tables& t = st.tables;
        for (std::int32_t d = t.nDia + 1; d <= model::kMaxDia; ++d) {
            t.DiaTab[static_cast<std::size_t>(d)] = t.DiaTab[static_cast<std::size_t>(d - 1)];
            t.DiaTab[static_cast<std::size_t>(d)].Dia += 100;
        }
        t.nDia = model::kMaxDia;
        t.Lines[1].Dia = t.DiaTab[model::kMaxDia].Dia;
    }
    fs::path target() const override { return dir / ("net1." + ext); }
    void write() override { click("Command17"); }
    const std::vector<std::string>& messages() const override { return dialogs.messages; }
};

// The profile window's "DXF" of the shown sheet and of every sheet, and its
// settings "Save".
struct ProfileRun : WriterRun, testsupport::EditorSample {
    std::string name;
    std::function<void(ProfileRun&)> click;
    std::unique_ptr<profile::editor::ProfileOutput> output;
    ProfileRun(std::string file, std::function<void(ProfileRun&)> button)
        : name(std::move(file)), click(std::move(button))
    {
        open();
        output = std::make_unique<profile::editor::ProfileOutput>(*ed);
    }
    fs::path target() const override { return folder() / name; }
    void write() override
    {
        dialogs.files = {target().string()};
        dialogs.answers = {true}; // " Overwrite ?"
        click(*this);
    }
    const std::vector<std::string>& messages() const override { return dialogs.messages; }
};

// The windows that write beside the settings file: "Save Data" of the
// infiltration table, "save col#" of the import window, "Apply" of the
// output configuration (into the settings file itself).
struct WindowRun : WriterRun, testsupport::DrawingState {
    fs::path dir = testsupport::scratchDir();
    std::string name;
    app::Commands commands = app::standardCommands();
    app::gui::ProgramWindows windows{st};
    explicit WindowRun(std::string file) : name(std::move(file))
    {
        st.windows = &windows;
        app::initPanel(st, panel, commands);
        st.run.CfgFile = testsupport::settingsCopy(dir).string();
    }
    fs::path target() const override { return dir / name; }
    void write() override
    {
        if (name == "Infiltration.txt") {
            settings::gui::Form6 form(st);
            form.Command16->click();
        } else if (name == "import.col") {
            commands.click(st, "Command46");
            windows.form7()->Command16->click();
        } else {
            tables::gui::Form4 form(st);
            dialogs.answers = {true}; // " Are You Sure ?"
            form.Command5->click();
        }
    }
    const std::vector<std::string>& messages() const override { return dialogs.messages; }
};

// "Set Excel" into the workbook the save dialog names.
struct WorkbookRun : WriterRun, testsupport::SampleWorkbook {
    fs::path target() const override { return book; }
    void write() override { setExcel(book); }
    const std::vector<std::string>& messages() const override { return dialogs.messages; }
};

struct Writer {
    const char* name;
    std::function<std::unique_ptr<WriterRun>()> make;
};

void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

const Writer kWriters[] = {
    {"Listing", [] { return std::make_unique<ListingRun>(); }},
    {"TableExport", [] { return std::make_unique<OutputRun>("csv"); }},
    {"DepthReport", [] { return std::make_unique<OutputRun>("out"); }},
    {"ProfileDxf",
     [] {
         return std::make_unique<ProfileRun>("profile.dxf",
                                             [](ProfileRun& r) { r.output->Command15_Click(); });
     }},
    {"ProfileDxfEverySheet",
     [] {
         return std::make_unique<ProfileRun>("sheets.dxf",
                                             [](ProfileRun& r) { r.output->Command40_Click(); });
     }},
    {"ProfileSettings",
     [] {
         return std::make_unique<ProfileRun>("saved.cfg",
                                             [](ProfileRun& r) { r.ed->Command33_Click(); });
     }},
    {"Infiltration", [] { return std::make_unique<WindowRun>("Infiltration.txt"); }},
    {"ColumnMap", [] { return std::make_unique<WindowRun>("import.col"); }},
    {"SettingsFile", [] { return std::make_unique<WindowRun>("kuldo.cfg"); }},
    {"Workbook", [] { return std::make_unique<WorkbookRun>(); }},
};

// Files of this process may not grow past `bytes` while it lives: a write
// beyond fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_old), 0);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        small.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

std::set<std::string> namesIn(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

struct FileWriters : ::testing::TestWithParam<Writer> {};

TEST_P(FileWriters, aDiskThatFillsUpLeavesTheOldFileWholeAndTheMessageNamesFileAndCause)
{
    const auto run = GetParam().make();
    run->write();
    const fs::path file = run->target();
    ASSERT_TRUE(fs::exists(file));
    const std::string old = testsupport::readFile(file);
    const auto names = namesIn(file.parent_path());
    const std::size_t shown = run->messages().size();
    {
        // Room for the files written before this one (the table export
        // before the depth report), none for this one's last hundredth (an
        // export of every sheet is placed above the ones before it, and its
        // numbers change their length).
        const FileSizeLimit full(old.size() * 99 / 100);
        run->write();
    }
    EXPECT_TRUE(testsupport::readFile(file) == old);
    EXPECT_EQ(namesIn(file.parent_path()), names) << "no temporary file stays";
    const std::vector<std::string> after(run->messages().begin() + static_cast<long>(shown),
                                         run->messages().end());
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const std::string& m) {
        return m.find(file.string()) != std::string::npos
               && m.find("File too large") != std::string::npos;
    })) << (after.empty() ? "no message" : after.back());
}

TEST_P(FileWriters, aLinkedFileIsWrittenWithItsModeAndGroupAndTheUsersFilesStay)
{
    const auto run = GetParam().make();
    run->write();
    const fs::path link = run->target();
    ASSERT_TRUE(fs::exists(link));
    const fs::path folder = link.parent_path() / "real";
    const fs::path real = folder / link.filename();
    fs::create_directory(folder);
    fs::rename(link, real);
    fs::create_symlink(fs::path("real") / link.filename(), link);
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Another group where this process may give one (it runs as root).
    const bool regrouped = ::chown(real.c_str(), static_cast<uid_t>(-1), 4321) == 0;
    const std::string users = "the user's own file";
    for (const fs::path& mine : {fs::path(link.string() + ".tmp"), fs::path(link.string() + ".new"),
                                 fs::path(real.string() + ".tmp")})
        std::ofstream(mine, std::ios::binary) << users;
    struct stat before {};
    ASSERT_EQ(::stat(real.c_str(), &before), 0);

    run->write();

    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path("real") / link.filename());
    struct stat after {};
    ASSERT_EQ(::stat(real.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "the linked file was written anew";
    EXPECT_GT(after.st_size, 0);
    EXPECT_EQ(after.st_mode & 07777, 0640U);
    EXPECT_TRUE(!regrouped || after.st_gid == 4321U);
    EXPECT_EQ(testsupport::readFile(link.string() + ".tmp"), users);
    EXPECT_EQ(testsupport::readFile(link.string() + ".new"), users);
    EXPECT_EQ(testsupport::readFile(real.string() + ".tmp"), users);
    EXPECT_EQ(namesIn(folder),
              (std::set<std::string>{real.filename().string(), real.filename().string() + ".tmp"}));
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, FileWriters, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
