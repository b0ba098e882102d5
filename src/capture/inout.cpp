/*
 * Applies the IN-OUT blocks of the drawing to the sewer lines they sit on: each block is moved to
 * the sewer layer, a zero-size crossing window at its insertion point finds the line whose start
 * coincides with it, and the block's numeric attributes are written into that line's SEWER group.
 * Inserts that the unread check names are logged and returned as mistakes. Only the first line
 * found starting at the block gets its values.
 */
#include "capture/inout.h"

#include "cad/selection_sets.h"
#include "cad/unread_entities.h"
#include "capture/coincide.h"
#include "capture/line_data.h"
#include "capture/messages.h"
#include "model/fixed_text.h"
#include "model/numtext.h"
#include "model/report.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace capture {

namespace {

// "SEWER" items the blocks write.
constexpr std::size_t kArea1 = 4;
constexpr std::size_t kArea2 = 5;
constexpr std::size_t kPop1 = 6;
constexpr std::size_t kPop2 = 7;
constexpr std::size_t kDia = 9;
constexpr std::size_t kSlope = 10;
constexpr std::size_t kCover = 11;
constexpr std::size_t kStatus = 15;

// Only spaces are removed, and only from the end, before the tag is uppercased.
std::string trimTrailing(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Neither checks bounds; the callers pass only groups that passed sewerComplete.
void setNumber(cad::XData& g, std::size_t item, double value) { g[item].value = value; }

double numberOf(const cad::XData& g, std::size_t item) { return g[item].number(); }

bool readTag(const std::string& tag)
{
    for (const char* t : {"DIA", "SLOPE", "AREA1", "AREA2", "P1", "P2", "INV"})
        if (tag == t)
            return true;
    return false;
}

// The block's attribute values into the line's group. An empty value reads
// 0; a value that is no number is named and changes nothing.
void applyAttributes(Reader& r, const cad::Entity& block, cad::XData& g, double startZ)
{
    for (const cad::Entity& att : block.GetAttributes()) {
        const std::string tag = upperText(trimTrailing(att.TagString()));
        if (!readTag(tag))
            continue;
        const std::string text = att.TextString();
        const model::DrawnNumber read = model::drawnNumber(text);
        // A note is logged only for a non-blank text, and a text that is no number is then
        // skipped; any other reading still writes read.value, so a blank attribute writes 0.
        if (std::string note = model::drawnNumberNote(inOutValueName(tag), text,
                                                      block.InsertionPoint(), read, kGetDataName);
            !note.empty() && !model::trimBlanks(text).empty()) {
            r.out.log(std::move(note));
            if (read.read == model::DrawnRead::NoNumber)
                continue;
        }
        const double value = read.value;
        if (tag == "DIA") {
            setNumber(g, kDia, value);
            // Setting a diameter also sets the line's status item to SD.
            g[kStatus].value = std::string("SD");
        } else if (tag == "SLOPE") {
            setNumber(g, kSlope, value);
        } else if (tag == "AREA1") {
            setNumber(g, kArea1, value);
        } else if (tag == "AREA2") {
            setNumber(g, kArea2, value);
        } else if (tag == "P1") {
            setNumber(g, kPop1, value);
        } else if (tag == "P2") {
            setNumber(g, kPop2, value);
        } else if (tag == "INV") {
            // The minimum cover that puts the head invert (ground - cover -
            // diameter, as the design places it) at the level INV.
            setNumber(g, kCover, (startZ - value) - numberOf(g, kDia) / 1000);
        }
    }
}

void densities(const model::Settings& s, cad::XData& g)
{
    // With option 1 the populations become densities per area, and an area of 0 or less leaves the
    // population as it is: P1 500 over AREA1 2 stores 250.
    if (s.Pop1Option == 1 && numberOf(g, kArea1) > 0)
        setNumber(g, kPop1, numberOf(g, kPop1) / numberOf(g, kArea1));
    if (s.Pop2Option == 1 && numberOf(g, kArea2) > 0)
        setNumber(g, kPop2, numberOf(g, kPop2) / numberOf(g, kArea2));
}

void applyBlock(Reader& r, const cad::Entity& block, cad::Entity line, const cad::Point& start)
{
    auto group = line.GetXData("SEWER");
    if (!group || !sewerComplete(*group)) {
        r.out.marker(start, kMarkLineData, inOutNotApplied(), 0, model::sewerLineWhere(line, 0));
        return;
    }
    applyAttributes(r, block, *group, start.z);
    densities(r.settings, *group);
    line.SetXData(*group);
}

} // namespace

std::vector<model::DrawingMistake> getinout(Reader& r, const std::string& layer)
{
    cad::Document& doc = r.doc;
    cad::SelectionSet blocks = cad::freshSet(doc, "temp");
    blocks.Select(cad::kSelectAll, {{0, "INSERT"}, {2, "IN-OUT"}});
    std::vector<cad::Entity> items = blocks.items();
    std::vector<model::DrawingMistake> unread =
        cad::logUnread(cad::unreadInserts(items, "IN-OUT", kInOutRead), r.out);
    for (cad::Entity block : items) {
        const cad::Point p = block.InsertionPoint();
        if (block.Name() != "IN-OUT")
            continue;
        block.setLayer(layer);
        cad::SelectionSet lines = cad::freshSet(doc, "TEST_SS1");
        lines.Select(cad::kSelectCrossing, p, p, {{0, "Line"}, {8, layer}});
        for (const cad::Entity& line : lines.items()) {
            const cad::Point s = line.StartPoint();
            if (coincide(s, p)) {
                applyBlock(r, block, line, s);
                break;
            }
        }
    }
    blocks.Clear();
    return unread;
}

} // namespace capture
