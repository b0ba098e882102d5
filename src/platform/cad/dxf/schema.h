// What the host knows of each record kind, as data: the DXF type name, the
// object name the host's API reports (ObjectName), and for each subclass of the
// R2000 layout its marker and its group codes in the order written. Used to
// place a code that a record lacks, to add subclass markers when an R12
// drawing is raised to R2000, and to read codes of the right subclass.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cad::dxf {

enum class Kind : std::uint8_t {
    Other, // an entity type the host does not model: kept as read
    Line,
    Circle,
    Arc,
    Text,
    Point,
    LwPolyline,
    Polyline,
    Vertex,
    SeqEnd,
    Solid,
    Insert,
    Attrib,
    Attdef,
    Viewport,
    Face3d,
    Trace,
    Shape,
    Dimension,
    Region,
};

struct Subclass {
    std::string_view marker;    // value of the 100 tag
    std::span<const int> codes; // in the order written
};

struct KindLayout {
    Kind kind = Kind::Other;
    std::string_view dxfName;             // "LINE"
    std::string_view objectName;          // "AcDbLine"
    std::span<const Subclass> subclasses; // after AcDbEntity
};

// Group codes of the AcDbEntity subclass shared by every entity.
std::span<const int> entityCodes();

// The layout of a DXF type name (Kind::Other for unknown names).
const KindLayout& kindOf(std::string_view dxfName);
const KindLayout& layoutOf(Kind kind);

// Table entries: the subclass marker of each table's records ("LAYER" ->
// "AcDbLayerTableRecord"), empty for an unknown table.
std::string_view tableRecordMarker(std::string_view tableName);

} // namespace cad::dxf
