// The zip archive of a workbook: its entries in order, each kept as its
// compressed bytes so that an entry the program does not change is written
// back byte for byte; entries replaced, added or removed, a new entry
// compressed piece by piece as it is made, so that no more than the piece
// being made is held uncompressed; the archive streamed into a temporary
// file beside the target and renamed over it (platform/files), so that a
// failed save leaves the old file as it was. Zip through QuaZip, deflating
// and inflating through zlib.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// The compressed bytes of an entry, in blocks: a part made a piece at a time
// grows block by block, never copied to a larger place.
struct RawBytes {
    std::vector<std::string> blocks;

    [[nodiscard]] std::uint64_t size() const;
};

struct ZipEntry {
    std::string name;          // folders parted by "/", also where the file had "\"
    RawBytes raw;              // the compressed bytes, as read or as made
    std::uint16_t method = 0;  // 0 stored, 8 deflated
    std::uint32_t crc = 0;     // of the uncompressed bytes
    std::uint64_t size = 0;    // uncompressed
    std::int64_t modified = 0; // modification time, ms since the epoch; 0: when written
    std::uint32_t externalAttributes = 0;
    bool made = false; // compressed by the program, not read from a file
    bool removed = false;
};

// The bytes of a part, written in pieces, in order, through `out`.
using PartWriter = std::function<void(const std::function<void(std::string_view)>& out)>;

class Package {
public:
    // The archive of `file`. Throws sheet::Error: NotWorkbook for a file that
    // is no zip archive, Encrypted for an encrypted archive or the old binary
    // format, Damaged for a broken archive or one whose parts lie over each
    // other, ReadFailed when unreadable.
    [[nodiscard]] static Package read(const std::filesystem::path& file);
    // An archive of the given entries (name, content), not yet on disk.
    [[nodiscard]] static Package
    of(const std::vector<std::pair<std::string, std::string>>& entries);

    // The entry named `name` (exactly, else without regard to ASCII case), not
    // removed; null when there is none.
    [[nodiscard]] ZipEntry* find(std::string_view name);
    [[nodiscard]] const ZipEntry* find(std::string_view name) const;
    // The entry named `name` as find() looks for it. Throws sheet::Error
    // (Damaged) naming the part when there is none.
    [[nodiscard]] const ZipEntry& entry(std::string_view name) const;
    // The uncompressed bytes of an entry. Throws sheet::Error (Damaged)
    // naming `file` and the part when they cannot be inflated or fail their
    // checksum, and before anything is inflated when the size the archive
    // states is more than its compressed bytes can hold or more than the
    // program takes from a file of this size (50 times the file, at most
    // 1 GB): a zip bomb or a false size. A part that inflates beyond the
    // size stated is refused there.
    [[nodiscard]] std::string contents(const ZipEntry& entry) const;
    [[nodiscard]] std::string contents(std::string_view name) const;
    // The first `bytes` of an entry, or the whole entry (`whole`, checked as
    // contents() checks it) when it is no longer: a look at what stands at a
    // part's start without inflating it through. Throws as contents() does
    // before it inflates.
    struct Head {
        std::string bytes;
        bool whole = false;
    };
    [[nodiscard]] Head head(const ZipEntry& entry, std::size_t bytes) const;

    // Replaces the bytes of entry `name`, adding it at the end when missing.
    void put(const std::string& name, std::string_view content);
    // Replaces the bytes of entry `name` by those `write` gives, each piece
    // compressed as it comes; adds the entry at the end when missing.
    void put(const std::string& name, const PartWriter& write);
    void remove(std::string_view name);

    // Writes the archive to `file` atomically, streaming it to disk. Throws
    // sheet::Error (WriteFailed) with the cause; the file is then as it was.
    void write(const std::filesystem::path& file) const;

    const std::vector<ZipEntry>& entries() const { return m_entries; }
    const std::filesystem::path& file() const { return m_file; }

private:
    // Throws for an entry that states what it cannot be (contents()).
    void checkStated(const ZipEntry& entry) const;

    std::filesystem::path m_file;
    std::uint64_t m_fileBytes = 0; // of the file read; 0 for a new archive
    std::vector<ZipEntry> m_entries;
};

} // namespace sheet
