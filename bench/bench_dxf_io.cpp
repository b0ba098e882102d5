// Opening and saving a large drawing: 100,000 LINEs with seven extended-data
// values each and 100,000 TEXTs (about 40 MB of DXF). Prints the open and
// save times, the peak memory of the process, and the ratio against
// python3-ezdxf reading the same file. Usage: bench_dxf_io [folder]
#include "platform/cad/application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kLines = 100000;
constexpr int kTexts = 100000;

double seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Peak resident memory of this process in MB.
double peakMb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void makeDrawing(const std::filesystem::path& file)
{
    cad::Application app;
    auto& doc = app.Documents().Add();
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
    doc.SaveAs(file);
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path dir = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
    const auto file = dir / "kuldo_bench_large.dxf";
    const auto copy = dir / "kuldo_bench_large_saved.dxf";
    if (!std::filesystem::exists(file)) {
        // Made in a child process so that its memory does not count below.
        const pid_t pid = fork();
        if (pid == 0) {
            makeDrawing(file);
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    std::printf("file: %s (%.1f MB)\n", file.c_str(),
                static_cast<double>(std::filesystem::file_size(file)) / 1e6);

    cad::Application app;
    auto t0 = std::chrono::steady_clock::now();
    auto& doc = app.Documents().Open(file);
    const double open = seconds(t0);
    std::printf("open:  %.3f s (%d entities)\n", open, doc.ModelSpace().Count());

    t0 = std::chrono::steady_clock::now();
    doc.SaveAs(copy);
    const double save = seconds(t0);
    std::printf("save:  %.3f s\n", save);

    auto lines = doc.ModelSpace().entities();
    t0 = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < lines.size(); i += 2)
        if (lines[i].EntityType() == "LINE") {
            auto x = *lines[i].GetXData("sewer");
            x[4] = cad::xReal(1040, 9.5);
            lines[i].SetXData(x);
        }
    const double edit = seconds(t0);
    t0 = std::chrono::steady_clock::now();
    doc.SaveAs(copy);
    std::printf("edit of 50,000 groups: %.3f s, save after it: %.3f s\n", edit, seconds(t0));
    std::printf("peak memory: %.0f MB\n", peakMb());

    const std::string cmd = "/usr/bin/python3 -c \"import ezdxf, time; t = time.time(); "
                            "ezdxf.readfile('"
                            + file.string() + "'); print(time.time() - t)\"";
    FILE* p = popen(cmd.c_str(), "r");
    double ez = 0.0;
    if (p != nullptr && std::fscanf(p, "%lf", &ez) == 1)
        std::printf("ezdxf readfile: %.2f s, ratio %.1f x\n", ez, ez / open);
    if (p != nullptr)
        pclose(p);
    std::filesystem::remove(copy);
    return 0;
}
