// The settings file "kuldo.cfg": 128-byte records, 1..28 the profile drawing
// items (Cfg), 40..60 the six table views (ColViews, record 40 the listing
// options). Little-endian; integers 16-bit, singles 32-bit floats; fixed texts
// padded with blanks. This module holds the record codec, the defaults, the
// record reads (each record checked) and writes (each a safe replacement of
// the file, platform/files) that the profile window, the output
// configuration and the listing share, and loadcfg.
#pragma once

#include "model/fixed_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace model {

struct State;

// One profile drawing item.
struct CfgItem {
    FixedText<18> Name;
    FixedText<7> TextH; // text height, as text
    FixedText<7> Style; // text style (line type for line items)
    std::string HPos;   // horizontal placement code, variable length
    FixedText<7> RowY;  // row position, as text
    float Color = 0;    // colour index
    float VSpace = 0;
    float DivLen = 0;
    float VSpace2 = 0;
    float HSpace = 0;
    float Rotate = 0; // degrees
    std::int16_t Spare = 0;
    float RowH = 0;
    std::int16_t Shown = 0; // -1 shown in the data table, 0 hidden
};

// One position of the table views: the column code each view shows there.
struct ColView {
    std::int16_t T1 = 0;
    std::int16_t T2 = 0;
    std::int16_t T3 = 0;
    float T4 = 0;
    std::int16_t T5 = 0;
    std::int16_t Custom = 0;
};

constexpr int kCfgItems = 28; // records 1..28
constexpr int kColViews = 21; // records 40..60
constexpr int kFirstViewRecord = 40;
constexpr std::size_t kRecordSize = 128;
constexpr std::size_t kMaxHPos = 55; // longest placement text a record holds

struct CfgData {
    std::array<CfgItem, kCfgItems> Cfg{};      // Cfg[k] is record k + 1
    std::array<ColView, kColViews> ColViews{}; // ColViews[k] is record 40 + k
};

using CfgRecord = std::array<std::uint8_t, kRecordSize>;

// Record codec. A placement text longer than 55 characters is cut at 55.
CfgRecord encodeCfgItem(const CfgItem& item);
// Reads an item record; nullopt when its placement length cannot fit.
std::optional<CfgItem> decodeCfgItem(const CfgRecord& rec);
CfgRecord encodeColView(const ColView& view);
ColView decodeColView(const CfgRecord& rec);

// The defaults a new settings file is created with (records 1..26 and 28 as
// written, record 27 empty, the default view codes).
CfgData defaultCfg();

// The whole content of a new settings file (records 1..60, 7680 bytes).
std::string newCfgFileBytes();

// Where the settings file lives: kuldo.cfg in the program's folder, or in the
// user's configuration folder (XDG_CONFIG_HOME/kuldo) when the program's
// folder cannot be written and holds no settings file.
std::string defaultCfgFile();

// The settings file of the running program: st.run.CfgFile, or the default
// place while none has been set.
[[nodiscard]] std::string settingsFile(const State& st);

// Result of a file operation on the settings file.
struct CfgIo {
    std::string error; // the file could not be read or written: the file and the cause
    // Records read that were not usable, each named with the file; their
    // defaults are in use: "Settings file /p/kuldo.cfg, record 5: RowH is
    // not a finite number; the defaults are used".
    std::vector<std::string> findings;
    bool ok() const { return error.empty(); }
};

// Records first..last of a settings file that are not usable, and why.
struct CfgFinding {
    int first = 0;
    int last = 0;
    std::string what; // "RowH is 3E+38, outside -1000000 to 1000000"
    // "record 5", or "records 8 to 60" for several.
    std::string records() const;
};

// A settings file read whole, each record checked: a record is not usable
// when the file ends before its last byte, its placement text cannot fit,
// a single is not a finite number or a value lies outside its field's range
// (colour indexes -256 to 256, the sheet option 0 to 3, view codes 16-bit,
// other sizes and angles within a million).
struct CfgRead {
    CfgData data; // records 1..28 and 40..60 as read, the default of each one not usable
    std::vector<CfgFinding> findings;
    std::string error; // the file cannot be read (a folder, no access): the cause
};
CfgRead readCfgFile(const std::string& path);
// "Settings file <path>, record 5: <what>".
std::string findingText(const std::string& path, const CfgFinding& finding);
// What a reader of the settings file adds to a finding or to the cause of
// a file it cannot read when it goes on with the defaults.
inline constexpr std::string_view kCfgDefaultsUsed = "; the defaults are used";
// The findings that touch records first..last, each as findingText followed
// by kCfgDefaultsUsed.
std::vector<std::string> usedDefaults(const std::string& path, const CfgRead& read, int first,
                                      int last);

// Record n (1..28) of the file, checked as readCfgFile checks it: `item` is
// the record, or its default when the record is not usable (named in the
// findings); a file that cannot be read leaves `item` and is the error.
CfgIo readCfgItem(const std::string& path, int n, CfgItem& item);
// Puts each record (number, bytes) into the file, leaving the other records
// as they are (the file is made when missing), in one replacement of the
// file (platform/files): a failure leaves the old file as it was.
CfgIo writeCfgRecords(const std::string& path, const std::vector<std::pair<int, CfgRecord>>& recs);
// The view records 40..60 of a file, checked as readCfgFile checks them;
// a file that cannot be read leaves `views` and is the error.
CfgIo readColViews(const std::string& path, std::array<ColView, kColViews>& views);
CfgIo writeColViews(const std::string& path, const std::array<ColView, kColViews>& views);
// The view records 40..60 (number, bytes) of `views`, for writeCfgRecords.
std::vector<std::pair<int, CfgRecord>> colViewRecords(const std::array<ColView, kColViews>& views);

// What loadcfg did.
enum class CfgLoad {
    Read,    // the existing file was read
    Created, // the file was missing and has been created with the defaults
    Damaged, // the file is unreadable, or records of it are not usable: defaults in use for them
    Failed,  // the file could not be created: defaults in use
};

// Reads records 1..27 of the settings file into st.cfg.Cfg, or creates the
// file with the defaults (SheetOpt becomes 1) and adds to the connected
// drawing the layers named by the item colours ("3", "2", "50") in those
// colours and the items' text style "ROMANS". CfgFile is set to the default
// place when empty. A record that is not usable is named in the log and its
// defaults are used; a file that cannot be read (a folder, no access) is
// named with the cause and the defaults are used throughout; either way one
// message tells the user (not again while the file stays as it was told),
// and the file is left as it is. A file that cannot be created is reported
// with its cause.
CfgLoad loadcfg(State& st);

} // namespace model
