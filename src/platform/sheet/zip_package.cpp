#include "platform/sheet/zip_package.h"

#include "platform/files/replace_file.h"
#include "platform/sheet/errors.h"
#include "platform/unicode/utf8.h"

#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <map>
#include <new>

namespace sheet {

namespace {

// Entries written anew are compressed for speed: a sheet of 100,000 lines
// is some 90 MB of XML, which the best ratio would take seconds to pack.
// The memory level is zlib's default, as QuaZip deflates.
constexpr int kLevel = 1;
constexpr int kMemLevel = 8;
// The compressed bytes of a part made by the program are kept in blocks of
// this size.
constexpr std::size_t kRawBlock = std::size_t{1} << 20;
// zlib deflates into a buffer of this size, emptied into the blocks.
constexpr std::size_t kDeflateOut = std::size_t{1} << 16;
// zlib takes at most this many bytes of input in one call.
constexpr std::size_t kZlibInput = std::size_t{1} << 30;

// Bounds of what a part may inflate to, so that a size the archive states
// falsely or a zip bomb is refused before its memory is taken. Deflate
// makes at most 258 bytes of two bits: no stream grows more than 1032
// times (the slack covers a stream's last block). Sheets compress some 3
// to 15 times; 50 times the whole file leaves room for the most regular.
// No part is taken beyond 1 GB of XML.
constexpr std::uint64_t kDeflateGrowth = 1032;
constexpr std::uint64_t kDeflateSlack = 1024;
constexpr std::uint64_t kFileGrowth = 50;
constexpr std::uint64_t kMaxPartBytes = std::uint64_t{1} << 30;
// Inflated in steps of this size, the output growing only as it comes.
constexpr std::size_t kInflateStep = std::size_t{1} << 20;

QString qtPath(const std::filesystem::path& file)
{
    return QFile::decodeName(QByteArray::fromStdString(file.string()));
}

// What the first bytes of `file` say it is: throws for what cannot be a
// workbook archive.
void checkStart(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw fileError(Error::Kind::ReadFailed, file, "the file cannot be read");
    std::array<unsigned char, 8> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    constexpr std::array<unsigned char, 8> compound = {0xD0, 0xCF, 0x11, 0xE0,
                                                       0xA1, 0xB1, 0x1A, 0xE1};
    if (got == head.size() && head == compound)
        throw fileError(Error::Kind::Encrypted, file,
                        "the workbook is encrypted (password-protected) or in the old binary "
                        "format; save it as an .xlsx workbook without a password");
    if (got < 4 || head[0] != 'P' || head[1] != 'K')
        throw fileError(Error::Kind::NotWorkbook, file,
                        "the file is not a workbook (.xlsx is a zip archive)");
}

// The name under which an archive reader takes a part: "\" read as "/",
// empty and "." folders dropped, ".." taking back the folder before it (or
// nothing, at the top, where unzip tools drop it), letters of either case
// alike. "xl//worksheets/sheet1.xml", "xl/./worksheets/sheet1.xml",
// "../xl/worksheets/sheet1.xml", "/XL/worksheets/sheet1.xml" and
// "xl\worksheets\sheet1.xml" all name "xl/worksheets/sheet1.xml".
QString partKey(const QString& name)
{
    QString slashed = name;
    slashed.replace(u'\\', u'/');
    QStringList folders;
    for (const QString& step : slashed.split(u'/')) {
        if (step == u"..") {
            if (!folders.isEmpty())
                folders.removeLast();
        } else if (!step.isEmpty() && step != u".") {
            folders.append(step);
        }
    }
    return folders.join(u'/').toCaseFolded();
}

// Part names that an archive reader takes for one are one part: a
// spreadsheet program may take either of two such entries, an unzip tool
// writes both to one file, the later over the earlier, and a save would
// write two entries of one name. Such an archive is refused naming both.
void checkOnce(std::map<QString, QString>& names, const QString& name,
               const std::filesystem::path& file)
{
    const auto [at, added] = names.try_emplace(partKey(name), name);
    if (added)
        return;
    const std::string first = at->second.toStdString();
    const std::string second = name.toStdString();
    const std::string also =
        first == second ? std::string()
                        : ", also as " + second
                              + " (names that differ only in the case of letters, in \"\\\" "
                                "for \"/\" or in \"/\", \"./\" and \"../\" that lead to the "
                                "same folder name one part)";
    throw fileError(Error::Kind::Damaged, file,
                    "the archive holds the part " + first + " twice" + also
                        + "; a spreadsheet program may read either one: save the workbook again "
                          "in the spreadsheet program");
}

void readEntries(QuaZip& zip, std::vector<ZipEntry>& entries, const std::filesystem::path& file,
                 std::uint64_t fileBytes)
{
    // The parts' compressed bytes lie side by side in the file: more of them
    // than the file holds are parts laid over each other (a zip bomb).
    std::uint64_t compressed = 0;
    std::map<QString, QString> names;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            throw fileError(Error::Kind::Damaged, file, "the zip directory is damaged");
        if (info.isEncrypted())
            throw fileError(Error::Kind::Encrypted, file,
                            "the workbook's parts are encrypted; save it without a password");
        compressed += info.compressedSize;
        if (info.compressedSize > fileBytes || compressed > fileBytes)
            throw fileError(Error::Kind::Damaged, file,
                            "the part " + info.name.toStdString()
                                + " lies over other parts or beyond the end of the file");
        checkOnce(names, info.name, file);
        ZipEntry e;
        // Some writers leave Windows paths ("xl\workbook.xml"); a zip
        // entry's folders are parted by "/", which the names are read and
        // written with.
        e.name = info.name.toStdString();
        std::replace(e.name.begin(), e.name.end(), '\\', '/');
        e.method = info.method;
        e.crc = info.crc;
        e.size = info.uncompressedSize;
        e.modified = info.dateTime.toMSecsSinceEpoch();
        e.externalAttributes = info.externalAttr;
        QuaZipFile part(&zip);
        int method = 0;
        int level = 0;
        if (!part.open(QIODevice::ReadOnly, &method, &level, true))
            throw fileError(Error::Kind::Damaged, file,
                            "the part " + e.name + " cannot be read from the archive");
        const QByteArray raw = part.readAll();
        part.close();
        if (static_cast<quint64>(raw.size()) != info.compressedSize)
            throw fileError(Error::Kind::Damaged, file, "the part " + e.name + " is cut short");
        e.raw.blocks.push_back(raw.toStdString());
        entries.push_back(std::move(e));
    }
    if (zip.getZipError() != UNZ_OK)
        throw fileError(Error::Kind::Damaged, file, "the zip archive is damaged");
}

// The inflated bytes of a deflated entry, up to `upTo` bytes (one more than
// the size the archive states for the whole part); a stream that goes on is
// cut there, whatever it would have grown to. Broken data ends the bytes
// early (the checksum refuses a whole part).
std::string inflateRaw(const ZipEntry& e, std::uint64_t upTo)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(upTo));
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return {};
    auto block = e.raw.blocks.begin();
    int rc = Z_OK;
    while (rc == Z_OK && out.size() < upTo) {
        if (z.avail_in == 0 && block != e.raw.blocks.end()) {
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block->data()));
            z.avail_in = static_cast<uInt>(block->size());
            ++block;
        }
        const std::size_t step = std::min<std::uint64_t>(kInflateStep, upTo - out.size());
        const std::size_t at = out.size();
        out.resize(at + step);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + at);
        z.avail_out = static_cast<uInt>(step);
        rc = inflate(&z, Z_NO_FLUSH);
        out.resize(at + step - z.avail_out);
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END && upTo > e.size && out.size() == e.size)
        out.clear();
    return out;
}

