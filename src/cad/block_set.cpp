#include "cad/block_set.h"

#include "platform/cad/database.h"
#include "platform/cad/document.h"

#include <variant>
#include <vector>

namespace cad {

namespace {

struct Line {
    Point from;
    Point to;
};
struct Circle {
    Point center;
    double radius = 0;
};
struct Attribute {
    double height = 0;
    std::int32_t mode = 0; // 0 visible, 1 invisible
    const char* prompt = "";
    Point at;
    const char* tag = "";
    const char* value = "";
};
using Part = std::variant<Line, Circle, Attribute>;

struct Definition {
    const char* name;
    std::vector<Part> parts;
    bool sheetLayer; // entities on layer "sheet-index", colour by block; else layer 0
};

const Definition kDefinitions[] = {
    {"sheetBlock",
     {Line{{0, 0, 0}, {50, 0, 0}}, Line{{0, 0, 0}, {0, 50, 0}},
      Attribute{20, 0, "SheetName", {20, 20, 0}, "Name", "*A"},
      Attribute{1, 1, "SheetLength", {0, -1, 0}, "length=", "600"},
      Attribute{1, 1, "SheetHeight", {0, -1, 0}, "height=", "500"}},
     true},
    {"Endblock",
     {Attribute{1, 0, "EndPoint", {0, 0, 0}, "MhName", "End"}, Circle{{0, 0, 0}, 0.5},
      Circle{{0, 0, 0}, 1}},
     false},
    {"swd",
     {Line{{0, 1, 0}, {1, 0, 0}}, Line{{0, -1, 0}, {1, 0, 0}}, Line{{0, 1, 0}, {0, -1, 0}}},
     false},
    {"MHB", {Circle{{0, 0, 0}, 0.5}}, false},
    {"SW",
     {Attribute{1, 0, "Diameter", {0, 1, 0}, "DIA", ""},
      Attribute{1, 0, "Slope", {0, -1, 0}, "SLOPE", ""},
      Attribute{1, 0, "Length", {0, -2, 0}, "Length", ""}, Line{{0, 1, 0}, {0, -1, 0}}},
     false},
    {"IN-OUT",
     {Circle{{0, 0, 0}, 0.5}, Attribute{1, 0, "Diameter", {0, 2, 0}, "DIA", ""},
      Attribute{1, 0, "Slope", {0, 1, 0}, "Slope", ""},
      Attribute{1, 0, "INV.EL", {0, -1, 0}, "INV", ""},
      Attribute{1, 0, "AREA1", {0, -2, 0}, "Area1", ""},
      Attribute{1, 0, "AREA2", {0, -3, 0}, "Area2", ""},
      Attribute{1, 0, "Pop1", {0, -4, 0}, "P1", ""}, Attribute{1, 0, "Pop2", {0, -5, 0}, "P2", ""},
      Line{{0, 1, 0}, {1, 0, 0}}},
     false},
};

Entity add(Block& block, const Part& part)
{
    if (const auto* l = std::get_if<Line>(&part))
        return block.AddLine(l->from, l->to);
    if (const auto* c = std::get_if<Circle>(&part))
        return block.AddCircle(c->center, c->radius);
    const auto& a = std::get<Attribute>(part);
    return block.AddAttribute(a.height, a.mode, a.prompt, a.at, a.tag, a.value);
}

void define(Document& doc, const Definition& d)
{
    // Adding a name that exists gives its definition: filling it again
    // would double what the drawing already has.
    if (doc.Blocks().exists(d.name))
        return;
    Block block = doc.Blocks().Add(Point{0, 0, 0}, d.name);
    for (const Part& part : d.parts) {
        Entity e = add(block, part);
        if (d.sheetLayer) {
            e.setLayer("sheet-index");
            e.setColor(kColorByBlock);
        } else {
            // Not the active layer: on layer 0 the parts take the layer
            // of each insert.
            e.setLayer("0");
        }
    }
}

} // namespace

void defineBlockSet(Document& doc)
{
    for (const Definition& d : kDefinitions)
        define(doc, d);
}

bool defineProgramBlock(Document& doc, const std::string& name)
{
    for (const Definition& d : kDefinitions)
        if (upper(d.name) == upper(name)) {
            define(doc, d);
            return true;
        }
    return false;
}

} // namespace cad
