/*
 * Sets up the layers, text styles and block definitions the profile drawing inserts, and removes
 * those blocks again. cfgplot builds a SetUp over the document, the config items and the key-plan
 * source, and calls layersAndStyles before definitions. Any cad::Error from either is shown
 * through the sink and gives Failed. The block makers share m_x, the running x that line() leaves
 * at each line's end and rowAttribute places attributes at, so the order of calls within and
 * between blocks shapes where attributes stand. delBlock erases the listed blocks' inserts and
 * then their definitions, and delRef erases the sheet-index texts and lines.
 */
#include "profile/output/profile_blocks.h"

#include "cad/selection_sets.h"
#include "model/numtext.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "profile/draw/dxf_records.h"
#include "profile/draw/table_rows.h"
#include "profile/draw/text_style.h"
#include "profile/output/layer_colours.h"
#include "profile/output/messages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string>

namespace profile::output {

namespace {

// The angle unit of the attribute rotations: degrees times 3.14159 / 180.
constexpr double kDegree = 3.14159 / 180;
// Text height of a row whose TextH gives no positive number.
constexpr double kDefaultHeight = 0.3;
// Items 1..16 are table rows; items 1..20 get layers and text styles; items 21..25 get only colour
// layers.
constexpr int kTableRows = 16;
constexpr int kStyledItems = 20;
constexpr const char* kPview = "Pview";

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

double num(const std::string& text) { return model::leadingNumber(text); }

// One fixed attribute definition of a block.
struct FixedAttribute {
    const char* tag;
    const char* prompt;
    cad::Point at;
    const char* value;
};

class SetUp {
public:
    // The layer names of items 23 and 2 are found once here; item(i) indexes Cfg directly, so Cfg
    // must reach index 25.
    SetUp(cad::Document& doc, const model::CfgData& cfg, const KeyplanSource& key)
        : m_doc(doc), m_cfg(cfg), m_key(key), m_l23(colourLayer(item(23).Color)),
          m_l2(colourLayer(item(2).Color))
    {
    }

    void layersAndStyles()
    {
        m_doc.Layers().Add("9").setColor(9);
        for (int i = 1; i <= kStyledItems; ++i) {
            const model::CfgItem& it = item(i);
            // Only items shown in the table (Shown -1) get a colour layer here, but every item
            // with a style name gets a text style.
            if (it.Shown == -1)
                makeColourLayer(m_doc, it.Color);
            const std::string style = it.Style.trimmed();
            if (style.empty())
                continue;
            cad::TextStyle s = m_doc.TextStyles().Add(style);
            setFontOrRomans(s, style);
        }
        for (int i = kStyledItems + 1; i <= 25; ++i)
            if (item(i).Color >= 0)
                makeColourLayer(m_doc, item(i).Color);
    }

    void definitions()
    {
        using Maker = void (SetUp::*)(cad::Block&);
        // Each block name is paired with the member that draws its content; position k here is
        // also position k of found, and found[9] is Keyplan.
        const std::array<std::pair<const char*, Maker>, 9> plain{{
            {"table", &SetUp::table},
            {"title", &SetUp::title},
            {"Text1", &SetUp::text1},
            {"Text2", &SetUp::text2},
            {"From", &SetUp::from},
            {"Next-Last", &SetUp::nextLast},
            {"Kadr", &SetUp::kadr},
            {"Rl", &SetUp::rl},
            {"North", &SetUp::north},
        }};
        // Which blocks exist is taken before any is made.
        std::array<bool, 10> found{};
        for (std::size_t k = 0; k < plain.size(); ++k)
            found[k] = m_doc.Blocks().exists(plain[k].first);
        found[9] = m_doc.Blocks().exists("Keyplan");
        for (std::size_t k = 0; k < plain.size(); ++k) {
            if (found[k])
                continue;
            // The plain blocks have their base at the origin; only Keyplan takes the plan's lower
            // corner.
            cad::Block b = m_doc.Blocks().Add({0, 0, 0}, plain[k].first);
            (this->*plain[k].second)(b);
        }
        // Keyplan is made only when it did not exist and the key source is not excelNet.
        if (!found[9] && !m_key.excelNet)
            keyplan();
    }

private:
    const model::CfgItem& item(int i) const { return m_cfg.Cfg[static_cast<std::size_t>(i)]; }

