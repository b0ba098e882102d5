// Density texts: "D1", "D2" (persons per hectare) or "P1", "P2" (persons)
// followed by one separator character and a number, as the engineer writes
// them on layer "DENSITY" (D1=150, d1 150, P2:400).
#pragma once

#include <string>

namespace site {

struct DensityText {
    std::string key; // the first two characters, upper-cased
    double value = 0.0;
};

// The key and the leading number of the text from its fourth character on
// (D1150 gives 50; a text that goes on with no number gives 0).
DensityText densityText(const std::string& text);

// Whether the key is one of D1, D2, P1, P2: the text gives a density or a
// population; other texts on the layer count for nothing.
bool givesDensity(const DensityText& d);

} // namespace site
