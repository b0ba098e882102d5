// The grid stored back when the grid window closes (frm7upDATE): the
// diameter table into DiaTab row by row in grid order (rows added in the
// grid become rows of the table, at most 20 of them) and then into the
// drawing's diameter carriers (dia_carriers.h); the lateral table into the
// paths its rows were built from (a row the user added stores nothing).
// Every other table stores nothing. Cells are stored through CellStore; those
// it could not store are summed up in one log line.
#pragma once

#include "model/cfg_file.h"
#include "model/report.h"
#include "model/tables.h"
#include "tables/flex_control.h"

namespace cad {
class Document;
}

namespace tables {

// What the store-back writes to.
struct StoreBack {
    model::Tables& t;
    model::CfgData& cfg;
    cad::Document* doc; // the drawing of the diameter carriers
    model::Sink& out;
};

enum class StoreBackEnd {
    Nothing,        // the table shown is not stored back
    Stored,         // every data row stored (cells CellStore could not store are logged)
    CarriersFailed, // the diameter table is in DiaTab, not in the drawing (shown)
};

// Diameter table: nDia := the grid's data rows, at most 20 (a grid of more
// rows says so in the log and a box and stores its first 20); each cell
// (r, c) stored as column Code(c) of row r - 1; then mnusetdia. Lateral
// table: each row with a key stored as that path. Throws cad::Error when
// the drawing is gone while the carriers are written.
[[nodiscard]] StoreBackEnd frm7upDATE(FLEX1& c, StoreBack& s);

} // namespace tables
