#include "profile/draw/dxf_stream.h"

#include "model/dxf_records.h"

#include <cerrno>
#include <cstring>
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
    if (m_out.is_open())
        m_out.close();
    m_measuring = false;
    m_span = {};
    m_file = file;
    m_out.clear();
    m_out.open(file, std::ios::binary | std::ios::trunc);
    if (!m_out.is_open()) {
        m_state = State::NotOpen;
        m_error = "The DXF file " + file.string() + " could not be opened: " + std::strerror(errno);
        return false;
    }
    m_state = State::Open;
    m_error.clear();
    if (!write(model::linetypeTables()) || !write({" 0 ", "SECTION", " 2 ", "ENTITIES"}))
        return false;
    m_out.flush();
    return m_out ? true : fail(std::strerror(errno));
}

void DxfStream::measure()
{
    if (m_out.is_open())
        m_out.close();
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
    for (const std::string& l : lines) {
        m_out.write(l.data(), static_cast<std::streamsize>(l.size()));
        m_out.write(kLineEnd.data(), static_cast<std::streamsize>(kLineEnd.size()));
    }
    return m_out ? true : fail(std::strerror(errno));
}

bool DxfStream::finish()
{
    if (m_measuring) {
        m_measuring = false;
        m_state = State::NotOpen;
        return true;
    }
    if (m_state != State::Open) {
        if (m_out.is_open())
            m_out.close();
        return fail("");
    }
    const bool written = write({" 0 ", "ENDSEC", " 0 ", "EOF"});
    m_out.close();
    if (written && !m_out)
        fail(std::strerror(errno));
    const bool ok = m_state == State::Open;
    if (ok)
        m_state = State::NotOpen;
    return ok;
}

} // namespace profile
