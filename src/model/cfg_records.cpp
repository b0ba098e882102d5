// Reading the settings file record by record with the checks that keep a
// damaged or foreign file from reaching the drawing items and the views, and
// writing records as one safe replacement of the file.
#include "model/cfg_file.h"

#include "model/numtext.h"
#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace model {

namespace {

// readCfgFile reads at most 60 * 128 = 7680 bytes, so anything beyond is neither checked nor
// reported.
constexpr int kLastRecord = 60;
// Its Color field holds a sheet option, checked against 0..3 and not against the colour range.
constexpr int kSheetRecord = 27;      // the profile window's sheet options
constexpr int kLastColourRecord = 26; // records whose Color is a colour index
constexpr double kLargest = 1e6;      // paper millimetres and degrees: far beyond any drawing
constexpr double kLargestColour = 256;
constexpr double kLastSheetOption = 3;

struct SingleField {
    const char* name;
    float CfgItem::*value;
};

// Member pointers let one loop check every single of an item and name it in the message; the
// 16-bit fields get no check.
constexpr SingleField kItemSingles[] = {
    {"Color", &CfgItem::Color},     {"VSpace", &CfgItem::VSpace}, {"DivLen", &CfgItem::DivLen},
    {"VSpace2", &CfgItem::VSpace2}, {"HSpace", &CfgItem::HSpace}, {"Rotate", &CfgItem::Rotate},
    {"RowH", &CfgItem::RowH},
};

// The values a single of item record `record` may hold.
std::pair<double, double> rangeOf(int record, float CfgItem::*value)
{
    // Record 27 with Color 5 gives "Color is 5, outside 0 to 3"; record 28 takes the general
    // range, so its default 100 passes.
    if (value == &CfgItem::Color && record == kSheetRecord)
        return {0, kLastSheetOption};
    if (value == &CfgItem::Color && record <= kLastColourRecord)
        return {-kLargestColour, kLargestColour};
    return {-kLargest, kLargest};
}

// Why `x` cannot stand in field `name` with the range [low, high]; empty
// when it can.
std::string singleProblem(const char* name, float x, double low, double high)
{
    // NaN fails every comparison, so without this test it would slip through the range check.
    if (!std::isfinite(x))
        return std::string(name) + " is not a finite number";
    if (x < low || x > high)
        return std::string(name) + " is " + singleText(x) + ", outside " + numText(low) + " to "
               + numText(high);
    return {};
}

// The item of record `record` from its bytes; empty `problem` when usable.
CfgItem checkedItem(const CfgRecord& rec, int record, std::string& problem)
{
    const std::optional<CfgItem> item = decodeCfgItem(rec);
    if (!item) {
        // Nothing after the placement can be located, so the whole record is refused.
        problem = "its placement text is longer than a record holds";
        return {};
    }
    // Stops at the first bad single, so a finding names one field even when several are wrong; the
    // empty item returned is discarded by the caller.
    for (const SingleField& f : kItemSingles) {
        const auto [low, high] = rangeOf(record, f.value);
        problem = singleProblem(f.name, (*item).*f.value, low, high);
        if (!problem.empty())
            return {};
    }
    return *item;
}

ColView checkedView(const CfgRecord& rec, std::string& problem)
{
    const ColView view = decodeColView(rec);
    // T4 is a column code like the other views', kept as a single.
    problem = singleProblem("T4", view.T4, INT16_MIN, INT16_MAX);
    return view;
}

// The bytes of the file, at most `limit` of them; the cause when it cannot
// be read.
std::string readBytes(const std::string& path, std::size_t limit, std::string& bytes)
{
    // Reads in 64 KiB steps, so the SIZE_MAX limit from writeCfgRecords never reserves memory up
    // front.
    constexpr std::size_t kChunk = 1 << 16;
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::generic_category().message(errno);
    struct stat st {};
    // open succeeds on a folder, so a folder becomes EISDIR here instead of failing later at read.
    int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    while (err == 0 && bytes.size() < limit) {
        const std::size_t have = bytes.size();
        bytes.resize(have + std::min(kChunk, limit - have));
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        // A failed read adds nothing; EINTR is retried, and 0 (end of file) stops the loop.
        bytes.resize(have + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n < 0 && errno != EINTR)
            err = errno;
        else if (n == 0)
            break;
    }
    ::close(fd);
    return err == 0 ? std::string{} : std::generic_category().message(err);
}

// Needs the whole record n in bytes (n ≥ 1, n * 128 ≤ size); readCfgFile passes only n ≤ whole.
CfgRecord recordAt(const std::string& bytes, int n)
{
    CfgRecord rec{};
    std::memcpy(rec.data(), bytes.data() + static_cast<std::size_t>(n - 1) * kRecordSize,
                kRecordSize);
    return rec;
}

std::string cannot(const char* what, const std::string& path, const std::string& cause)
{
    return std::string(what) + " " + path + ": " + cause;
}

} // namespace

std::string CfgFinding::records() const
{
    // One line per finding, whatever its span.
    return first == last ? "record " + std::to_string(first)
                         : "records " + std::to_string(first) + " to " + std::to_string(last);
}

