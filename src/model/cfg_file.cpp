/*
 * Encodes and decodes the settings records byte by byte, builds the default settings and the bytes
 * of a new file, finds where the file lives and loads it into the program state. Writer and Reader
 * walk one 128-byte record from its start, so the order of calls in an encode must match the order
 * in its decode, field for field. loadcfg reads an existing file through readCfgFile. When the
 * file is missing, loadcfg writes newCfgFileBytes in one file replacement and only then prepares
 * the connected drawing. Messages about a damaged file pass through st.run.cfgNotice, so the same
 * box is not shown twice in a row.
 */
#include "model/cfg_file.h"

#include "model/numtext.h"
#include "model/state.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/files/replace_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace model {

namespace {

namespace fs = std::filesystem;

// A new file is kLastRecord * kRecordSize = 60 * 128 = 7680 bytes.
constexpr int kLastRecord = 60;
// loadcfg copies only Cfg[0..26] into the state, so the state's record 28 keeps whatever it held
// before.
constexpr int kItemRecordsRead = 27; // records 1..27; the profile window reads 28

// Appends fields to a record from byte 0 in call order; bytes past 128 are dropped without error,
// so an encode that overran would silently lose its last fields.
class Writer {
public:
    explicit Writer(CfgRecord& rec) : m_rec(rec) {}
    // A text field of `width` bytes: the whole characters that fit, then blanks.
    void text(const std::string& s, std::size_t width)
    {
        // Cut before padding, so a text longer than width never spills into the next field.
        const std::string t = firstCharsInBytes(s, width);
        for (std::size_t i = 0; i < width; ++i)
            put(static_cast<std::uint8_t>(i < t.size() ? t[i] : ' '));
    }
    void i16(std::int16_t v)
    {
        // Little-endian, low byte first: 300 is 0x012C and goes out as 2C 01, and -1 goes out as
        // FF FF.
        const auto u = static_cast<std::uint16_t>(v);
        put(static_cast<std::uint8_t>(u & 0xFF));
        put(static_cast<std::uint8_t>(u >> 8));
    }
    void f32(float v)
    {
        // memcpy takes the float's bit pattern without breaking aliasing rules; its bytes then go
        // out low first, like i16.
        std::uint32_t u = 0;
        std::memcpy(&u, &v, sizeof u);
        for (int b = 0; b < 4; ++b)
            put(static_cast<std::uint8_t>((u >> (8 * b)) & 0xFF));
    }

private:
    void put(std::uint8_t b)
    {
        if (m_pos < m_rec.size())
            m_rec[m_pos++] = b;
    }
    CfgRecord& m_rec;
    std::size_t m_pos = 0;
};

// Reads fields in the order Writer wrote them; past the record end get yields 0, so a read never
// leaves the array.
class Reader {
public:
    explicit Reader(const CfgRecord& rec) : m_rec(rec) {}
    std::string text(std::size_t width)
    {
        std::string s;
        for (std::size_t i = 0; i < width; ++i)
            s.push_back(static_cast<char>(get()));
        return s;
    }
    std::uint16_t u16()
    {
        const std::uint16_t lo = get();
        const std::uint16_t hi = get();
        // The bytes 2C and 01 give 0x2C | 0x0100 = 300.
        return static_cast<std::uint16_t>(lo | (hi << 8));
    }
    // 0xFFFF casts back to -1, the inverse of Writer::i16.
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    float f32()
    {
        std::uint32_t u = 0;
        for (int b = 0; b < 4; ++b)
            u |= static_cast<std::uint32_t>(get()) << (8 * b);
        float v = 0;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }

private:
    std::uint8_t get() { return m_pos < m_rec.size() ? m_rec[m_pos++] : 0; }
    const CfgRecord& m_rec;
    std::size_t m_pos = 0;
};

// access checks the real user's permissions, and any failure, a missing folder included, counts as
// not writable.
bool folderWritable(const fs::path& dir) { return ::access(dir.c_str(), W_OK) == 0; }

} // namespace

