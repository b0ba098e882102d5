// The colour checks of the drawn sewer lines: each LINE of the sewer-line
// set takes the colour of one of its own values, read from its extended
// data: the upstream invert level against a base level (" C INV"), the
// design against the as-built diameter ("Asbuilt- dia"), the zone number
// ("Color Zone"). They change colours only: no entity is added, erased,
// moved or put on another layer, and no extended data is written.
#pragma once

#include "annotate/plan.h"
#include "platform/cad/selection.h"

#include <string>

namespace annotate {

// The set the invert and diameter checks colour: the sewer-line set "ss4"
// of `sewerLayer` (its LINEs, then those of "EDIT") and then the LINEs of
// layer "sewer1".
[[nodiscard]] cad::SelectionSet checkedLines(cad::Document& doc, const std::string& sewerLayer);

// " C INV": each line coloured by its upstream invert ("SEWER" item 14)
// in the 5 m bands above `base` (colour_bands.h), the bar following. Then
// logs "Min Inv.el=" and "Max Inv.el=" with the lowest and highest invert
// and the eight legend lines. Both start from InvUp of line 1 of the
// tables, or from the first line read when the tables hold no line. A line
// without the value keeps its colour and stays out of both; their count is
// logged. Done.
PlanEnd colourByInvert(Plan& p, const std::string& sewerLayer, double base);

// "Asbuilt- dia": logs "Asbuilt Dia Compare" and the legend, then colours
// each line by its design diameter ("SEWER" item 9) against its as-built
// diameter ("asbilt" item 9): 6 without "asbilt" data or with 0 there,
// else asbuiltColour. A line lacking either diameter otherwise keeps
// its colour; their count is logged. The bar returns to 0. Done.
PlanEnd colourByAsbuilt(Plan& p, const std::string& sewerLayer);

// "Color Zone": each line of the sewer-line set coloured by its zone number
// ("MAA" item 10, rounded; an empty text is zone 0). The first line without
// that item stops the run with a box naming it (Stopped); the lines before
// it keep their new colours. Nothing is logged otherwise.
PlanEnd colourByZone(Plan& p, const std::string& sewerLayer);

} // namespace annotate