std::string findingText(const std::string& path, const CfgFinding& finding)
{
    return "Settings file " + path + ", " + finding.records() + ": " + finding.what;
}

std::vector<std::string> usedDefaults(const std::string& path, const CfgRead& read, int first,
                                      int last)
{
    std::vector<std::string> texts;
    // Overlap test: a finding on records 24..60 touches the range 1..27, because 24 ≤ 27 and 60 ≥
    // 1.
    for (const CfgFinding& f : read.findings)
        if (f.first <= last && f.last >= first)
            texts.push_back(findingText(path, f) + std::string(kCfgDefaultsUsed));
    return texts;
}

CfgRead readCfgFile(const std::string& path)
{
    CfgRead read;
    // Starting from the defaults is what gives each unusable or missing record its default.
    read.data = defaultCfg();
    std::string bytes;
    read.error = readBytes(path, kLastRecord * kRecordSize, bytes);
    if (!read.error.empty())
        return read;
    // Only whole records count: a 3000-byte file holds 23, and its partial 24th is treated as
    // missing.
    const int whole = static_cast<int>(bytes.size() / kRecordSize);
    auto check = [&](int n, std::string problem) {
        if (!problem.empty())
            read.findings.push_back({n, n, std::move(problem)});
    };
    for (int n = 1; n <= std::min(whole, kCfgItems); ++n) {
        std::string problem;
        const CfgItem item = checkedItem(recordAt(bytes, n), n, problem);
        if (problem.empty())
            read.data.Cfg[static_cast<std::size_t>(n - 1)] = item;
        check(n, std::move(problem));
    }
    // Starts at 40 even when the file holds fewer records; the loop then does not run.
    for (int n = kFirstViewRecord; n <= whole; ++n) {
        std::string problem;
        const ColView view = checkedView(recordAt(bytes, n), problem);
        if (problem.empty())
            read.data.ColViews[static_cast<std::size_t>(n - kFirstViewRecord)] = view;
        check(n, std::move(problem));
    }
    // Records 29..39 are never written, nor read.
    if (whole < kLastRecord) {
        // 3000 bytes give whole 23 and "records 24 to 60: cut short…"; 4480 bytes give whole 35,
        // which lies in the unread gap, so the finding starts at 40.
        const int first = whole < kCfgItems ? whole + 1 : std::max(whole + 1, kFirstViewRecord);
        read.findings.push_back({first, kLastRecord,
                                 "cut short: the file ends at byte "
                                     + std::to_string(bytes.size())});
    }
    return read;
}

CfgIo readCfgItem(const std::string& path, int n, CfgItem& item)
{
    const CfgRead read = readCfgFile(path);
    if (!read.error.empty())
        return {cannot("Cannot read", path, read.error), {}};
    // n counts from 1 and must lie within 1..28.
    item = read.data.Cfg[static_cast<std::size_t>(n - 1)];
    // A cut-short finding on records 24..60 is returned for n = 25, because it overlaps.
    return {{}, usedDefaults(path, read, n, n)};
}

CfgIo readColViews(const std::string& path, std::array<ColView, kColViews>& views)
{
    const CfgRead read = readCfgFile(path);
    if (!read.error.empty())
        return {cannot("Cannot read", path, read.error), {}};
    views = read.data.ColViews;
    return {{}, usedDefaults(path, read, kFirstViewRecord, kLastRecord)};
}

CfgIo writeCfgRecords(const std::string& path, const std::vector<std::pair<int, CfgRecord>>& recs)
{
    std::string bytes;
    std::error_code ec;
    // An error while checking counts as no file, and the records go into a new one.
    if (std::filesystem::exists(path, ec))
        if (const std::string cause = readBytes(path, SIZE_MAX, bytes); !cause.empty())
            return {cannot("Cannot read", path, cause), {}};
    // Applied in list order, so a number given twice keeps the later bytes.
    for (const auto& [n, rec] : recs) {
        const std::size_t at = static_cast<std::size_t>(n - 1) * kRecordSize;
        // Grows with zero bytes: writing only record 40 to a missing file makes 5120 bytes, with
        // records 1..39 all zeros.
        if (bytes.size() < at + kRecordSize)
            bytes.resize(at + kRecordSize, '\0');
        std::memcpy(bytes.data() + at, rec.data(), kRecordSize);
    }
    if (const std::string failure = files::replaceFile(path, bytes); !failure.empty())
        return {cannot("Cannot write", path, failure), {}};
    return {};
}

std::vector<std::pair<int, CfgRecord>> colViewRecords(const std::array<ColView, kColViews>& views)
{
    std::vector<std::pair<int, CfgRecord>> recs;
    // views[k] becomes record 40 + k, matching the layout of ColViews.
    for (int k = 0; k < kColViews; ++k)
        recs.emplace_back(kFirstViewRecord + k, encodeColView(views[static_cast<std::size_t>(k)]));
    return recs;
}

CfgIo writeColViews(const std::string& path, const std::array<ColView, kColViews>& views)
{
    return writeCfgRecords(path, colViewRecords(views));
}

} // namespace model