CfgRecord encodeCfgItem(const CfgItem& item)
{
    CfgRecord rec{};
    Writer w(rec);
    // Cut once here, so the length prefix and the bytes written after it agree.
    const std::string hpos = firstCharsInBytes(item.HPos, kMaxHPos);
    w.text(item.Name.str(), 18);
    w.text(item.TextH.str(), 7);
    w.text(item.Style.str(), 7);
    // With the longest placement the record is exactly full: 18+7+7+2+55+7+6*4+2+4+2 = 128 bytes;
    // a shorter placement leaves zeros after Shown.
    w.i16(static_cast<std::int16_t>(hpos.size()));
    w.text(hpos, hpos.size());
    w.text(item.RowY.str(), 7);
    w.f32(item.Color);
    w.f32(item.VSpace);
    w.f32(item.DivLen);
    w.f32(item.VSpace2);
    w.f32(item.HSpace);
    w.f32(item.Rotate);
    w.i16(item.Spare);
    w.f32(item.RowH);
    w.i16(item.Shown);
    return rec;
}

std::optional<CfgItem> decodeCfgItem(const CfgRecord& rec)
{
    Reader r(rec);
    CfgItem item;
    item.Name = r.text(18);
    item.TextH = r.text(7);
    item.Style = r.text(7);
    // Every field after the placement sits at an offset set by this length; more than 55 would
    // push Shown past byte 128, so the record is refused.
    const std::size_t len = r.u16();
    if (len > kMaxHPos)
        return std::nullopt;
    item.HPos = r.text(len);
    item.RowY = r.text(7);
    item.Color = r.f32();
    item.VSpace = r.f32();
    item.DivLen = r.f32();
    item.VSpace2 = r.f32();
    item.HSpace = r.f32();
    item.Rotate = r.f32();
    item.Spare = r.i16();
    item.RowH = r.f32();
    item.Shown = r.i16();
    return item;
}

CfgRecord encodeColView(const ColView& view)
{
    // Six fields take 2+2+2+4+2+2 = 14 bytes; the rest of the record stays zero.
    CfgRecord rec{};
    Writer w(rec);
    w.i16(view.T1);
    w.i16(view.T2);
    w.i16(view.T3);
    w.f32(view.T4);
    w.i16(view.T5);
    w.i16(view.Custom);
    return rec;
}

ColView decodeColView(const CfgRecord& rec)
{
    Reader r(rec);
    ColView v;
    v.T1 = r.i16();
    v.T2 = r.i16();
    v.T3 = r.i16();
    v.T4 = r.f32();
    v.T5 = r.i16();
    v.Custom = r.i16();
    return v;
}