// The pieces of a part deflated as they come into `entry`'s compressed
// bytes, as a zip entry holds them (no zlib header), with their checksum
// and size.
class Deflater {
public:
    explicit Deflater(ZipEntry& entry) : m_entry(entry)
    {
        // With these settings zlib fails only for want of memory.
        if (deflateInit2(&m_z, kLevel, Z_DEFLATED, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY)
            != Z_OK)
            throw std::bad_alloc();
        m_entry.raw.blocks.clear();
        m_entry.method = Z_DEFLATED;
        m_entry.crc = static_cast<std::uint32_t>(crc32_z(0, nullptr, 0));
        m_entry.size = 0;
    }
    ~Deflater() { deflateEnd(&m_z); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void add(std::string_view piece)
    {
        m_entry.crc = static_cast<std::uint32_t>(
            crc32_z(m_entry.crc, reinterpret_cast<const Bytef*>(piece.data()), piece.size()));
        m_entry.size += piece.size();
        while (!piece.empty()) {
            const std::size_t step = std::min(piece.size(), kZlibInput);
            run(piece.substr(0, step), Z_NO_FLUSH);
            piece.remove_prefix(step);
        }
    }
    void finish() { run({}, Z_FINISH); }

private:
    // Deflates `in` until zlib has taken it all (and, finishing, ended the
    // stream), the compressed bytes kept as they come.
    void run(std::string_view in, int flush)
    {
        m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        m_z.avail_in = static_cast<uInt>(in.size());
        int rc = Z_OK;
        do {
            m_z.next_out = reinterpret_cast<Bytef*>(m_out.data());
            m_z.avail_out = static_cast<uInt>(m_out.size());
            rc = deflate(&m_z, flush);
            keep(std::string_view(m_out).substr(0, m_out.size() - m_z.avail_out));
        } while (m_z.avail_in > 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    }

    // Appends compressed bytes to the last block, a new block begun when it
    // is full. The first block grows as a small part needs; the next ones
    // take their whole room at once.
    void keep(std::string_view bytes)
    {
        std::vector<std::string>& blocks = m_entry.raw.blocks;
        while (!bytes.empty()) {
            if (blocks.empty() || blocks.back().size() == kRawBlock) {
                blocks.emplace_back();
                if (blocks.size() > 1)
                    blocks.back().reserve(kRawBlock);
            }
            const std::size_t n = std::min(bytes.size(), kRawBlock - blocks.back().size());
            blocks.back().append(bytes.substr(0, n));
            bytes.remove_prefix(n);
        }
    }

    ZipEntry& m_entry;
    z_stream m_z{};
    std::string m_out = std::string(kDeflateOut, '\0');
};

// The archive's bytes as QuaZip writes them, handed on to the replacement of
// the file. QuaZip cannot seek back on it, so it puts each part's checksum
// and sizes after the part's bytes (a data descriptor) instead of into the
// header before them.
class ReplacementDevice final : public QIODevice {
public:
    explicit ReplacementDevice(files::Replacement& to) : m_to(to)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 bytes) override
    {
        return m_to.write(std::string_view(data, static_cast<std::size_t>(bytes))) ? bytes : -1;
    }

private:
    files::Replacement& m_to;
};

// Writes one entry, its compressed bytes as they are; false when the archive
// refused it.
bool writeEntry(QuaZip& zip, const ZipEntry& e)
{
    QuaZipFile part(&zip);
    QuaZipNewInfo info(QString::fromStdString(e.name));
    info.dateTime =
        e.modified ? QDateTime::fromMSecsSinceEpoch(e.modified) : QDateTime::currentDateTime();
    info.externalAttr = e.externalAttributes;
    info.uncompressedSize = static_cast<ulong>(e.size);
    // The level only sets the header's flags that tell how hard a part was
    // packed.
    const int level = e.made ? kLevel : Z_DEFAULT_COMPRESSION;
    if (!part.open(QIODevice::WriteOnly, info, nullptr, e.crc, e.method, level, true))
        return false;
    for (const std::string& block : e.raw.blocks)
        if (part.write(block.data(), static_cast<qint64>(block.size()))
            != static_cast<qint64>(block.size()))
            return false;
    part.close();
    return part.getZipError() == ZIP_OK;
}

// The bytes of a stored entry, its blocks joined, up to `upTo` of them.
std::string stored(const RawBytes& raw, std::uint64_t upTo)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(std::min(raw.size(), upTo)));
    for (const std::string& block : raw.blocks) {
        if (out.size() >= upTo)
            break;
        out.append(block, 0, static_cast<std::size_t>(upTo - out.size()));
    }
    return out;
}

} // namespace