    // A line; the running x follows its end.
    void line(cad::Block& b, cad::Point from, cad::Point to, const std::string& layer,
              std::int32_t colour = -1)
    {
        cad::Entity l = b.AddLine(from, to);
        // m_x is a member and is never reset: blocks made one after another in the order above
        // start from where the previous block's last line ended, unless their first line moves it.
        m_x = to.x;
        l.setLayer(layer);
        if (colour >= 0)
            l.setColor(colour);
    }

    // An attribute definition of a table row at (m_x, y): tag and prompt
    // the trimmed, upper-cased name (or `tag`), the row's height and rotation.
    void rowAttribute(cad::Block& b, const model::CfgItem& it, double y, const std::string& tag)
    {
        // The height comes from TextH when positive, else 0.3; Rotate is in degrees and turns into
        // the kDegree unit.
        const double h = num(it.TextH.str()) > 0 ? num(it.TextH.str()) : kDefaultHeight;
        const std::string prompt = upper(it.Name.trimmed());
        // The attribute stands at the running x with an empty default value.
        cad::Entity a = b.AddAttribute(h, 0, prompt, {m_x, y, 0}, tag, "");
        a.setRotation(it.Rotate * kDegree);
    }

    void fixedAttributes(cad::Block& b, const std::vector<FixedAttribute>& list, double height,
                         double rotation, const std::string& layer, std::int32_t colour)
    {
        for (const FixedAttribute& f : list) {
            cad::Entity a = b.AddAttribute(height, 0, f.prompt, f.at, f.tag, f.value);
            // Rotation 0 and colour -1 leave the entity's own values.
            if (rotation != 0)
                a.setRotation(rotation);
            a.setLayer(layer);
            if (colour >= 0)
                a.setColor(colour);
        }
    }

    // E.g. RowY "1.2" puts the row line at 16 - 12 = 4.
    double rowLineY(const model::CfgItem& it) const { return 16 - 10 * num(it.RowY.str()); }

    // Calls row(item, top) for each table row shown, in item order; `top`
    // runs down from 0 by 10 RowH before each row.
    template <typename Row> void shownRows(Row&& row) const
    {
        double top = 0;
        for (int i = 1; i <= kTableRows; ++i) {
            const model::CfgItem& it = item(i);
            if (it.Shown != -1)
                continue;
            // Hidden rows take no room: with RowH 1.5 and 2 on the first two shown rows, their
            // tops are -15 and -35.
            top -= 10 * it.RowH;
            row(it, top);
        }
    }

    void table(cad::Block& b)
    {
        // The top line runs at y 0 from x 0 to 1, then one line per shown row at its rowLineY.
        line(b, {0, 0, 0}, {1, 0, 0}, m_l23);
        shownRows([&](const model::CfgItem& it, double) {
            line(b, {0, rowLineY(it), 0}, {1, rowLineY(it), 0}, m_l23, cad::kColorByLayer);
        });
    }

    void title(cad::Block& b)
    {
        // Title lines run left to x -5, where each row's name text starts.
        line(b, {0, 0, 0}, {-5, 0, 0}, m_l23);
        shownRows([&](const model::CfgItem& it, double) {
            line(b, {0, rowLineY(it), 0}, {-5, rowLineY(it), 0}, m_l23, cad::kColorByLayer);
            // The name sits VSpace2 below its row line, with text height 5.
            const double y = 16 - (10 * num(it.RowY.str()) + it.VSpace2);
            cad::Entity t = b.AddText(it.Name.str(), {-5, y, 0}, 5);
            t.setLayer(colourLayer(it.Color));
            t.setColor(cad::kColorByLayer);
        });
    }

    void text1(cad::Block& b)
    {
        shownRows([&](const model::CfgItem& it, double top) {
            // The divider of colour 6 runs up from the row top by 10 DivLen at x 0, which also
            // puts m_x back at 0.
            if (it.DivLen > 0)
                line(b, {0, top, 0}, {0, top + 10 * it.DivLen, 0}, m_l23, 6);
            // Rows standing mid-span get no TEXT1 attribute; text2 gives them theirs.
            if (standsMidSpan(it))
                return;
            const double y = top + 10 * it.VSpace2;
            // The step adds up across rows, so each attribute stands HPos - 1 right of the one
            // before.
            m_x += num(it.HPos) - 1;
            const std::string name = upper(it.Name.trimmed());
            rowAttribute(b, it, y, name);
            // the second value of a manhole (its leaving invert, depth, cover)
            if (const std::string second = secondTag(name); !second.empty()) {
                // E.g. HPos 3 and TextH 0.3: the first value moves 2 right and the second 6 + 2 +
                // 0.3 = 8.3 further.
                m_x += 2 * num(it.HPos) + 2 + num(it.TextH.str());
                rowAttribute(b, it, y, second);
            }
        });
    }