CfgData defaultCfg()
{
    struct Row {
        int record;
        const char* name;
        const char* hpos;
        const char* rowY;
        float color, vspace, divLen, hspace, rotate, rowH;
        std::int16_t shown;
    };
    // Records 2..26 as a new file holds them; text height "2.5", style
    // "ROMANS" and VSpace2 0.2 are common to records 1..26.
    static constexpr Row rows[] = {
        {2, "Staition/Manhole", "", "", 3, 0, 0, 0, 0, 1, -1},
        {3, "Ground.Elevation", "", "", 3, 0, 2, 4, 90, 2, -1},
        {4, "Invert.Elevation", "", "", 3, 0, 2, 4, 90, 2, -1},
        {5, "Distance", "M", "", 3, 0, 1, 0, 0, 1, -1},
        {6, "KM", "", "", 3, 0, 0, 0, 90, 2, -1},
        {7, "Diameter", "M", "", 3, 0, 1, 0, 0, 1, -1},
        {8, "Slope", "M", "", 3, 0, 1, 0, 0, 1, -1},
        {9, "Lateral", "M0", "", 3, 0, 0, 0, 0, 1, -1},
        {10, "Depth", "0", "", 3, 0, 1, 4, 90, 1, -1},
        {11, "Gr.Slope", "M", "", 3, 0, 0, 0, 0, 1, 0},
        {12, "Cover", "0", "", 3, 0, 0, 0, 90, 1, 0},
        {13, "Drop", "M0", "", 3, 1, 1, 4, 90, 1, -1},
        {14, "Qdesign", "M0", "", 3, 1, 0, 0, 0, 0, 0},
        {15, "Vdesign", "M0", "", 3, 1, 0, 0, 0, 0, 0},
        {16, "Qmax1", "M0", "", 3, 1, 0, 0, 0, 0, 0},
        {17, "Vmax1 ", "M0", "", 3, 1, 0, 0, 0, 0, 0},
        {18, "Line#", "", "", 3, 0, 0, 0, 0, 0, -1},
        {19, "GR.line", "", "", 2, 0, 0, 0, 0, 0, -1},
        {20, "Axline", "", "", 50, 0, 0, 0, 0, 0, -1},
        {21, "Item20", "", "", 3, 0, 0, 0, 0, 0, -1},
        {22, "Base line", "", "", 46, 0, 0, 0, 0, 0, -1},
        {23, "GR.line", "", "", 2, 0, 0, 0, 0, 0, -1},
        {24, "Axline", "", "", 50, 0, 0, 0, 0, 0, -1},
        {25, "project line", "", "", 4, 0, 0, 0, 0, 0, -1},
        {26, "", "", "-7", 3, -4, 50, 0, 0, 0, 0},
    };
    // Value-initialised, so record 27 and every field a row leaves out stay empty or 0.
    CfgData d;
    CfgItem& first = d.Cfg[0];
    first.Name = "Item0";
    first.TextH = "2.5";
    // Record 1 is set apart from the rows: its style differs from the "ROMANS" of records 2..26.
    first.Style = "5";
    first.Color = 8;
    first.DivLen = 120;
    first.VSpace2 = 0.2F;
    for (const Row& r : rows) {
        // Row record numbers count from 1, so record 2 lands in Cfg[1].
        CfgItem& c = d.Cfg[static_cast<std::size_t>(r.record - 1)];
        c.Name = r.name;
        c.TextH = "2.5";
        c.Style = "ROMANS";
        c.HPos = r.hpos;
        c.RowY = r.rowY;
        c.Color = r.color;
        c.VSpace = r.vspace;
        c.DivLen = r.divLen;
        c.VSpace2 = 0.2F;
        c.HSpace = r.hspace;
        c.Rotate = r.rotate;
        c.RowH = r.rowH;
        c.Shown = r.shown;
    }
    // Cfg[27] is record 28, which loadcfg does not copy into the state; it reaches a new file
    // through newCfgFileBytes.
    CfgItem& keyPlan = d.Cfg[27];
    keyPlan.Name = "";
    keyPlan.TextH = "160";
    keyPlan.Style = "";
    keyPlan.HPos = "72";
    keyPlan.RowY = "30";
    keyPlan.Color = 100;
    keyPlan.DivLen = 50;

    static constexpr std::int16_t t1[] = {1, 2, 37, 38, 39, 40, 7, 5, 9, 54};
    static constexpr std::int16_t t2[] = {1, 2, 8, 6, 10, 15, 17, 20, 24, 27, 31, 32};
    static constexpr std::int16_t t3[] = {1, 2, 31, 32, 34, 35, 30, 17, 18, 27, 28, 19, 29};
    static constexpr std::int16_t t4[] = {1, 2, 40, 37, 38, 41, 42, 39, 32, 31, 43, 44};
    static constexpr std::int16_t t5[] = {1, 37, 41, 43, 31, 107, 108, 109};
    // Position 0 (record 40, the listing options) keeps zeros; the codes start at ColViews[1],
    // record 41, each list filling as many positions as it has entries, so t5's 8 codes end at
    // record 48.
    auto& v = d.ColViews;
    for (std::size_t k = 0; k < std::size(t1); ++k)
        v[k + 1].T1 = t1[k];
    for (std::size_t k = 0; k < std::size(t2); ++k)
        v[k + 1].T2 = t2[k];
    for (std::size_t k = 0; k < std::size(t3); ++k)
        v[k + 1].T3 = t3[k];
    // T4 is a float field, so these codes are stored as singles.
    for (std::size_t k = 0; k < std::size(t4); ++k)
        v[k + 1].T4 = t4[k];
    for (std::size_t k = 0; k < std::size(t5); ++k)
        v[k + 1].T5 = t5[k];
    return d;
}

std::string newCfgFileBytes()
{
    const CfgData d = defaultCfg();
    // Zero-filled, so the records skipped below, 27 and 29..39, are zero bytes in the file.
    std::string bytes(kLastRecord * kRecordSize, '\0');
    auto put = [&bytes](int n, const CfgRecord& rec) {
        std::memcpy(bytes.data() + static_cast<std::size_t>(n - 1) * kRecordSize, rec.data(),
                    kRecordSize);
    };
    for (int k = 0; k < kCfgItems; ++k)
        if (k != 26) // record 27 is written later by the profile window
            put(k + 1, encodeCfgItem(d.Cfg[static_cast<std::size_t>(k)]));
    for (int k = 0; k < kColViews; ++k)
        put(kFirstViewRecord + k, encodeColView(d.ColViews[static_cast<std::size_t>(k)]));
    return bytes;
}