std::uint64_t RawBytes::size() const
{
    std::uint64_t n = 0;
    for (const std::string& block : blocks)
        n += block.size();
    return n;
}

Package Package::read(const std::filesystem::path& file)
{
    checkStart(file);
    Package p;
    p.m_file = file;
    std::error_code ec;
    p.m_fileBytes = std::filesystem::file_size(file, ec);
    if (ec)
        throw fileError(Error::Kind::ReadFailed, file, "the file cannot be read");
    QuaZip zip(qtPath(file));
    if (!zip.open(QuaZip::mdUnzip))
        throw fileError(Error::Kind::Damaged, file, "the zip archive is damaged or cut short");
    readEntries(zip, p.m_entries, file, p.m_fileBytes);
    zip.close();
    return p;
}

Package Package::of(const std::vector<std::pair<std::string, std::string>>& entries)
{
    Package p;
    for (const auto& [name, content] : entries)
        p.put(name, content);
    return p;
}

ZipEntry* Package::find(std::string_view name)
{
    return const_cast<ZipEntry*>(std::as_const(*this).find(name));
}

const ZipEntry* Package::find(std::string_view name) const
{
    const ZipEntry* loose = nullptr;
    for (const ZipEntry& e : m_entries) {
        if (e.removed)
            continue;
        if (e.name == name)
            return &e;
        if (!loose && unicode::sameFolded(e.name, name))
            loose = &e;
    }
    return loose;
}

