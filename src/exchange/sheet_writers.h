// The three sheets of the workbook filled from the tables and settings, in
// the layout of layout.h: titles of the column catalogue at their 25
// characters, texts at their field widths, numbers as numbers (the line and
// diameter values at single precision, the plan coordinates in full).
#pragma once

#include "model/progress.h"
#include "model/settings.h"
#include "model/tables.h"
#include "tables/catalogue.h"

namespace sheet {
class Sheet;
}

namespace exchange {

// "sewer": the two title rows, then lines 1..nL from row 3; the bar shows
// the lines written.
void writeSewer(sheet::Sheet& s, const model::Tables& t, const tables::Catalogue& titles,
                model::Progress& progress);
// "diameter": the two title rows, then rows 1..nDia of the diameter table
// from row 3; the bar shows the rows written.
void writeDiameter(sheet::Sheet& s, const model::Tables& t, const tables::Catalogue& titles,
                   model::Progress& progress);
// "project": the labels and the settings; an empty text setting leaves its
// cell empty, a number setting never set is written as 0.
void writeProject(sheet::Sheet& s, const model::Settings& settings);

} // namespace exchange