std::string defaultCfgFile()
{
    std::error_code ec;
    // /proc/self/exe is the Linux link to the running program; when it cannot be read, the
    // program's folder is skipped.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        const fs::path file = dir / "kuldo.cfg";
        // An existing file there is used even when the folder is read-only; a missing one is
        // chosen only if it could be created there.
        if (fs::exists(file, ec) || folderWritable(dir))
            return file.string();
    }
    fs::path config;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0')
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        config = fs::path(home) / ".config";
    else
        config = fs::temp_directory_path(ec);
    return (config / "kuldo" / "kuldo.cfg").string();
}

std::string settingsFile(const State& st)
{
    // Unlike loadcfg, this does not store the default path in CfgFile.
    return st.run.CfgFile.empty() ? defaultCfgFile() : st.run.CfgFile;
}

namespace {

// Used only for a creation failure; unlike notice, it repeats every time.
void report(State& st, const std::string& text)
{
    LogMsg(*st.panel, text);
    st.dialogs->message(text);
}

// Logs `lines` and shows `box`, unless the last reading told the same.
void notice(State& st, const std::vector<std::string>& lines, const std::string& box)
{
    // Repeats are judged by the box text alone, so a change to the file that gives a different
    // message is told again.
    if (st.run.cfgNotice == box)
        return;
    st.run.cfgNotice = box;
    for (const std::string& line : lines)
        LogMsg(*st.panel, line);
    st.dialogs->message(box);
}

// The layers named by the colours of drawing items 2..21 and their text
// styles, which the profile output draws with. A drawing failure stops the
// preparation; it is logged.
void prepareDrawing(State& st)
{
    // With no drawing connected there is nothing to prepare, and nothing is reported.
    if (st.cad.doc == nullptr)
        return;
    try {
        // Cfg[1..20] are records 2..21; the first failing call stops the rest, and the layers made
        // before it stay.
        for (std::size_t k = 1; k <= 20; ++k) {
            const CfgItem& item = st.cfg.Cfg[k];
            // The layer is named by the colour number as text: Color 3 makes layer "3" in colour
            // 3.
            cad::Layer layer = st.cad.doc->Layers().Add(numText(item.Color));
            layer.setColor(toInt(item.Color));
            const std::string style = item.Style.trimmed();
            st.cad.doc->TextStyles().Add(style).setFontFile(style);
        }
    } catch (const cad::Error& e) {
        LogMsg(*st.panel, "Settings file: layers and text styles not made: " + e.description());
    }
}

} // namespace

CfgLoad loadcfg(State& st)
{
    // Fixes the path for this run, so later reads and writes of the settings use this same file.
    if (st.run.CfgFile.empty())
        st.run.CfgFile = defaultCfgFile();
    const std::string& path = st.run.CfgFile;
    std::error_code ec;
    // An error while checking counts as a missing file and leads to the creation path.
    if (fs::exists(path, ec)) {
        const CfgRead read = readCfgFile(path);
        // A file that cannot be read is not replaced: the defaults live only in memory.
        if (!read.error.empty()) {
            st.cfg = defaultCfg();
            st.run.SheetOpt = 1;
            const std::string text = "Settings file " + path + " cannot be read: " + read.error
                                     + "; the default settings are used and the file is left as "
                                       "it is.";
            notice(st, {text}, text);
            return CfgLoad::Damaged;
        }
        // Unusable records already arrive as their defaults, because readCfgFile starts from
        // defaultCfg.
        std::copy_n(read.data.Cfg.begin(), kItemRecordsRead, st.cfg.Cfg.begin());
        // Findings on records 28..60 are left to the readers of those records.
        const std::vector<std::string> findings = usedDefaults(path, read, 1, kItemRecordsRead);
        if (findings.empty()) {
            // Cleared after a clean read, so the next damage is told even if its text matches an
            // earlier message.
            st.run.cfgNotice.clear();
            return CfgLoad::Read;
        }
        // Every finding goes to the log, but the box holds either the single finding or a count,
        // such as "3 findings".
        notice(st, findings,
               findings.size() == 1
                   ? findings.front()
                   : "Settings file " + path + ": " + std::to_string(findings.size())
                         + " findings, the defaults are used for their records (see the log)");
        return CfgLoad::Damaged;
    }

    st.cfg = defaultCfg();
    st.run.SheetOpt = 1;
    // A failure here is ignored; replaceFile then fails and its cause is reported.
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (const std::string failure = files::replaceFile(path, newCfgFileBytes()); !failure.empty()) {
        report(st, "Settings file " + path + " cannot be created: " + failure);
        return CfgLoad::Failed;
    }
    // Runs only after the file is written; reading an existing file never touches the drawing.
    prepareDrawing(st);
    return CfgLoad::Created;
}

} // namespace model