void Package::checkStated(const ZipEntry& e) const
{
    if (e.method != 0 && e.method != Z_DEFLATED)
        throw fileError(Error::Kind::Damaged, m_file,
                        "the part " + e.name + " is packed by an unknown method");
    const std::uint64_t raw = e.raw.size();
    if (e.method == 0 ? e.size != raw : e.size > raw * kDeflateGrowth + kDeflateSlack)
        throw fileError(Error::Kind::Damaged, m_file,
                        "the part " + e.name + " states " + std::to_string(e.size)
                            + " bytes, more than its " + std::to_string(raw)
                            + " compressed bytes can hold");
    // What the program made itself is no file's claim.
    const std::uint64_t limit = std::min(kMaxPartBytes, m_fileBytes * kFileGrowth);
    if (!e.made && e.size > limit)
        throw fileError(Error::Kind::Damaged, m_file,
                        "the part " + e.name + " would take " + std::to_string(e.size)
                            + " bytes, more than the program takes from a workbook of "
                            + std::to_string(m_fileBytes) + " bytes (at most "
                            + std::to_string(limit) + ")");
}

std::string Package::contents(const ZipEntry& e) const
{
    checkStated(e);
    const std::string out = e.method == 0 ? stored(e.raw, e.size) : inflateRaw(e, e.size + 1);
    if (out.size() > e.size)
        throw fileError(Error::Kind::Damaged, m_file,
                        "the part " + e.name + " inflates to more than the "
                            + std::to_string(e.size) + " bytes it states");
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(out.size())));
    if (out.size() != e.size || crc != e.crc)
        throw fileError(Error::Kind::Damaged, m_file, "the part " + e.name + " is damaged");
    return out;
}

Package::Head Package::head(const ZipEntry& e, std::size_t bytes) const
{
    if (e.size <= bytes)
        return {contents(e), true};
    checkStated(e);
    std::string out = e.method == 0 ? stored(e.raw, bytes) : inflateRaw(e, bytes);
    return {std::move(out), false};
}

const ZipEntry& Package::entry(std::string_view name) const
{
    const ZipEntry* e = find(name);
    if (!e)
        throw fileError(Error::Kind::Damaged, m_file,
                        "the part " + std::string(name) + " is missing");
    return *e;
}

std::string Package::contents(std::string_view name) const { return contents(entry(name)); }

void Package::put(const std::string& name, std::string_view content)
{
    put(name, [content](const auto& out) { out(content); });
}

void Package::put(const std::string& name, const PartWriter& write)
{
    ZipEntry made;
    {
        Deflater deflater(made);
        write([&](std::string_view piece) { deflater.add(piece); });
        deflater.finish();
    }
    ZipEntry* e = find(name);
    if (!e) {
        m_entries.push_back(ZipEntry{});
        e = &m_entries.back();
        e->name = name;
    }
    e->raw = std::move(made.raw);
    e->method = made.method;
    e->crc = made.crc;
    e->size = made.size;
    e->modified = 0;
    e->made = true;
}

void Package::remove(std::string_view name)
{
    if (ZipEntry* e = find(name))
        e->removed = true;
}

void Package::write(const std::filesystem::path& file) const
{
    // The archive goes to disk as it is written; nothing reaches the file
    // before the whole archive stands.
    files::Replacement replacement(file);
    const auto failed = [&](const char* what) {
        return fileError(Error::Kind::WriteFailed, file,
                         replacement.failure().empty() ? what : replacement.failure());
    };
    {
        ReplacementDevice out(replacement);
        QuaZip zip(&out);
        zip.setAutoClose(false);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            throw failed("the zip archive cannot be started");
        bool written = true;
        for (const ZipEntry& e : m_entries)
            if (written && !e.removed)
                written = writeEntry(zip, e);
        zip.close();
        if (!written || zip.getZipError() != ZIP_OK)
            throw failed("the zip archive cannot be written");
    }
    const std::string failure = replacement.commit();
    if (!failure.empty())
        throw fileError(Error::Kind::WriteFailed, file, failure);
}

} // namespace sheet
