/*
 * Holds the table of the six program block definitions and makes them in a drawing through
 * defineBlock, either all in table order or only the one whose name matches without regard to
 * letter case. defineBlock skips any name the drawing already holds, so both paths leave an
 * existing definition untouched; the whole-set path discards which of the blocks were made.
 */
#include "cad/block_set.h"

#include "cad/block_definition.h"

#include <stdexcept>
#include <strings.h>

namespace cad {

namespace {

// Not the active layer: on layer 0 the parts take the layer of each insert.
const BlockDefinition kDefinitions[] = {
    {"sheetBlock",
     {DefLine{{0, 0, 0}, {50, 0, 0}}, DefLine{{0, 0, 0}, {0, 50, 0}},
      DefAttribute{20, 0, "SheetName", {20, 20, 0}, "Name", "*A"},
      DefAttribute{1, 1, "SheetLength", {0, -1, 0}, "length=", "600"},
      DefAttribute{1, 1, "SheetHeight", {0, -1, 0}, "height=", "500"}},
     "sheet-index",
     true},
    {"Endblock",
     {DefAttribute{1, 0, "EndPoint", {0, 0, 0}, "MhName", "End"}, DefCircle{{0, 0, 0}, 0.5},
      DefCircle{{0, 0, 0}, 1}},
     "0",
     false},
    {"swd",
     {DefLine{{0, 1, 0}, {1, 0, 0}}, DefLine{{0, -1, 0}, {1, 0, 0}},
      DefLine{{0, 1, 0}, {0, -1, 0}}},
     "0",
     false},
    {"MHB", {DefCircle{{0, 0, 0}, 0.5}}, "0", false},
    {"SW",
     {DefAttribute{1, 0, "Diameter", {0, 1, 0}, "DIA", ""},
      DefAttribute{1, 0, "Slope", {0, -1, 0}, "SLOPE", ""},
      DefAttribute{1, 0, "Length", {0, -2, 0}, "Length", ""}, DefLine{{0, 1, 0}, {0, -1, 0}}},
     "0",
     false},
    {"IN-OUT",
     {DefCircle{{0, 0, 0}, 0.5}, DefAttribute{1, 0, "Diameter", {0, 2, 0}, "DIA", ""},
      DefAttribute{1, 0, "Slope", {0, 1, 0}, "Slope", ""},
      DefAttribute{1, 0, "INV.EL", {0, -1, 0}, "INV", ""},
      DefAttribute{1, 0, "AREA1", {0, -2, 0}, "Area1", ""},
      DefAttribute{1, 0, "AREA2", {0, -3, 0}, "Area2", ""},
      DefAttribute{1, 0, "Pop1", {0, -4, 0}, "P1", ""},
      DefAttribute{1, 0, "Pop2", {0, -5, 0}, "P2", ""}, DefLine{{0, 1, 0}, {1, 0, 0}}},
     "0",
     false},
};

} // namespace

void defineBlockSet(Document& doc)
{
    for (const BlockDefinition& d : kDefinitions)
        (void)defineBlock(doc, d);
}

bool defineProgramBlock(Document& doc, const std::string& name)
{
    for (const BlockDefinition& d : kDefinitions) {
        // strcasecmp matches "mhb" to "MHB"; the first matching entry ends the search and its
        // defineBlock result is returned.
        if (strcasecmp(d.name, name.c_str()) == 0)
            return defineBlock(doc, d);
    }
    // Reached only when the name matches none of the six table entries.
    throw std::logic_error("no program block " + name);
}

} // namespace cad