    void text2(cad::Block& b)
    {
        shownRows([&](const model::CfgItem& it, double top) {
            const std::string name = it.Name.trimmed();
            // a manhole's values stand at the manhole, in "TEXT1"
            if (!standsMidSpan(it) && name != "Lateral" && name != "Diameter" && name != "Slope"
                && name != "Distance")
                return;
            // Here the running x moves left by HPos - 1, the opposite of text1's step.
            m_x = m_x - num(it.HPos) + 1;
            rowAttribute(b, it, top + 10 * it.VSpace2, upper(name));
        });
    }

    void from(cad::Block& b)
    {
        line(b, {0, 0, 0}, {0, 0, 0}, m_l23);
        // The From attributes stand upright (90°) at height 0.18 on item 2's colour layer, each
        // with a blank value.
        fixedAttributes(b,
                        {{"INV", "INV", {-0.1, -0.9, 0}, " "},
                         {"DWG", "DWG#", {0.3, -0.3, 0}, " "},
                         {"MH", "From", {-0.1, -2.8, 0}, " "},
                         {"DIAS", "DIA-Slope", {0.3, -2.8, 0}, " "}},
                        0.18, 90 * kDegree, m_l2, cad::kColorByLayer);
    }

    void nextLast(cad::Block& b)
    {
        line(b, {0, 0, 0}, {0, 0, 0}, m_l23);
        fixedAttributes(b,
                        {{"MH", "Manhole", {1, 1.3, 0}, " "},
                         {"Dia", "Dia", {1, 0.8, 0}, " "},
                         {"Slope", "Slope", {1, -0.8, 0}, " "},
                         {"DWG", "DWG#", {1, -1.4, 0}, " "}},
                        0.2, 0, m_l2, cad::kColorByLayer);
    }

    void kadr(cad::Block& b)
    {
        line(b, {0, 0, 0}, {84, 0, 0}, m_l23);
        // The DWG attribute keeps its own colour; the nine MH, DIA and Len values below start as
        // "0" and take the insert's colour.
        fixedAttributes(b, {{"DWG", "DWG#", {0, 0, 0}, " "}}, 2, 0, m_l23, -1);
        fixedAttributes(b,
                        {{"mh1", "MH1", {20, -10, 0}, "0"},
                         {"mh2", "MH2", {20, -15, 0}, "0"},
                         {"mh3", "MH3", {20, -20, 0}, "0"},
                         {"Dia1", "DIA1", {40, -10, 0}, "0"},
                         {"Dia2", "DIA2", {40, -15, 0}, "0"},
                         {"Dia3", "DIA3", {40, -20, 0}, "0"},
                         {"len1", "Len1", {60, -10, 0}, "0"},
                         {"len2", "Len2", {60, -15, 0}, "0"},
                         {"len3", "Len3", {60, -20, 0}, "0"}},
                        2, 0, m_l23, cad::kColorByBlock);
    }

    void rl(cad::Block& b)
    {
        line(b, {0.1, 0, 0}, {0.1, 20, 0}, m_l23, cad::kColorByLayer);
        line(b, {0, 0, 0}, {0, 20, 0}, m_l23, cad::kColorByLayer);
        cad::Entity p = b.AddLightWeightPolyline({0.05, 0, 0.05, 10});
        p.SetWidth(0, 0.1, 0.1);
        p.setLayer(m_l23);
        p.setColor(1);
    }

    void north(cad::Block& b)
    {
        // The north arrow is drawn on layer Pview, coloured by the insert.
        line(b, {0, 0, 0}, {0, 2, 0}, kPview, cad::kColorByBlock);
        cad::Entity n = b.AddText("N", {0.1, 0, 0}, 10);
        n.setLayer(kPview);
        n.setColor(cad::kColorByBlock);
        line(b, {-0.2, 1.2, 0}, {0.5, 1.2, 0}, kPview, cad::kColorByBlock);
        line(b, {0, 2, 0}, {0.5, 1.2, 0}, kPview, cad::kColorByBlock);
    }

