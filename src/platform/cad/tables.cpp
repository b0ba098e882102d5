// Layers and text styles: the LAYER and STYLE tables of the drawing (made
// when the drawing has none).
#include "platform/cad/document.h"

#include "platform/cad/database.h"
#include "platform/cad/errors.h"
#include "platform/cad/record_access.h"
#include "platform/cad/symbol_tables.h"

#include <array>
#include <cstdlib>

namespace cad {

namespace {

void checkName(const std::string& name, const char* what)
{
    // Rejects empty names and any containing one of these characters; e.g. "A/B" throws, while
    // spaces are allowed.
    if (name.empty() || name.find_first_of("<>/\\\":;?*|,=`") != std::string::npos)
        throw Error(kInvalidArgument, std::string("Invalid ") + what + " name \"" + name + "\"");
}

// Compared against the font name after knownFont lower-cases it and strips its extension.
const std::array kKnownFonts{
    "txt",
    "simplex",
    "romans",
    "romand",
    "romanc",
    "romant",
    "complex",
    "italic",
    "italicc",
    "italict",
    "scripts",
    "scriptc",
    "greeks",
    "greekc",
    "gothice",
    "gothicg",
    "gothici",
    "monotxt",
    "isocp",
    "isocp2",
    "isocp3",
    "isoct",
    "isoct2",
    "isoct3",
    "isocpeur",
    "isocteur",
    "cyrillic",
    "cyriltlc",
    "syastro",
    "symap",
    "symath",
    "symeteo",
    "symusic",
    "gdt",
    "bigfont",
    "chineset",
    "extfont",
    "extfont2",
    "arial",
    "arialbd",
    "ariali",
    "arialn",
    "times",
    "timesbd",
    "cour",
    "courbd",
    "tahoma",
    "verdana",
    "calibri",
    "consola",
    "segoeui",
    "dejavusans",
    "dejavusansmono",
    "dejavuserif",
    "liberationsans",
    "liberationserif",
    "liberationmono",
};

} // namespace

bool knownFont(const std::string& font)
{
    // E.g. "Simplex.SHX " becomes "simplex.shx", then "simplex", which is found. A bare ".shx" is
    // kept whole because the size must exceed 4.
    std::string f;
    for (char c : font)
        f += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!f.empty() && f.back() == ' ')
        f.pop_back();
    for (const char* ext : {".shx", ".ttf", ".ttc", ".otf"})
        if (f.size() > 4 && f.compare(f.size() - 4, 4, ext) == 0)
            f.resize(f.size() - 4);
    for (const char* k : kKnownFonts)
        if (f == k)
            return true;
    return false;
}

// --- layers

std::string Layer::Name() const { return rec::text(dbOf(m_doc), m_rec, 2); }

std::int32_t Layer::Color() const
{
    // The sign of code 62 carries on/off, so the colour is its magnitude; a layer without the tag
    // counts as 7.
    return static_cast<std::int32_t>(std::abs(rec::integer(dbOf(m_doc), m_rec, 62, 7)));
}

void Layer::setColor(std::int32_t color)
{
    Database& db = dbOf(m_doc);
    if (color < 1 || color > 255)
        throw Error(kInvalidArgument, "Invalid layer colour " + std::to_string(color));
    // The off state is read before writing, so it survives; e.g. a layer at -3 set to 5 becomes
    // -5.
    const bool off = rec::integer(db, m_rec, 62, 7) < 0;
    rec::setInt(db, m_rec, 62, off ? -color : color);
}

bool Layer::LayerOn() const { return rec::integer(dbOf(m_doc), m_rec, 62, 7) >= 0; }

void Layer::setLayerOn(bool on)
{
    Database& db = dbOf(m_doc);
    // Only the sign changes; the colour magnitude stays.
    const auto c = std::abs(rec::integer(db, m_rec, 62, 7));
    rec::setInt(db, m_rec, 62, on ? c : -c);
}

// Frozen is bit 1 of the layer flags in code 70.
bool Layer::Freeze() const { return (rec::integer(dbOf(m_doc), m_rec, 70, 0) & 1) != 0; }
void Layers::checkName(const std::string& name)
{
    cad::checkName(name, "layer");
}

