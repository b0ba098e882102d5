/*
 * Gives every lateral its hierarchical name. nameLaterals drives Naming through reset, readBlocks,
 * levels and finish, in that order, sharing the line states, the names and Path column 3 as the
 * mark of a lateral to walk. Block names are fixed first and outlets are numbered on the first
 * level. Then each marked lateral whose last line sits at the current level is walked, and it
 * hands its name plus a running number to the unnamed laterals entering it one or two levels
 * deeper.
 */
#include "network/lateral_naming.h"

#include "model/fixed_text.h"
#include "model/rows.h"
#include "network/line_groups.h"
#include "network/messages.h"
#include "network/naming_steps.h"
#include "network/path_table.h"
#include "platform/cad/document.h"

#include <algorithm>
#include <set>

namespace network {

namespace {

constexpr int kPathMark = 3; // Path column 3: the lateral is named or waiting

// Naming states of the work table.
constexpr std::int32_t kUnnamed = 0;
constexpr std::int32_t kNamedAlong = 1;
constexpr std::int32_t kNamedAsBranch = 2;
constexpr std::int32_t kFixed = 3;

constexpr std::int32_t kBlockColour = 1;

// An attribute tag as the naming compares it: right-trimmed, upper-cased.
std::string tagKey(std::string tag)
{
    // When the tag is empty or all spaces, find_last_not_of gives npos, and npos + 1 wraps to 0,
    // so the whole tag is erased.
    tag.erase(tag.find_last_not_of(' ') + 1);
    return upperCase(std::move(tag));
}

// A number after a name: the short separator before 1 to 9, the long one
// from 10 ("0" and "" in every format but Att1-1, which has "-0" and "-").
std::string numbered(LatnameOption option, std::int32_t number)
{
    const bool dashes = option == LatnameOption::Att1_1;
    // Examples: Att10101 gives "03" for 3 and "12" for 12, while Att1_1 gives "-03" and "-12".
    const char* sep = number < 10 ? (dashes ? "-0" : "0") : (dashes ? "-" : "");
    return sep + std::to_string(number);
}

class Naming {
public:
    Naming(Laterals& w, LatnameOption option)
        : m_w(w), m_t(w.net.t), m_option(option),
          m_recolour(w.mode == NamingMode::Lengths || option != LatnameOption::UnchangeColor)
    {
    }

    void reset();
    void readBlocks();
    [[nodiscard]] bool levels();
    // The names become the lines' hierarchical names (lateral_writes.h).
    void finish();

private:
    std::int32_t head(std::int32_t line) const
    {
        // Called only for block lines, and namingBlocks keeps those only when they have a lateral.
        return pathCell(m_t, m_w.at(line).lateral, kPathFirst);
    }
    void mark(std::int32_t line)
    {
        if (const std::int32_t p = m_w.at(line).lateral; p > 0)
            setPathCell(m_t, p, kPathMark, 1);
    }
    std::string nextOutletName();
    void insertLatblock(std::int32_t last, const std::string& name);
    void outlet(std::int32_t p);
    [[nodiscard]] bool walk(std::int32_t p, std::int32_t k);
    void branch(std::int32_t b, std::int32_t level, const std::string& name);

