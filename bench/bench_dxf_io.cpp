// Opening and saving two drawings side by side: a large one (100,000 LINEs
// with seven extended-data values each and 100,000 TEXTs, about 40 MB of DXF)
// and a block-heavy one (20,000 block definitions, each with a circle, a line
// and an attribute, and one insert of each). Prints the open time (the
// shortest of three, each in a new process), the save time, the peak memory
// of the process, and the ratio against python3-ezdxf reading the same file
// (its shortest of three). Usage: bench_dxf_io [folder]
#include "app/large_pages.h"
#include "peak_memory.h"
#include "platform/cad/application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

constexpr int kLines = 100000;
constexpr int kTexts = 100000;
constexpr int kBlocks = 20000;

double seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void makeLarge(cad::Document& doc)
{
    doc.Layers().Add("sewer");
    doc.Layers().Add("MH-TEXT");
    auto ms = doc.ModelSpace();
    for (int i = 0; i < kLines; ++i) {
        const double x = 512345.125 + (i % 1000) * 13.75;
        const double y = 4123456.5 + (i / 1000) * 21.25;
        auto line = ms.AddLine({x, y, 100.25}, {x + 12.5, y + 7.75, 99.5});
        line.setLayer("sewer");
        line.SetXData({cad::xText(1001, "SEWER"), cad::xText(1000, "MH" + std::to_string(i)),
                       cad::xText(1000, "MH" + std::to_string(i + 1)), cad::xReal(1040, 0.25),
                       cad::xReal(1040, 1.5 + i % 7), cad::xReal(1040, 0.0035),
                       cad::xText(1000, "Lateral " + std::to_string(i / 50)),
                       cad::xReal(1040, 300)});
    }
    for (int i = 0; i < kTexts; ++i) {
        const double x = 512345.125 + (i % 1000) * 13.75;
        const double y = 4123456.5 + (i / 1000) * 21.25;
        ms.AddText("MH" + std::to_string(i), {x, y + 2, 0}, 2.5).setLayer("MH-TEXT");
    }
}

void makeBlocks(cad::Document& doc)
{
    doc.Layers().Add("SYMBOLS");
    auto ms = doc.ModelSpace();
    for (int i = 0; i < kBlocks; ++i) {
        const std::string name = "MH-" + std::to_string(100000 + i);
        auto blk = doc.Blocks().Add({0, 0, 0}, name);
        blk.AddCircle({0, 0, 0}, 0.5 + (i % 10) * 0.1);
        blk.AddLine({-1, 0, 0}, {1, 0, 0});
        blk.AddAttribute(1, 0, "Name", {0, 1, 0}, "NAME", "");
        const double x = 512345.125 + (i % 200) * 25.0;
        const double y = 4123456.5 + (i / 200) * 25.0;
        auto ins = ms.InsertBlock({x, y, 0}, name, 1, 1, 1, 0);
        ins.setLayer("SYMBOLS");
        ins.GetAttributes()[0].setTextString("MH" + std::to_string(i));
    }
}

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Made in a child process so that its memory does not count below.
void makeOnce(const std::filesystem::path& file, const std::function<void(cad::Document&)>& make)
{
    if (std::filesystem::exists(file))
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        cad::Application app;
        auto& doc = app.Documents().Add();
        make(doc);
        doc.SaveAs(file);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

// The shortest of three runs, each in a process of its own (as a user opens
// a drawing in a program just started), so that a busy machine spoils less.
constexpr int kRuns = 3;

double ezdxfSeconds(const std::filesystem::path& file)
{
    const std::string cmd = "/usr/bin/python3 -c \"import ezdxf, time; t = time.time(); "
                            "ezdxf.readfile('"
                            + file.string() + "'); print(time.time() - t)\"";
    double best = 0.0;
    for (int run = 0; run < kRuns; ++run) {
        FILE* p = popen(cmd.c_str(), "r");
        double ez = 0.0;
        if (p != nullptr && std::fscanf(p, "%lf", &ez) == 1 && (best == 0.0 || ez < best))
            best = ez;
        if (p != nullptr)
            pclose(p);
    }
    return best;
}

double openSeconds(const std::filesystem::path& file)
{
    double best = 0.0;
    for (int run = 0; run < kRuns; ++run) {
        int fds[2];
        if (pipe(fds) != 0)
            return 0.0;
        const pid_t pid = fork();
        if (pid == 0) {
            cad::Application app;
            const auto t0 = std::chrono::steady_clock::now();
            app.Documents().Open(file);
            const double s = seconds(t0);
            const bool sent = write(fds[1], &s, sizeof s) == static_cast<ssize_t>(sizeof s);
            _exit(sent ? 0 : 1);
        }
        double s = 0.0;
        const bool got = read(fds[0], &s, sizeof s) == static_cast<ssize_t>(sizeof s);
        close(fds[0]);
        close(fds[1]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (got && (best == 0.0 || s < best))
            best = s;
    }
    return best;
}

// Opens (the shortest of three runs beside python3-ezdxf's), saves unchanged
// (the copy must equal the file); returns the document opened here.
cad::Document& measure(cad::Application& app, const std::string& title,
                       const std::filesystem::path& file, const std::filesystem::path& copy)
{
    std::printf("%s: %s (%.1f MB)\n", title.c_str(), file.c_str(),
                static_cast<double>(std::filesystem::file_size(file)) / 1e6);
    const double open = openSeconds(file);
    auto& doc = app.Documents().Open(file);
    std::printf("  open:  %.3f s (%d entities, %zu blocks)\n", open, doc.ModelSpace().Count(),
                doc.Blocks().items().size());
    const auto t0 = std::chrono::steady_clock::now();
    doc.SaveAs(copy);
    std::printf("  save:  %.3f s, %s\n", seconds(t0),
                fileBytes(copy) == fileBytes(file) ? "the same bytes as read" : "BYTES CHANGED");
    const double ez = ezdxfSeconds(file);
    if (ez > 0)
        std::printf("  ezdxf readfile: %.2f s, ratio %.1f x\n", ez, ez / open);
    return doc;
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    const std::filesystem::path dir = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
    const auto large = dir / "kuldo_bench_large.dxf";
    const auto blocks = dir / "kuldo_bench_blocks.dxf";
    const auto copy = dir / "kuldo_bench_saved.dxf";
    makeOnce(large, makeLarge);
    makeOnce(blocks, makeBlocks);

    {
        cad::Application app;
        measure(app, "blocks", blocks, copy);
    }
    cad::Application app;
    auto& doc = measure(app, "large", large, copy);
    auto lines = doc.ModelSpace().entities();
    auto t0 = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < lines.size(); i += 2)
        if (lines[i].EntityType() == "LINE") {
            auto x = *lines[i].GetXData("sewer");
            x[4] = cad::xReal(1040, 9.5);
            lines[i].SetXData(x);
        }
    const double edit = seconds(t0);
    t0 = std::chrono::steady_clock::now();
    doc.SaveAs(copy);
    std::printf("  edit of 50,000 groups: %.3f s, save after it: %.3f s\n", edit, seconds(t0));
    std::printf("peak memory: %.0f MB\n", bench::peakMb());
    std::filesystem::remove(copy);
    return 0;
}
