/*
 * Picks the report file names beside a drawing and writes the reports. reportPlaceOf names reports
 * after the drawing's stem. It switches to "-report" names when the plain names would be the
 * drawing itself or the reports of a same-stem DXF beside it. ReportWriter writes lines into a
 * files::Replacement, and commit turns the outcome into a user message.
 */
#include "tables/report_file.h"

#include "platform/cad/document.h"
#include "platform/unicode/utf8.h"
#include "tables/messages.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tables {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kReportExts = {"prn", "out", "csv"};
constexpr std::string_view kDrawingExt = "dxf";
constexpr std::string_view kOwnNames = "-report";
// Names tried after the first of kOwnNames ("-report2", ...).
constexpr int kOwnNameAttempts = 100;

// The extension is what follows the last "."; a name whose only "." is its
// first character (".dxf") has none. `stem` is the name before it.
std::size_t extensionDot(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    // Example: "net.out" gives stem "net" and extension "out"; "site" and ".dxf" have no extension
    // and are their own stems.
    return dot == 0 ? std::string_view::npos : dot;
}

std::string_view stemOf(std::string_view name)
{
    const std::size_t dot = extensionDot(name);
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string_view extensionOf(std::string_view name)
{
    const std::size_t dot = extensionDot(name);
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// The ".dxf" drawing named `stem` in `folder`, in any case of its letters.
std::optional<std::string> dxfBeside(const fs::path& folder, std::string_view stem)
{
    std::error_code ec;
    // An error opening or stepping through the folder ends the search as if no drawing were found.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length and dot position pin the match to stem + "." + three letters, so stem "net"
        // matches "net.DXF" but not "network.dxf".
        if (name.size() == stem.size() + 1 + kDrawingExt.size()
            && std::string_view(name).starts_with(stem) && name[stem.size()] == '.'
            && unicode::sameFolded(extensionOf(name), kDrawingExt))
            return name;
    }
    return std::nullopt;
}

// Why the reports of `drawing` may not be named `stem` plus their extensions;
// empty when they may.
std::string whyNotPlain(const std::string& drawing, const fs::path& file, std::string_view stem)
{
    const std::string_view ext = extensionOf(drawing);
    for (const std::string_view report : kReportExts) {
        // A drawing whose own extension is prn, out or csv would be overwritten by one of its
        // reports.
        if (unicode::sameFolded(ext, report))
            return reportIsDrawingText(drawing);
        std::error_code ec;
        const fs::path place = file.parent_path() / (std::string(stem) + "." + std::string(report));
        // equivalent catches the same file reached by another spelling or link; a report file that
        // does not exist yields an error, taken as no match.
        if (!file.empty() && fs::equivalent(place, file, ec))
            return reportIsDrawingText(place.filename().string());
    }
    // An unsaved drawing or a DXF drawing keeps the plain names.
    if (file.empty() || unicode::sameFolded(ext, kDrawingExt))
        return {};
    if (const auto owner = dxfBeside(file.parent_path(), stem))
        return reportsOfOtherText(std::string(stem), *owner);
    return {};
}

} // namespace

ReportPlace reportPlaceOf(const std::string& drawing, const fs::path& file, std::string_view ext)
{
    ReportPlace p;
    std::string stem(stemOf(drawing));
    if (const std::string why = whyNotPlain(drawing, file, stem); !why.empty()) {
        // The whole drawing name is kept, extension included, so "net.out" becomes
        // "net.out-report".
        stem = drawing + std::string(kOwnNames);
        // Numbered names are tried while a DXF of the current stem sits in the folder, up to
        // "-report100".
        for (int k = 2; k <= kOwnNameAttempts && !file.empty()
                        && dxfBeside(file.parent_path(), stem).has_value();
             ++k)
            stem = drawing + std::string(kOwnNames) + std::to_string(k);
        p.renamed = reportsRenamedText(drawing, stem, why);
    }
    p.name = stem + "." + std::string(ext);
    // An unsaved drawing gets a name but no path.
    if (!file.empty())
        p.file = file.parent_path() / p.name;
    return p;
}

ReportPlace reportPlace(const cad::Document& doc, std::string_view ext)
{
    return reportPlaceOf(doc.Name(), doc.FullName(), ext);
}

ReportWriter::ReportWriter(std::filesystem::path file) : m_file(std::move(file))
{
    // With no path nothing is opened, and line then writes nothing.
    if (!m_file.empty())
        m_out = std::make_unique<files::Replacement>(m_file);
}

void ReportWriter::line(std::string_view text)
{
    // The line end is written only after the text went through.
    if (m_out && m_out->write(text))
        m_out->write("\r\n");
}

std::string ReportWriter::commit()
{
    // A report for an unsaved drawing ends here with the request to save it.
    if (!m_out)
        return kNotSaved;
    if (const std::string failure = m_out->commit(); !failure.empty())
        return cannotWriteText(m_file.string(), failure);
    return {};
}

} // namespace tables
