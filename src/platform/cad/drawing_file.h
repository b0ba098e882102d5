// The drawing's file on disk: reading it whole once its first bytes show DXF
// text (a binary file is refused before the rest is read, whatever its
// size), and replacing it safely (platform/files).
#pragma once

#include <filesystem>
#include <string>

namespace cad {

struct Database;

// The whole text of a drawing file. Throws cad::Error (kFileFailed) naming the
// file when it cannot be read; throws dxf::ParseError (line 1) when its first
// bytes are no ASCII DXF text (see dxf::checkStart).
[[nodiscard]] std::string readDrawingFile(const std::filesystem::path& file);

// Replaces the file `file` (or the file a link there points to) by the
// drawing `db` written as DXF, streamed to disk as it is written; the old
// file stays as it was when anything fails, and no temporary file is left
// behind. Throws cad::Error (kFileFailed) naming `file` and the cause.
void replaceDrawingFile(const std::filesystem::path& file, const Database& db);

} // namespace cad
