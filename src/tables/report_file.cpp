#include "tables/report_file.h"

#include "platform/cad/document.h"
#include "tables/messages.h"

namespace tables {

std::string reportName(std::string_view drawingName, std::string_view ext)
{
    // The extension is what follows the last "."; a name whose only "." is
    // its first character (".dxf") has none.
    const std::size_t dot = drawingName.rfind('.');
    const std::string_view stem =
        dot == std::string_view::npos || dot == 0 ? drawingName : drawingName.substr(0, dot);
    return std::string(stem) + "." + std::string(ext);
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

ReportWriter::ReportWriter(std::filesystem::path file) : m_file(std::move(file))
{
    if (!m_file.empty())
        m_out = std::make_unique<files::Replacement>(m_file);
}

void ReportWriter::line(std::string_view text)
{
    if (m_out && m_out->write(text))
        m_out->write("\r\n");
}

std::string ReportWriter::commit()
{
    if (!m_out)
        return kNotSaved;
    if (const std::string failure = m_out->commit(); !failure.empty())
        return cannotWriteText(m_file.string(), failure);
    return {};
}

} // namespace tables