Layer Layers::Add(const std::string& name)
{
    Database& db = dbOf(m_doc);
    checkName(name);
    // An existing layer of that name is returned rather than rejected.
    if (const RecId e = db.tableEntry("LAYER", name))
        return Layer(m_doc, e);
    // A drawing that has no layer table gets the line type its layers use.
    if (db.table("LAYER") == nullptr && db.tableEntry("LTYPE", "Continuous") == 0)
        newTableEntry(db, "LTYPE", "LTYPE", "Continuous", [](rec::TagBuilder& b) {
            b.integer(70, 0).lit(3, "Solid line").integer(72, 65).integer(73, 0).real(40, 0.0);
        });
    const RecId id = newTableEntry(db, "LAYER", "LAYER", name, [](rec::TagBuilder& b) {
        b.integer(70, 0).integer(62, 7).lit(6, "Continuous");
    });
    return Layer(m_doc, id);
}

Layer Layers::Item(const std::string& name) const
{
    Database& db = dbOf(m_doc);
    const RecId e = db.tableEntry("LAYER", name);
    if (e == 0)
        throw Error(kKeyNotFound, "Key not found: layer " + name);
    return Layer(m_doc, e);
}

bool Layers::exists(const std::string& name) const
{
    return dbOf(m_doc).tableEntry("LAYER", name) != 0;
}

// Erased layers are left out, since this counts items().
std::int32_t Layers::Count() const { return static_cast<std::int32_t>(items().size()); }

std::vector<Layer> Layers::items() const
{
    Database& db = dbOf(m_doc);
    std::vector<Layer> out;
    if (const Table* t = db.table("LAYER"))
        for (RecId e : t->entries)
            if (!db.recs[e].erased)
                out.emplace_back(m_doc, e);
    return out;
}

// --- text styles

std::string TextStyle::Name() const { return rec::text(dbOf(m_doc), m_rec, 2); }
std::string TextStyle::fontFile() const { return rec::text(dbOf(m_doc), m_rec, 3); }
void TextStyle::setFontFile(const std::string& font)
{
    Database& db = dbOf(m_doc);
    // Fonts the drawing's styles already use are at hand as well.
    bool inDrawing = false;
    if (const Table* t = db.table("STYLE"))
        for (RecId e : t->entries)
            if (!db.recs[e].erased && !font.empty() && sameName(rec::text(db, e, 3), font))
                inDrawing = true;
    // Unknown fonts throw kKeyNotFound and leave the style unchanged.
    if (!inDrawing && !knownFont(font))
        throw Error(kKeyNotFound, "Key not found: font file " + font);
    rec::setText(db, m_rec, 3, font);
}

TextStyle TextStyles::Add(const std::string& name)
{
    Database& db = dbOf(m_doc);
    checkName(name, "text style");
    // An existing style of that name is returned rather than rejected.
    if (const RecId e = db.tableEntry("STYLE", name))
        return TextStyle(m_doc, e);
    // A new style starts with flags 0, height 0, width factor 1, no oblique angle, generation
    // flags 0, last height 2.5, font "txt" and an empty big font.
    const RecId id = newTableEntry(db, "STYLE", "STYLE", name, [](rec::TagBuilder& b) {
        b.integer(70, 0)
            .real(40, 0.0)
            .real(41, 1.0)
            .real(50, 0.0)
            .integer(71, 0)
            .real(42, 2.5)
            .lit(3, "txt")
            .lit(4, "");
    });
    return TextStyle(m_doc, id);
}

TextStyle TextStyles::Item(const std::string& name) const
{
    Database& db = dbOf(m_doc);
    const RecId e = db.tableEntry("STYLE", name);
    if (e == 0)
        throw Error(kKeyNotFound, "Key not found: text style " + name);
    return TextStyle(m_doc, e);
}

bool TextStyles::exists(const std::string& name) const
{
    return dbOf(m_doc).tableEntry("STYLE", name) != 0;
}

std::vector<TextStyle> TextStyles::items() const
{
    Database& db = dbOf(m_doc);
    std::vector<TextStyle> out;
    if (const Table* t = db.table("STYLE"))
        for (RecId e : t->entries) {
            if (db.recs[e].erased)
                continue;
            // Shape files registered as styles carry flag 1 and no name of their own.
            if ((rec::integer(db, e, 70, 0) & 1) != 0)
                continue;
            out.emplace_back(m_doc, e);
        }
    return out;
}

} // namespace cad
