// The zip archive of a workbook: its entries in order, each kept as its
// compressed bytes so that an entry the program does not change is written
// back byte for byte; entries replaced, added or removed; the whole archive
// written to a temporary file beside the target and renamed over it, so
// that a failed save leaves the old file as it was. Zip through QuaZip,
// inflating through zlib.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

struct ZipEntry {
    std::string name;
    std::string raw;           // the compressed bytes as read
    std::uint16_t method = 0;  // 0 stored, 8 deflated
    std::uint32_t crc = 0;     // of the uncompressed bytes
    std::uint64_t size = 0;    // uncompressed
    std::int64_t modified = 0; // modification time, ms since the epoch; 0: when written
    std::uint32_t externalAttributes = 0;
    std::optional<std::string> content; // new uncompressed bytes, replacing raw
    bool removed = false;
};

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
    // The uncompressed bytes of an entry. Throws sheet::Error (Damaged)
    // naming `file` and the part when they cannot be inflated or fail their
    // checksum, and before anything is inflated when the size the archive
    // states is more than its compressed bytes can hold or more than the
    // program takes from a file of this size (50 times the file, at most
    // 1 GB): a zip bomb or a false size. A part that inflates beyond the
    // size stated is refused there.
    [[nodiscard]] std::string contents(const ZipEntry& entry) const;
    [[nodiscard]] std::string contents(std::string_view name) const;

    // Replaces the bytes of entry `name`, adding it at the end when missing.
    void put(const std::string& name, std::string content);
    void remove(std::string_view name);

    // Writes the archive to `file` atomically. Throws sheet::Error
    // (WriteFailed) with the cause; the file is then as it was.
    void write(const std::filesystem::path& file) const;

    const std::vector<ZipEntry>& entries() const { return m_entries; }
    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::uint64_t m_fileBytes = 0; // of the file read; 0 for a new archive
    std::vector<ZipEntry> m_entries;
};

} // namespace sheet
