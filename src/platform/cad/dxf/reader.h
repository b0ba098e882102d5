// Reading an ASCII DXF file (R12 to 2018, with or without handles) into a
// drawing database: sections, header variables, tables, blocks, entities with
// their vertices and attributes, objects; sections the host does not model
// are kept as read. Nothing is half-loaded: a malformed file throws.
#pragma once

#include "platform/cad/database.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace cad::dxf {

// Builds the database from the whole file text. Throws ParseError naming the
// line where reading stopped, and cad::Error for binary DXF and DWG files.
std::unique_ptr<Database> readDxf(std::string text);

// Takes the written text piece after piece, in order.
using TextSink = std::function<void(std::string_view)>;

// Writes the database as DXF text (the versions and layout it holds), handing
// it to `sink` in pieces of a few hundred kilobytes.
void writeDxf(const Database& db, const TextSink& sink);

} // namespace cad::dxf
