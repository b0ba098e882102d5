#include "platform/sheet/zip_package.h"

#include "platform/sheet/errors.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>

namespace sheet {

namespace {

// Entries written anew are compressed for speed: a sheet of 100,000 lines
// is some 70 MB of XML, which the best ratio would take seconds to pack.
constexpr int kLevel = 1;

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

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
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

void readEntries(QuaZip& zip, std::vector<ZipEntry>& entries, const std::filesystem::path& file,
                 std::uint64_t fileBytes)
{
    // The parts' compressed bytes lie side by side in the file: more of them
    // than the file holds are parts laid over each other (a zip bomb).
    std::uint64_t compressed = 0;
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
        ZipEntry e;
        e.name = info.name.toStdString();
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
        e.raw = raw.toStdString();
        entries.push_back(std::move(e));
    }
    if (zip.getZipError() != UNZ_OK)
        throw fileError(Error::Kind::Damaged, file, "the zip archive is damaged");
}

// The inflated bytes of a deflated entry, up to one byte more than the size
// the archive states; a stream that goes on is cut there, whatever it would
// have grown to. Broken data ends the bytes early (the checksum refuses it).
std::string inflateRaw(const ZipEntry& e)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(e.size) + 1);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(e.raw.data()));
    z.avail_in = static_cast<uInt>(e.raw.size());
    int rc = Z_OK;
    while (rc == Z_OK && out.size() <= e.size) {
        const std::size_t step = std::min<std::uint64_t>(kInflateStep, e.size + 1 - out.size());
        const std::size_t at = out.size();
        out.resize(at + step);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + at);
        z.avail_out = static_cast<uInt>(step);
        rc = inflate(&z, Z_NO_FLUSH);
        out.resize(at + step - z.avail_out);
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END && out.size() == e.size)
        out.clear();
    return out;
}

// Writes one entry; false when the archive refused it.
bool writeEntry(QuaZip& zip, const ZipEntry& e)
{
    QuaZipFile part(&zip);
    if (e.content) {
        QuaZipNewInfo info(QString::fromStdString(e.name));
        info.dateTime =
            e.modified ? QDateTime::fromMSecsSinceEpoch(e.modified) : QDateTime::currentDateTime();
        info.externalAttr = e.externalAttributes;
        if (!part.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, kLevel)
            || part.write(e.content->data(), static_cast<qint64>(e.content->size()))
                   != static_cast<qint64>(e.content->size()))
            return false;
    } else {
        QuaZipNewInfo info(QString::fromStdString(e.name));
        info.dateTime = QDateTime::fromMSecsSinceEpoch(e.modified);
        info.externalAttr = e.externalAttributes;
        info.uncompressedSize = static_cast<ulong>(e.size);
        if (!part.open(QIODevice::WriteOnly, info, nullptr, e.crc, e.method, Z_DEFAULT_COMPRESSION,
                       true)
            || part.write(e.raw.data(), static_cast<qint64>(e.raw.size()))
                   != static_cast<qint64>(e.raw.size()))
            return false;
    }
    part.close();
    return part.getZipError() == ZIP_OK;
}

} // namespace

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
        if (!loose && sameIgnoringCase(e.name, name))
            loose = &e;
    }
    return loose;
}

std::string Package::contents(const ZipEntry& e) const
{
    if (e.content)
        return *e.content;
    if (e.method != 0 && e.method != Z_DEFLATED)
        throw fileError(Error::Kind::Damaged, m_file,
                        "the part " + e.name + " is packed by an unknown method");
    const std::uint64_t raw = e.raw.size();
    if (e.method == 0 ? e.size != raw : e.size > raw * kDeflateGrowth + kDeflateSlack)
        throw fileError(Error::Kind::Damaged, m_file,
                        "the part " + e.name + " states " + std::to_string(e.size)
                            + " bytes, more than its " + std::to_string(raw)
                            + " compressed bytes can hold");
    const std::uint64_t limit = std::min(kMaxPartBytes, m_fileBytes * kFileGrowth);
    if (e.size > limit)
        throw fileError(Error::Kind::Damaged, m_file,
                        "the part " + e.name + " would take " + std::to_string(e.size)
                            + " bytes, more than the program takes from a workbook of "
                            + std::to_string(m_fileBytes) + " bytes (at most "
                            + std::to_string(limit) + ")");
    const std::string out = e.method == 0 ? e.raw : inflateRaw(e);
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

std::string Package::contents(std::string_view name) const
{
    const ZipEntry* e = find(name);
    if (!e)
        throw fileError(Error::Kind::Damaged, m_file,
                        "the part " + std::string(name) + " is missing");
    return contents(*e);
}

void Package::put(const std::string& name, std::string content)
{
    ZipEntry* e = find(name);
    if (!e) {
        m_entries.push_back(ZipEntry{});
        e = &m_entries.back();
        e->name = name;
    }
    e->content = std::move(content);
    e->modified = 0;
}

void Package::remove(std::string_view name)
{
    if (ZipEntry* e = find(name))
        e->removed = true;
}

void Package::write(const std::filesystem::path& file) const
{
    QSaveFile out(qtPath(file));
    if (!out.open(QIODevice::WriteOnly))
        throw fileError(Error::Kind::WriteFailed, file, out.errorString().toStdString());
    {
        QuaZip zip(&out);
        zip.setAutoClose(false);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            throw fileError(Error::Kind::WriteFailed, file, "the zip archive cannot be started");
        bool written = true;
        for (const ZipEntry& e : m_entries)
            if (written && !e.removed)
                written = writeEntry(zip, e);
        zip.close();
        if (!written || zip.getZipError() != ZIP_OK || out.error() != QFileDevice::NoError) {
            const std::string cause = out.error() != QFileDevice::NoError
                                          ? out.errorString().toStdString()
                                          : "the zip archive cannot be written";
            out.cancelWriting();
            throw fileError(Error::Kind::WriteFailed, file, cause);
        }
    }
    if (!out.commit())
        throw fileError(Error::Kind::WriteFailed, file, out.errorString().toStdString());
}

} // namespace sheet
