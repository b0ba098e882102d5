// Density texts: "D1", "D2" (persons per hectare) or "P1", "P2" (persons)
// followed by a separator and a number, as the engineer writes them on layer
// "DENSITY" (D1=150, d1 150, P2:400, D2 = 220).
#pragma once

#include "model/numtext.h"
#include "model/report.h"
#include "platform/cad/entity.h"
#include "platform/cad/point.h"

#include <string>

namespace site {

// The commands that read density texts, as their notes name them.
inline constexpr const char* kRegionCommand = "Region";
inline constexpr const char* kSetAreaCommand = "Set Area";

struct DensityText {
    std::string key; // the first two characters, upper-cased
    // The value: the number after the separator, read whole
    // (model::drawnNumber); 0 when it is no number.
    double value = 0.0;
    model::DrawnNumber read;
    // The third character was a digit taken as the separator: "D1150" reads 50.
    bool digitSeparator = false;
};

// The key and the value of a density text. The separator is the third
// character, any one; where blanks follow the key, the first character after
// them is the separator unless it begins the number: "D1=150", "D1 150",
// "d1:150" and "D1 = 150" all read 150.
DensityText densityText(const std::string& text);

// Whether the key is one of D1, D2, P1, P2: the text is meant as a density or
// a population; other texts on the layer count for nothing.
bool densityKey(const DensityText& d);
// Whether the text gives a density or a population: its key is one of them
// and its value is a number ("D2=0" is taken as meant).
bool givesDensity(const DensityText& d);

// What the log says of a density text (densityKey) whose value was not read
// whole, at its place `at`, as `command` read it: "density text "D2=22O" at
// 300.00,330.00 is no number: Region skipped it", "density text "D1150" at
// ... is read as 50: its third character "1" is taken as the separator";
// empty for a text read whole.
std::string densityTextNote(const std::string& text, const cad::Point& at, const DensityText& d,
                            const std::string& command);

// What keeps a density text read whole from counting: a negative value, or
// a density (`density`: its value, or a population's value over the zone's
// area) too large to store: beyond kLargestDensity, where the two decimals
// the zone blocks and the line data keep are lost (1e308 gives no finite
// population at all).
enum class DensityFault { None, Negative, TooLarge };
inline constexpr double kLargestDensity = 1e15; // persons per hectare
DensityFault densityFault(const DensityText& d, double density);

// What the log says of a text with such a fault, at its place `at`, as
// `command` read it: "density text "D1=-5" at 300.00,330.00 gives a
// negative density: Region skipped it", "density text "P1=1e308" at ...
// gives a value Region cannot store: Region skipped it".
std::string densityFaultNote(const std::string& text, const cad::Point& at, const DensityText& d,
                             DensityFault fault, const std::string& command);

// The density text `text` (a TEXT of the drawing) as `command` reads it,
// named in `out` (densityTextNote) when its key is one the command reads
// (D1 and D2, with `populations` P1 and P2 too) and its value was not read
// whole.
DensityText readDensityText(const cad::Entity& text, model::Sink& out, const std::string& command,
                            bool populations);

} // namespace site
