/*
 * Holds, as constant arrays, the group codes and subclass markers of each record kind the host
 * models, and answers lookups on them. Code lists are gathered into Subclass entries, those into
 * one KindLayout per kind, and all layouts into kKinds, where each entry's position is the Kind
 * value it describes. kindOf searches that table by DXF type name, layoutOf indexes it by Kind,
 * and tableRecordMarker maps table names to record markers by plain comparison. The data is fixed
 * at startup and never changes, so returned references and views stay valid for the program's
 * life.
 */
#include "platform/cad/dxf/schema.h"

#include <array>

namespace cad::dxf {

namespace {

// These codes are shared by every kind, so they stay out of the per-kind subclass lists and are
// handed out through entityCodes.
constexpr std::array kEntity{67, 410, 8, 6, 347, 62, 370, 48, 60, 420, 430, 440, 390, 284};

constexpr std::array kLine{39, 10, 20, 30, 11, 21, 31, 210, 220, 230};
constexpr std::array kCircle{39, 10, 20, 30, 40, 210, 220, 230};
constexpr std::array kArc{50, 51};
constexpr std::array kText1{39, 10, 20, 30, 40, 1,  50,  41,  51,
                            7,  71, 72, 11, 21, 31, 210, 220, 230};
// This list is used only as TEXT's second subclass, which carries the same AcDbText marker as the
// first. TEXT's layout therefore has two AcDbText subclasses, the second holding only this code,
// while ATTRIB and ATTDEF take kText1 alone.
constexpr std::array kText2{73};
constexpr std::array kPoint{10, 20, 30, 39, 210, 220, 230, 50};
constexpr std::array kLwPolyline{90, 70, 43, 38, 39, 10, 20, 91, 40, 41, 42, 210, 220, 230};
constexpr std::array kPolyline{66, 10, 20, 30, 39, 70, 40, 41, 71, 72, 73, 74, 75, 210, 220, 230};
// An empty code list, for a subclass that has a marker but no codes of its own, as AcDbVertex in
// kVertexSub.
constexpr std::array kNone = std::array<int, 0>{};
constexpr std::array kVertex2d{10, 20, 30, 40, 41, 42, 70, 50, 71, 72, 73, 74};
constexpr std::array kSolid{10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 39, 210, 220, 230};
constexpr std::array kInsert{66, 2, 10, 20, 30, 41, 42, 43, 50, 70, 71, 44, 45, 210, 220, 230};
constexpr std::array kAttrib{2, 70, 73, 74, 280};
constexpr std::array kAttdef{3, 2, 70, 73, 74, 280};
constexpr std::array kViewport{10,  20, 30, 40,  41,  68,  69,  12,  22,  13,  23,  14,  24, 15, 25,
                               16,  26, 36, 17,  27,  37,  42,  43,  44,  45,  50,  51,  72, 90, 1,
                               281, 71, 74, 110, 120, 130, 111, 121, 131, 112, 122, 132, 79, 146};
constexpr std::array kFace{10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 70};
constexpr std::array kShape{39, 10, 20, 30, 40, 2, 50, 41, 51, 210, 220, 230};
constexpr std::array kDimension{2,  10, 20, 30, 11, 21, 31,  70,  1,   71, 72,
                                41, 42, 52, 53, 54, 51, 210, 220, 230, 3};
constexpr std::array kDimDetail{12, 22, 32, 13, 23, 33, 14, 24, 34, 15, 25, 35, 16, 26, 36, 40, 50};

constexpr std::array kLineSub{Subclass{"AcDbLine", kLine}};
constexpr std::array kCircleSub{Subclass{"AcDbCircle", kCircle}};
// ARC repeats the circle's subclass before its own, so an arc's layout holds every circle code
// too.
constexpr std::array kArcSub{Subclass{"AcDbCircle", kCircle}, Subclass{"AcDbArc", kArc}};
constexpr std::array kTextSub{Subclass{"AcDbText", kText1}, Subclass{"AcDbText", kText2}};
constexpr std::array kPointSub{Subclass{"AcDbPoint", kPoint}};
constexpr std::array kLwSub{Subclass{"AcDbPolyline", kLwPolyline}};
constexpr std::array kPolySub{Subclass{"AcDb2dPolyline", kPolyline}};
constexpr std::array kVertexSub{Subclass{"AcDbVertex", kNone}, Subclass{"AcDb2dVertex", kVertex2d}};
// SOLID and TRACE both point at this one list in kKinds, so both get the AcDbTrace marker and the
// same codes.
constexpr std::array kSolidSub{Subclass{"AcDbTrace", kSolid}};
constexpr std::array kInsertSub{Subclass{"AcDbBlockReference", kInsert}};
constexpr std::array kAttribSub{Subclass{"AcDbText", kText1}, Subclass{"AcDbAttribute", kAttrib}};
constexpr std::array kAttdefSub{Subclass{"AcDbText", kText1},
                                Subclass{"AcDbAttributeDefinition", kAttdef}};
constexpr std::array kViewportSub{Subclass{"AcDbViewport", kViewport}};
constexpr std::array kFaceSub{Subclass{"AcDbFace", kFace}};
constexpr std::array kShapeSub{Subclass{"AcDbShape", kShape}};
constexpr std::array kDimSub{Subclass{"AcDbDimension", kDimension},
                             Subclass{"AcDbAlignedDimension", kDimDetail}};
constexpr std::array kRegion{70};
constexpr std::array kRegionSub{Subclass{"AcDbModelerGeometry", kRegion}};
// Used by kinds with no subclass after AcDbEntity: the fallback Other row and SEQEND.
constexpr std::array<Subclass, 0> kNoSub{};

// Rows must stay in the order of the Kind enum, starting at Other, because layoutOf indexes this
// array by the enum's value. A reordered, inserted or dropped row hands out another kind's layout.
// The Other row has an empty DXF name so kindOf never matches it by name.
const std::array kKinds{
    KindLayout{Kind::Other, "", "AcDbEntity", kNoSub},
    KindLayout{Kind::Line, "LINE", "AcDbLine", kLineSub},
    KindLayout{Kind::Circle, "CIRCLE", "AcDbCircle", kCircleSub},
    KindLayout{Kind::Arc, "ARC", "AcDbArc", kArcSub},
    KindLayout{Kind::Text, "TEXT", "AcDbText", kTextSub},
    KindLayout{Kind::Point, "POINT", "AcDbPoint", kPointSub},
    KindLayout{Kind::LwPolyline, "LWPOLYLINE", "AcDbPolyline", kLwSub},
    KindLayout{Kind::Polyline, "POLYLINE", "AcDb2dPolyline", kPolySub},
    KindLayout{Kind::Vertex, "VERTEX", "AcDb2dVertex", kVertexSub},
    KindLayout{Kind::SeqEnd, "SEQEND", "AcDbSequenceEnd", kNoSub},
    KindLayout{Kind::Solid, "SOLID", "AcDbTrace", kSolidSub},
    KindLayout{Kind::Insert, "INSERT", "AcDbBlockReference", kInsertSub},
    KindLayout{Kind::Attrib, "ATTRIB", "AcDbAttribute", kAttribSub},
    KindLayout{Kind::Attdef, "ATTDEF", "AcDbAttributeDefinition", kAttdefSub},
    KindLayout{Kind::Viewport, "VIEWPORT", "AcDbViewport", kViewportSub},
    KindLayout{Kind::Face3d, "3DFACE", "AcDbFace", kFaceSub},
    KindLayout{Kind::Trace, "TRACE", "AcDbTrace", kSolidSub},
    KindLayout{Kind::Shape, "SHAPE", "AcDbShape", kShapeSub},
    KindLayout{Kind::Dimension, "DIMENSION", "AcDbDimension", kDimSub},
    KindLayout{Kind::Region, "REGION", "AcDbRegion", kRegionSub},
};

} // namespace

std::span<const int> entityCodes() { return kEntity; }

// Linear search over the twenty rows. With no match, including an empty name, the result is the
// Other row; for example, kindOf("SPLINE") gives Kind::Other with no subclasses.
const KindLayout& kindOf(std::string_view dxfName)
{
    for (const auto& k : kKinds)
        if (!k.dxfName.empty() && k.dxfName == dxfName)
            return k;
    return kKinds[0];
}

// Expects a declared Kind value, whose number is the row index; for example, Kind::Arc (3) gives
// the ARC row.
const KindLayout& layoutOf(Kind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

std::string_view tableRecordMarker(std::string_view tableName)
{
    if (tableName == "LAYER")
        return "AcDbLayerTableRecord";
    if (tableName == "LTYPE")
        return "AcDbLinetypeTableRecord";
    if (tableName == "STYLE")
        return "AcDbTextStyleTableRecord";
    if (tableName == "VIEW")
        return "AcDbViewTableRecord";
    if (tableName == "UCS")
        return "AcDbUCSTableRecord";
    if (tableName == "VPORT")
        return "AcDbViewportTableRecord";
    if (tableName == "APPID")
        return "AcDbRegAppTableRecord";
    if (tableName == "DIMSTYLE")
        return "AcDbDimStyleTableRecord";
    if (tableName == "BLOCK_RECORD")
        return "AcDbBlockTableRecord";
    // Any other name, such as "BLOCK" or a lowercase "layer", gets an empty view, since the
    // comparisons are case-sensitive.
    return {};
}

} // namespace cad::dxf
