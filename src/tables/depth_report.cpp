/*
 * Writes the depth-length table of the diameter rows to the drawing's ".out" report file and
 * echoes each row into the message log. DepthReport fills the totals through depthTotals. For each
 * row 1..highest it derives the mean band depths once and hands them to both the log and the file
 * writer. The file takes effect only when commit reports no error.
 */
#include "tables/depth_report.h"

#include "model/numtext.h"
#include "model/print_line.h"
#include "model/rows.h"
#include "platform/cad/errors.h"
#include "tables/depth_totals.h"
#include "tables/messages.h"
#include "tables/report_file.h"

#include <array>
#include <string>

namespace tables {

namespace {

constexpr std::size_t kBands = 8;

void writeHeader(ReportWriter& w)
{
    w.line(std::string(168, '-'));
    w.line(std::string(45, ' ') + "Summery of Pipe Length  in Depth (m)");
    w.line(std::string(14, ' ') + std::string(125, '-') + std::string(12, ' ') + "Exist"
           + std::string(8, ' ') + "Total");
    w.line("(mm)   (m)                d<dp        d<dp+1        d<dp+2        d<dp+3          "
           "d<dp+4        d<dp+5         d<dp6           d>dp6");
    w.line(std::string(167, '-'));
}

// Mean depth of each band of a row, 0 for a band without pipe.
std::array<float, kBands> meanDepths(const model::DiaRow& row)
{
    // Zero-initialized, so a band without pipe prints as 0 and is skipped in the log.
    std::array<float, kBands> dep{};
    for (std::size_t j = 0; j < kBands; ++j)
        if (row.LenDp[j] > 0.0F)
            dep[j] = row.LenDp[model::kDepthSum + j] / row.LenDp[j];
    return dep;
}

void logRow(const model::DiaRow& row, const std::array<float, kBands>& dep, model::Sink& out)
{
    out.log("Dia = " + model::printSingle(row.Dia)
            + "           Base Depth(m)= " + model::printSingle(row.BaseDepth));
    for (std::size_t j = 0; j < kBands; ++j)
        if (dep[j] > 0.0F)
            out.log("L=" + model::FormatNum(row.LenDp[j], 0)
                    + " Depth=" + model::FormatNum(dep[j], 2));
    out.log("Total Len" + model::printSingle(row.Dia) + "= "
            + model::printSingle(row.LenDp[model::kLenTotal]) + " m");
}

void writeRow(const model::DiaRow& row, const std::array<float, kBands>& dep, ReportWriter& w)
{
    model::PrintLine lengths;
    lengths.single(row.Dia).zone().single(row.BaseDepth);
    for (std::size_t j = 0; j < kBands; ++j)
        lengths.zone().single(row.LenDp[j]);
    lengths.zone().single(row.LenDp[model::kLenExist]);
    lengths.zone().single(row.LenDp[model::kLenTotal]);
    w.line(lengths.str());
    model::PrintLine depths;
    depths.text("    DEP        ");
    for (const float d : dep)
        depths.zone().single(d);
    w.line(depths.str());
}

} // namespace

DepthEnd DepthReport(model::Tables& t, const model::RunState& run, const cad::Document* doc,
                     model::Sink& out)
{
    // The check comes before the writer is created, so a workbook network opens no file.
    if (run.ExcelNet != 0)
        return DepthEnd::Skipped;
    ReportWriter w(reportPlace(cad::use(doc), "out").file);
    out.log(kDepthLog);
    const std::int32_t highest = depthTotals(t);
    writeHeader(w);
    // An empty diameter table makes highest 0, which leaves only the header and the form feed in
    // the file.
    for (std::int32_t d = 1; d <= highest; ++d) {
        const model::DiaRow& row = model::row(t.DiaTab, d);
        const std::array<float, kBands> dep = meanDepths(row);
        logRow(row, dep, out);
        writeRow(row, dep, w);
    }
    w.line("\f");
    // A failed commit is shown in a box but not logged; the per-row log lines already written
    // stay.
    if (const std::string error = w.commit(); !error.empty()) {
        out.box(error);
        return DepthEnd::Failed;
    }
    return DepthEnd::Written;
}

} // namespace tables
