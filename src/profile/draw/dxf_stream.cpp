#include "profile/draw/dxf_stream.h"

#include "model/dxf_records.h"

#include <utility>

namespace profile {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

DxfStream::DxfStream() : m_codec(false, "ANSI_1252") {}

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
    m_file = file;
    m_out = std::make_unique<files::Replacement>(file);
    if (!m_out->failure().empty()) {
        m_state = State::NotOpen;
        m_error = "The DXF file " + file.string() + " could not be opened: " + m_out->failure();
        m_out.reset();
        return false;
    }
    m_state = State::Open;
    m_error.clear();
    return write(model::linetypeTables()) && write({" 0 ", "SECTION", " 2 ", "ENTITIES"});
}

void DxfStream::measure()
{
    m_out.reset();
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
    if (m_measuring)
        return true;
    for (const std::string& l : lines)
        if (!m_out->write(l) || !m_out->write(kLineEnd))
            return fail(m_out->failure());
    return true;
}

bool DxfStream::finish()
{
    if (m_measuring) {
        m_measuring = false;
        m_state = State::NotOpen;
        return true;
    }
    if (m_state != State::Open) {
        m_out.reset();
        return fail("");
    }
    if (write({" 0 ", "ENDSEC", " 0 ", "EOF"}))
        if (const std::string failure = m_out->commit(); !failure.empty())
            fail(failure);
    m_out.reset();
    const bool ok = m_state == State::Open;
    if (ok)
        m_state = State::NotOpen;
    return ok;
}

} // namespace profile
