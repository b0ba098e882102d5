#include "network/setsheet.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "network/messages.h"
#include "network/path_table.h"
#include "network/walks.h"

#include <vector>

namespace network {

namespace {

enum class Close { Walk, NothingFits, LongPath };

struct Cut {
    model::Tables& t;
    std::int32_t nL;
    std::int32_t nPath;
    LoopReport loop;
    double sheetLength = 1400; // m
    double allowance = 50;     // m per path started on a strip
    bool twoStrips = true;

    std::int32_t position = 0; // last drawing position given
    std::int32_t sheet = 0;    // index in Sheets of the sheet being filled
    int slot = 1;
    double stripLength = 0; // m
    std::int32_t stripLines = 0;
    std::int32_t stripPaths = 0;
    std::int32_t sheetNo = 1;
    std::vector<char> lineDrawn; // by line: it has its position

    Cut(Net& net, std::int32_t lines)
        : t(net.t), nL(lines), nPath(pathRows(net.t)), loop(net.t, net.out),
          lineDrawn(static_cast<std::size_t>(lines) + 1, 0)
    {
    }

    // The pipe length by which a path is measured: its last line's chainage.
    double measure(std::int32_t p) const
    {
        return model::row(t.Calc, model::lineOrNone(t, pathCell(t, p, kPathLast))).Chainage;
    }
    bool placed(std::int32_t p) const { return pathCell(t, p, kPathStartPos) != 0; }
    // Whether the last line of a path was drawn with another path: the path
    // has no line of its own to draw.
    bool drawnBefore(std::int32_t p) const
    {
        return lineDrawn[static_cast<std::size_t>(model::lineOrNone(t, pathCell(t, p, kPathLast)))]
               != 0;
    }
    bool fits(std::int32_t p) const
    {
        return p <= nPath && !emptyPath(t, p) && !placed(p) && !drawnBefore(p)
               && measure(p) + stripLength + stripPaths * allowance < sheetLength;
    }

    void setStart(std::int32_t pos)
    {
        model::SheetRec& r = model::row(t.Sheets, sheet);
        (slot == 1 ? r.Start1 : r.Start2) = pos;
    }

    void close(Close variant);
    void start(std::int32_t q);
    void visit(std::int32_t p);
};

void Cut::close(Close variant)
{
    stripLength = 0;
    stripLines = 0;
    if (variant == Close::Walk)
        stripPaths = 1;
    else if (variant == Close::NothingFits)
        stripPaths = 0;
    model::SheetRec& r = model::row(t.Sheets, sheet);
    (slot == 1 ? r.End1 : r.End2) = position;
    if (slot == 2) {
        ++sheet;
        t.Sheets.emplace_back();
        ++sheetNo;
        if (variant == Close::LongPath)
            stripPaths = 1;
    }
    slot = slot == 2 && twoStrips ? 1 : 2;
}

void Cut::start(std::int32_t q)
{
    setPathCell(t, q, kPathStartPos, position + 1);
    setPathCell(t, q, kPathStartSheet, sheet);
    std::int32_t line = model::lineOrNone(t, pathCell(t, q, kPathLast));
    WalkLimit limit(nL);
    // A line has one position: a walk that comes to a line drawn already
    // ends there. Paths that share their lines (heads of one name whose
    // walks run on to the same last line) would else draw those lines once
    // for each path, and the sheets outnumber the lines.
    while (line != 0 && lineDrawn[static_cast<std::size_t>(line)] == 0) {
        lineDrawn[static_cast<std::size_t>(line)] = 1;
        const model::SewerLine& l = model::row(t.Lines, line);
        // A line is never split: one that would overrun the sheet starts the
        // next strip, unless it comes first on its strip.
        if (stripLines > 0 && stripLength + l.Length > sheetLength)
            close(Close::Walk);
        ++stripLines;
        ++position;
        if (static_cast<std::size_t>(position) >= t.Links.size())
            t.Links.resize(static_cast<std::size_t>(position) + 1);
        model::row(t.Links, position).Order = line;
        if (stripLines == 1)
            setStart(position);
        model::row(t.Calc, line).Sheet = static_cast<float>(sheet);
        model::row(t.Sheets, sheet).SheetNo = sheetNo;
        stripLength += l.Length;

        const model::LineLink& k = model::row(t.Links, line);
        const std::int32_t up = model::lineOrNone(t, k.Up);
        if (up == 0 || line == pathCell(t, k.PathNo, kPathFirst))
            break;
        if (!limit.step()) {
            loop(line);
            break;
        }
        line = up;
    }
}

void Cut::visit(std::int32_t p)
{
    // A path without a line of its own begins where the next line goes and
    // takes no room on the strip.
    if (!emptyPath(t, p) && !placed(p) && drawnBefore(p)) {
        setPathCell(t, p, kPathStartPos, position + 1);
        setPathCell(t, p, kPathStartSheet, sheet);
    }
    while (true) {
        if (!emptyPath(t, p) && !placed(p) && measure(p) > sheetLength - 100) {
            if (stripLength > 0)
                close(Close::LongPath);
            start(p);
        }
        for (const std::int32_t q : {p, p + 1, p + 2}) {
            if (fits(q)) {
                ++stripPaths;
                start(q);
                return;
            }
        }
        if (stripLines == 0)
            return;
        close(Close::NothingFits);
    }
}

double sheetLengthOf(std::int32_t option, float custom)
{
    switch (option) {
    case 0: return 700;
    case 2: return 280;
    case 3: return model::toInt(custom);
    default: return 1400;
    }
}

} // namespace

Outcome setsheet(Net& net, const SheetOptions& options)
{
    model::Tables& t = net.t;
    Cut cut(net, model::linesInUse(t));
    cut.sheetLength = sheetLengthOf(options.SheetOpt, options.customLength);
    cut.allowance = options.SheetOpt == 2 || options.SheetOpt == 4 ? 60 : 50;
    cut.twoStrips = options.MonoSheet == 0.5;
    cut.slot = cut.twoStrips ? 1 : 2;
    for (std::int32_t p = 1; p <= cut.nPath; ++p)
        setPathCell(t, p, kPathStartPos, 0);
    t.Sheets.assign(1, model::SheetRec{});

    for (int pass = 0; pass < 2; ++pass)
        for (std::int32_t p = 1; p <= cut.nPath; ++p)
            cut.visit(p);

    bool unplaced = false;
    for (std::int32_t p = 1; p <= cut.nPath; ++p) {
        if (!emptyPath(t, p) && !cut.placed(p)) {
            net.out.box(kSheetError);
            unplaced = true;
        }
    }

    // The sheets that hold lines: a last record that received none is not listed.
    std::int32_t last = static_cast<std::int32_t>(t.Sheets.size()) - 1;
    while (last > 0 && model::row(t.Sheets, last).SheetNo == 0)
        --last;
    t.nSheet = last + 1;
    return unplaced || cut.loop.found() ? Outcome::Error : Outcome::Completed;
}

} // namespace network
