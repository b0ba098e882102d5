/*
 * Holds a profile export's entity records in a scratch file and notes the layers they name. At the
 * end it writes the table section, the entities and the end markers into a replacement of the
 * target file, then commits it. Calls run open, then write, then finish; measure takes the place
 * of open when only the span is wanted. A failed write leaves the stream WriteFailed, which
 * refuses every later call until the next open.
 */
#include "profile/draw/dxf_stream.h"

#include "model/dxf_records.h"
#include "platform/cad/database.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace profile {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Group code 8 carries a record's layer name.
constexpr std::string_view kLayerCode = " 8 ";
constexpr std::size_t kCopyChunk = 1 << 16;

} // namespace

DxfStream::DxfStream() : m_codec(false, "ANSI_1252") {}

// Keeps the first message: once the stream is WriteFailed, later refusals return false without
// changing it.
bool DxfStream::fail(const std::string& why)
{
    if (m_state == State::Open) {
        m_state = State::WriteFailed;
        m_error = "The DXF file " + m_file.string() + " could not be written: " + why;
    } else if (m_state == State::NotOpen) {
        m_error = "No DXF file is open";
    }
    return false;
}

bool DxfStream::open(const std::filesystem::path& file)
{
    m_measuring = false;
    m_span = {};
    m_layers.clear();
    m_named.clear();
    m_file = file;
    // Both the replacement and the scratch file must start; if either fails, both are released and
    // the stream stays not open.
    m_out = std::make_unique<files::Replacement>(file);
    std::string failure = m_out->failure();
    if (failure.empty()) {
        m_records.reset(std::tmpfile());
        if (!m_records)
            failure = std::strerror(errno);
    }
    if (!failure.empty()) {
        m_state = State::NotOpen;
        m_error = "The DXF file " + file.string() + " could not be opened: " + failure;
        m_out.reset();
        m_records.reset();
        return false;
    }
    m_state = State::Open;
    m_error.clear();
    return true;
}

void DxfStream::measure()
{
    m_out.reset();
    m_records.reset();
    m_state = State::Open;
    m_measuring = true;
    m_span = {};
    m_error.clear();
}

void DxfStream::reach(double low, double high) { m_span.reach(low, high); }

Span DxfStream::takeSpan() { return std::exchange(m_span, {}); }

bool DxfStream::write(const std::vector<std::string>& lines)
{
    if (m_state != State::Open)
        return fail("");
    // Measuring accepts records but neither writes them nor collects their layers.
    if (m_measuring)
        return true;
    // Scans the code/value pairs and looks each layer spelling up once; it is listed only when no
    // listed name matches under cad::sameName, so "Pipes" then "PIPES" lists "Pipes" alone.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == kLayerCode && m_named.insert(lines[i + 1]).second
            && std::none_of(m_layers.begin(), m_layers.end(),
                            [&](const std::string& l) { return cad::sameName(l, lines[i + 1]); }))
            m_layers.push_back(lines[i + 1]);
    for (const std::string& l : lines)
        if (std::fwrite(l.data(), 1, l.size(), m_records.get()) != l.size()
            || std::fwrite(kLineEnd.data(), 1, kLineEnd.size(), m_records.get()) != kLineEnd.size())
            return fail(std::strerror(errno));
    return true;
}

bool DxfStream::copyRecords()
{
    if (std::fflush(m_records.get()) != 0 || std::fseek(m_records.get(), 0, SEEK_SET) != 0)
        return fail(std::strerror(errno));
    std::string chunk(kCopyChunk, '\0');
    for (;;) {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), m_records.get());
        if (n > 0 && !m_out->write(std::string_view(chunk.data(), n)))
            return fail(m_out->failure());
        // A short read ends the copy; ferror then tells end of file apart from a read error.
        if (n < chunk.size())
            break;
    }
    if (std::ferror(m_records.get()) != 0)
        return fail(std::strerror(errno));
    return true;
}

bool DxfStream::finish()
{
    // Ending a measure writes nothing and leaves the stream not open.
    if (m_measuring) {
        m_measuring = false;
        m_state = State::NotOpen;
        return true;
    }
    if (m_state != State::Open) {
        m_out.reset();
        m_records.reset();
        return fail("");
    }
    auto put = [this](const std::vector<std::string>& lines) {
        for (const std::string& l : lines)
            if (!m_out->write(l) || !m_out->write(kLineEnd))
                return fail(m_out->failure());
        return true;
    };
    // Each step runs only if the steps before it succeeded, and the commit comes only after every
    // write; a commit failure is recorded like a write failure.
    if (put(model::linetypeTables(m_layers)) && put({" 0 ", "SECTION", " 2 ", "ENTITIES"})
        && copyRecords() && put({" 0 ", "ENDSEC", " 0 ", "EOF"}))
        if (const std::string failure = m_out->commit(); !failure.empty())
            fail(failure);
    m_out.reset();
    m_records.reset();
    // Still Open means nothing failed; a failed stream stays WriteFailed until the next open.
    const bool ok = m_state == State::Open;
    if (ok)
        m_state = State::NotOpen;
    return ok;
}

} // namespace profile