    void keyplan()
    {
        // The block is made before the entity list is checked, so an empty or missing list leaves
        // an empty Keyplan.
        cad::Block b = m_doc.Blocks().Add({m_key.PlanMinX, m_key.PlanMinY, 0}, "Keyplan");
        if (m_key.Ent == nullptr || m_key.Ent->empty())
            return;
        // Entry 0 of Ent is not drawn; n is nL clamped to 0..size - 1, e.g. nL 50 with 31 entries
        // draws entries 1..30, and a negative nL draws none.
        const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, m_key.nL)),
                                             m_key.Ent->size() - 1);
        for (std::size_t i = 1; i <= n; ++i) {
            const cad::Entity& e = (*m_key.Ent)[i];
            try {
                line(b, e.StartPoint(), e.EndPoint(), kPview, cad::kColorByBlock);
            } catch (const cad::Error& err) {
                // A line without its drawn entity is left out of the key plan.
                if (err.number() != cad::kObjectNotSet)
                    throw;
            }
        }
    }

    cad::Document& m_doc;
    const model::CfgData& m_cfg;
    const KeyplanSource& m_key;
    std::string m_l23;
    std::string m_l2;
    double m_x = 0; // x of the running point as the last entity left it
};

} // namespace

CfgplotEnd cfgplot(cad::Document* doc, const model::CfgData& cfg, const KeyplanSource& key,
                   model::Sink& out)
{
    // Without a document nothing is made and the result is still Done.
    if (doc == nullptr)
        return CfgplotEnd::Done;
    try {
        SetUp s(*doc, cfg, key);
        s.layersAndStyles();
        s.definitions();
        return CfgplotEnd::Done;
    } catch (const cad::Error& e) {
        // Layers, styles and blocks made before the error stay in the drawing.
        out.box(e.description());
        return CfgplotEnd::Failed;
    }
}

namespace {

// Matched against block definitions without regard to case; the insert filter below uses them as
// written.
constexpr std::array<const char*, 8> kDeleted{"KADR",  "table", "title", "text1",
                                              "text2", "From",  "RL",    "NEXT-LAST"};

// Runs a step of "Del Block"; a refused deletion is passed on, any other
// error of the drawing skips the step.
void skipping(const std::function<void()>& step)
{
    try {
        step();
    } catch (const cad::Error& e) {
        // A refused deletion reaches delBlock's catch and gives Refused; every other drawing error
        // only skips this step.
        if (e.number() == cad::kBlockReferenced)
            throw;
    }
}

} // namespace

DelBlockEnd delBlock(cad::Document& doc, model::Sink& out)
{
    try {
        cad::SelectionSet set;
        skipping([&] { set = cad::freshSet(doc, "TEST_SS1"); });
        for (const char* name : kDeleted)
            skipping([&] { set.Select(cad::kSelectAll, {{0, "INSERT"}, {2, name}}); });
        // The inserts are erased before the definitions, since deleting a definition that is still
        // referenced is refused and ends as Refused.
        skipping([&] { set.Erase(); });
        std::vector<cad::Block> blocks;
        skipping([&] { blocks = doc.Blocks().items(); });
        for (cad::Block& b : blocks)
            skipping([&] {
                const std::string name = upper(b.Name());
                // Comparing upper-cased names lets "Kadr", as definitions makes it, match "KADR".
                if (std::any_of(kDeleted.begin(), kDeleted.end(),
                                [&](const char* d) { return upper(d) == name; }))
                    b.Delete();
            });
        return DelBlockEnd::Done;
    } catch (const cad::Error&) {
        out.box(kRedefine);
        return DelBlockEnd::Refused;
    }
}

void delRef(cad::Document& doc)
{
    // No error is caught here: any cad::Error passes to the caller.
    cad::SelectionSet set = cad::freshSet(doc, "TEST_SS1");
    // Group 8 filters by layer, so only texts and lines on "Sheet-index" are selected.
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, "Sheet-index"}});
    set.Select(cad::kSelectAll, {{0, "Line"}, {8, "Sheet-index"}});
    set.Erase();
    set.Delete();
}

} // namespace profile::output