    Laterals& m_w;
    model::Tables& m_t;
    LatnameOption m_option;
    bool m_recolour;
    std::int32_t m_outlets = 0;
    std::int32_t m_branches = 0;
    std::set<std::string> m_blockNames; // names the naming blocks gave
};

void Naming::reset()
{
    for (std::int32_t i = 1; i <= m_w.n; ++i) {
        if (const std::int32_t p = m_w.at(i).lateral; p > 0)
            setPathCell(m_t, p, kPathMark, 0);
        m_w.at(i).state = kUnnamed;
        // "00" stays the name of any line that no walk reaches.
        m_w.nameOf(i) = "00";
    }
    m_w.net.out.status(kSetLateral);
}

void Naming::readBlocks()
{
    for (const NamingBlock& block :
         namingBlocks(m_w, kLatblock, kLatralTag, "TEST_SS2", kLateralNamesRead)) {
        for (const std::int32_t i : block.lines) {
            // The crossed line and its lateral's head both become fixed at level 1, so branch
            // never renames them; only the crossed line takes the block text.
            for (const std::int32_t j : {i, head(i)}) {
                m_w.at(j).state = kFixed;
                m_w.paint(j, kBlockColour);
                m_w.at(j).level = 1;
            }
            m_w.nameOf(i) = block.text;
            mark(i);
            // Remembered so that nextOutletName passes over these names.
            m_blockNames.insert(block.text);
        }
    }
}

std::string Naming::nextOutletName()
{
    std::string name;
    // Example: a block gave "02", so the outlets get "01", "03", "04" and so on.
    do
        name = numbered(m_option, ++m_outlets);
    while (m_blockNames.count(name) != 0);
    return name;
}

void Naming::insertLatblock(std::int32_t last, const std::string& name)
{
    DrawnNet& net = m_w.net;
    const cad::Entity& line = model::row(m_t.Ent, last);
    const cad::Point s = line.StartPoint();
    const cad::Point e = line.EndPoint();
    const cad::Point mid{(s.x + e.x) / 2, (s.y + e.y) / 2, (s.z + e.z) / 2};
    const double angle = line.Angle();
    cad::Entity block;
    // defineLatblock is the second step, through which a drawing without the Latblock definition
    // gets one.
    runStep(
        net.out, [&] { block = net.space.InsertBlock(mid, kLatblock, 1, 1, 1, angle); },
        [&] { defineLatblock(net.doc); });
    block.setLayer(kLatralLayer);
    // The definition's tag "LatralName", right-trimmed and upper-cased, is "LATRALNAME", so its
    // attribute takes the name.
    for (cad::Entity& a : block.GetAttributes())
        if (tagKey(a.TagString()) == kLatralTag)
            a.setTextString(name);
}

void Naming::outlet(std::int32_t p)
{
    const std::int32_t last = pathCell(m_t, p, kPathLast);
    const std::int32_t first = pathCell(m_t, p, kPathFirst);
    // A last line already fixed by a block keeps the block name and gets no insert.
    if (m_w.at(last).state == kUnnamed) {
        const std::string name = nextOutletName();
        m_w.nameOf(last) = name;
        m_w.nameOf(first) = name;
        insertLatblock(last, name);
    }
    m_w.at(last).state = kFixed;
    m_w.at(last).level = 1;
    m_w.at(first).level = 1;
    // levels checks the mark right after this call in the same pass, so each outlet lateral is
    // walked at level 1.
    setPathCell(m_t, p, kPathMark, 1);
}

void Naming::branch(std::int32_t b, std::int32_t level, const std::string& name)
{
    // b < 1 means there is no further upstream line; a line named or fixed before keeps its name
    // and level.
    if (b < 1 || m_w.at(b).state != kUnnamed)
        return;
    m_w.at(b).level = level;
    if (m_recolour)
        m_w.paint(b, level);
    m_w.at(b).state = kNamedAsBranch;
    // Example: branches met while walking "01" become "0101", "0102"; the counter restarts with
    // each walk.
    m_w.nameOf(b) = name + numbered(m_option, ++m_branches);
    mark(b);
}

bool Naming::walk(std::int32_t p, std::int32_t k)
{
    // A copy, because the walk reassigns this same line's name.
    const std::string name = m_w.nameOf(pathCell(m_t, p, kPathLast));
    m_branches = 0;
    // upDown decides whether the walk starts at the head or at the last line, and so the order in
    // which the branches take their numbers.
    return walkLateral(m_w, p, m_w.net.upDown, [&](std::int32_t j) {
        m_w.nameOf(j) = name;
        if (m_recolour)
            m_w.paint(j, k);
        m_w.at(j).level = k;
        m_w.at(j).state = kNamedAlong;
        branch(m_w.at(j).more[0], k + 1, name);
        branch(m_w.at(j).more[1], k + 2, name);
        return true;
    });
}

bool Naming::levels()
{
    model::Progress& progress = m_w.net.progress;
    // At least six levels; a lateral whose last line has a level beyond deepest is never walked.
    const std::int32_t deepest = std::max(m_w.largestColour, 6);
    for (std::int32_t k = 1; k <= deepest; ++k) {
        for (std::int32_t p = 1; p <= m_t.nPath; ++p) {
            progress.show(p, m_t.nPath);
            const std::int32_t last = pathCell(m_t, p, kPathLast);
            if (k == 1 && m_w.at(last).down == 0)
                outlet(p);
            if (m_w.at(last).level == k && pathCell(m_t, p, kPathMark) == 1 && !walk(p, k))
                return false;
        }
    }
    return true;
}

void Naming::finish()
{
    // Each level adds its number to the name of the lateral it enters, so a
    // deep network makes names of hundreds of characters; a lateral name has
    // the width of the lines' lateral name field.
    for (std::string& name : m_w.name)
        name = model::firstChars(name, kLatralWidth);
    // A non-empty written is what makes named() true.
    m_w.written = m_w.name;
    m_w.net.out.status(kSetLateralWritten);
}

} // namespace

void defineLatblock(cad::Document& doc)
{
    cad::Block b = doc.Blocks().Add({0, 0, 0}, kLatblock);
    b.AddAttribute(1, 0, "Latname", {0, 0, 0}, "LatralName", "0");
    b.AddCircle({0, 0, 0}, 2.5);
    b.AddCircle({0, 0, 0}, 2.25);
}

std::vector<NamingBlock> namingBlocks(Laterals& w, const std::string& block, const std::string& tag,
                                      const std::string& crossingSet, const std::string& as)
{
    DrawnNet& net = w.net;
    cad::SelectionSet inserts = net.freshSet("TEST_SS1");
    inserts.Select(cad::kSelectAll, {{0, "INSERT"}, {2, block}});
    std::vector<cad::Entity> items = inserts.items();
    net.setAsideUnreadInserts(items, block, as);
    std::vector<NamingBlock> blocks;
    std::string text;
    for (const cad::Entity& insert : items) {
        for (const cad::Entity& a : insert.GetAttributes())
            if (tagKey(a.TagString()) == tag)
                text = a.TextString();
        NamingBlock& b = blocks.emplace_back(NamingBlock{text, {}});
        const cad::Point at = insert.InsertionPoint();
        cad::SelectionSet crossing = net.freshSet(crossingSet);
        // A crossing selection with both corners at the insertion point takes the sewer-layer
        // lines through that point; group code 8 is the layer.
        crossing.Select(cad::kSelectCrossing, at, at, {{0, "LINE"}, {8, net.sewerLayer}});
        for (const cad::Entity& line : crossing.items()) {
            const auto maa = line.GetXData(kMaa);
            // A line without "MAA" data reads as 0 and is dropped by the check below.
            const std::int32_t i = maa ? itemNumber(*maa, kMaaOwn) : 0;
            if (i >= 1 && i <= w.n && w.at(i).lateral != 0)
                b.lines.push_back(i);
        }
    }
    return blocks;
}

Outcome nameLaterals(Laterals& w, LatnameOption option)
{
    Naming naming(w, option);
    naming.reset();
    naming.readBlocks();
    // Error skips finish, so written stays empty.
    if (!naming.levels())
        return Outcome::Error;
    naming.finish();
    return Outcome::Completed;
}

} // namespace network
