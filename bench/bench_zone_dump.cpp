// What the zone commands leave, to tell whether a change meant to make them
// faster changed a result: "Region" on the zone drawings of the tests
// (tests/fixtures/zones_*.dxf) and on small drawings of zone_drawings.h (a
// star, a comb, a spiral band, a surveyed zone, rounded zones as polylines
// and as LINEs), "Set Area" on the area drawings of the tests (areas*.dxf)
// and "Set Package" on their package drawing; for each, the message log and
// the boxes in DIR/NAME.txt and the drawing saved as DIR/NAME.dxf. Two builds
// give the same files when the commands read the drawings alike:
// "bench_zone_dump DIR", then `diff -r` of the two folders.
#include "app/large_pages.h"
#include "headless_session.h"
#include "zone_drawings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void dump(const std::filesystem::path& dir, const std::string& name, bench::ZoneSession& s,
          const bench::BoxDialogs& dialogs)
{
    const std::filesystem::path text = dir / (name + ".txt");
    std::FILE* f = std::fopen(text.c_str(), "w");
    if (f == nullptr) {
        std::perror(text.c_str());
        std::exit(1);
    }
    std::fprintf(f, "%s\n---- boxes\n", s.panel.LogBox().c_str());
    for (const std::string& box : dialogs.boxes)
        std::fprintf(f, "%s\n--\n", box.c_str());
    std::fclose(f);
    s.doc->SaveAs((dir / (name + ".dxf")).string());
    std::printf("%s\n", name.c_str());
}

// The command `button` on the drawing `file`, its sewer layer `layer`.
void run(const std::filesystem::path& dir, const std::string& name,
         const std::filesystem::path& file, const char* layer, const char* button,
         const bench::ZoneContents& contents = {})
{
    bench::ZoneSession s(file);
    bench::BoxDialogs dialogs;
    s.st.dialogs = &dialogs;
    s.panel.setLayCombo(layer);
    bench::fill(s, contents);
    s.commands.click(s.st, button);
    dump(dir, name, s, dialogs);
}

} // namespace

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_zone_dump DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const std::filesystem::path fixtures = std::filesystem::path(KULDO_SOURCE_DIR) / "tests/fixtures";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(fixtures))
        if (entry.path().extension() == ".dxf")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        const std::string stem = file.stem().string();
        if (stem.starts_with("zones_"))
            run(dir, stem, file, "SEWER-1", "Command8");
        else if (stem.starts_with("areas"))
            run(dir, stem, file, "SEWER-1", "Command37");
        else if (stem == "packages")
            run(dir, stem, file, "SEWER-1", "Command27");
    }
    for (const bench::ZoneDrawing& d :
         {bench::star(2000, 300), bench::comb(1000, 300), bench::spiral(2000, 6, 300),
          bench::surveyedZone(20000, 2000), bench::roundedTown(10, 10, false),
          bench::roundedTown(10, 10, true)}) {
        std::string name = "region " + d.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), ',', '_');
        run(dir, name, d.file, "SEWER", "Command8", d.contents);
    }
    return 0;
}
