#include "tables/report_file.h"

#include "platform/cad/document.h"
#include "tables/messages.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tables {

std::string reportName(std::string_view drawingName, std::string_view ext)
{
    const std::size_t dot = drawingName.find('.');
    const std::string_view stem =
        dot == std::string_view::npos ? std::string_view{} : drawingName.substr(0, dot + 1);
    return std::string(stem) + std::string(ext);
}

ReportPlace reportPlace(const cad::Document& doc, std::string_view ext)
{
    ReportPlace p;
    p.name = reportName(doc.Name(), ext);
    const std::string full = doc.FullName();
    if (!full.empty())
        p.file = std::filesystem::path(full).parent_path() / p.name;
    return p;
}

ReportWriter::ReportWriter(std::filesystem::path file)
    : m_file(std::move(file)), m_temp(m_file.string() + ".tmp")
{
    if (m_file.empty())
        return;
    m_out.open(m_temp, std::ios::binary | std::ios::trunc);
    if (!m_out.is_open())
        m_openError = std::strerror(errno);
}

ReportWriter::~ReportWriter()
{
    if (m_committed)
        return;
    m_out.close();
    std::error_code ec;
    std::filesystem::remove(m_temp, ec);
}

void ReportWriter::line(std::string_view text) { m_out << text << "\r\n"; }

std::string ReportWriter::commit()
{
    if (m_file.empty())
        return kNotSaved;
    if (!m_openError.empty())
        return cannotWriteText(m_file.string(), m_openError);
    m_out.flush();
    const bool written = static_cast<bool>(m_out);
    const int error = errno;
    m_out.close();
    if (!written || !m_out)
        return cannotWriteText(m_file.string(), std::strerror(error));
    std::error_code ec;
    std::filesystem::rename(m_temp, m_file, ec);
    if (ec)
        return cannotWriteText(m_file.string(), ec.message());
    m_committed = true;
    return {};
}

} // namespace tables
