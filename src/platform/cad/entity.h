// An entity of a drawing as the commands see it: a small copyable handle
// (document and record) with the properties of every entity kind:
// common (Layer, Color, EntityName, Handle, Erase, extended data) and
// per kind (StartPoint of a line, Center of a circle, TextString of a text,
// GetAttributes of a block reference ...). A property the entity's kind does
// not have throws cad::Error 438; an erased entity throws kObjectErased, also
// once its place holds a record made since.
#pragma once

#include "platform/cad/geometry/shapes.h"
#include "platform/cad/point.h"
#include "platform/cad/xdata.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cad {

class Document;
class Block;
struct Database;

// Text alignments (the Alignment property).
enum class TextAlign : std::int32_t {
    Left = 0,
    Center = 1,
    Right = 2,
    Aligned = 3,
    Middle = 4,
    Fit = 5,
    TopLeft = 6,
    TopCenter = 7,
    TopRight = 8,
    MiddleLeft = 9,
    MiddleCenter = 10,
    MiddleRight = 11,
    BottomLeft = 12,
    BottomCenter = 13,
    BottomRight = 14,
};

constexpr std::int32_t kColorByBlock = 0;
constexpr std::int32_t kColorByLayer = 256;

class Entity {
public:
    Entity() = default;
    Entity(cad::Document* doc, std::uint32_t id);

    bool isNull() const { return m_doc == nullptr; }
    // Whether the entity belongs to a drawing that is open: not null, and its
    // drawing not closed (Document() then fails with kDisconnected).
    bool inOpenDrawing() const;
    std::uint32_t id() const { return m_id; }
    cad::Document& Document() const;
    friend bool operator==(const Entity& a, const Entity& b)
    {
        return a.m_doc == b.m_doc && a.m_id == b.m_id && a.m_generation == b.m_generation;
    }

    // --- every entity
    std::string ObjectName() const; // "AcDbLine", "AcDbText", "AcDbBlockReference" ...
    std::string EntityName() const { return ObjectName(); }
    std::string EntityType() const; // DXF type: "LINE", "TEXT" ...
    std::string Handle() const;     // hex text, "" in a drawing without handles
    std::string Layer() const;
    void setLayer(const std::string& name); // adds the layer when missing
    std::int32_t Color() const;             // 256 by layer, 0 by block
    void setColor(std::int32_t color);      // 0..256, else kInvalidArgument
    bool erased() const;
    void Erase();
    Block OwnerBlock() const; // the space or block definition holding it

    // Extended data of one application (names without regard to case), item 0
    // being the name (code 1001); nullopt when the entity carries no such
    // group. GetXData("") gives every group.
    std::optional<XData> GetXData(const std::string& app) const;
    // Whether GetXData(app) would give a group, without reading its items.
    bool hasXData(const std::string& app) const;
    // Replaces the group(s) of the application(s) named by the 1001 items,
    // registering each application. A number given for a text item (1000) is
    // stored as its text. Throws kInvalidArgument past the limits of the file
    // format (texts of 255 characters, 16 KB per entity, balanced 1002 braces).
    void SetXData(const XData& items);
    // Gives this entity every extended-data group of `from` as
    // SetXData(*from.GetXData("")) would, each value as `from` holds it.
    void copyXDataFrom(const Entity& from);

    // --- line
    Point StartPoint() const;
    void setStartPoint(const Point& p);
    Point EndPoint() const;
    void setEndPoint(const Point& p);
    // Both ends of a line in one change: a line is never left with one end
    // moved (turning a line swaps them).
    void setEndPoints(const Point& start, const Point& end);
    double Length() const; // line: 3D length
    double Angle() const;  // line: plan direction in radians, 0 .. 2 pi

    // --- circle, arc, viewport
    Point Center() const;
    double Radius() const;
    double StartAngle() const; // arc: radians from the x axis of its plane, counter-clockwise
    double EndAngle() const;
    // The direction its plane faces (group 210): circle, arc, light-weight
    // polyline, polyline, text, attribute (definition) and block reference;
    // (0, 0, 1) when the drawing gives none. Their points lie in that plane
    // (a polyline of 3D vertices excepted).
    Point Normal() const;

    // --- text, attribute definition, attribute reference, block reference, point
    // Where the plan shows it, in the drawing's coordinates, however it was
    // written: the point of a text, an attribute or an insert in a plane of
    // its own (Normal) turned into the drawing's (entity_geometry
    // placeInPlan), as a mirrored one (extrusion 0, 0, -1) stands on the
    // screen at (-x, y, -z) of its own (x, y, z); a point's as it stands.
    Point InsertionPoint() const;
    std::string TextString() const; // text; attribute value; attribute definition default
    void setTextString(const std::string& text);
    double Height() const; // text height; viewport height
    void setHeight(double h);
    double Rotation() const; // radians
    void setRotation(double radians);
    std::string StyleName() const;
    void setStyleName(const std::string& style);
    std::int32_t Alignment() const;
    void setAlignment(std::int32_t alignment);
    // The second alignment point (the insertion point when the text has
    // none), in the drawing's coordinates as InsertionPoint; the setter takes
    // such a point and writes it into the text's own plane.
    Point TextAlignmentPoint() const;
    void setTextAlignmentPoint(const Point& p);

    // --- attribute definition and reference
    std::string TagString() const;
    void setTagString(const std::string& tag);
    std::string PromptString() const; // definition only
    std::int32_t Mode() const;        // definition: 1 invisible, 2 constant, 4 verify, 8 preset
    bool Invisible() const;

    // --- block reference
    std::string Name() const; // block name
    bool HasAttributes() const;
    std::vector<Entity> GetAttributes() const; // attribute references in order

    // --- polylines (light-weight: x, y per vertex; old-style: x, y, z)
    std::vector<double> Coordinates() const;
    Point Coordinate(std::int32_t index) const; // vertex from 0
    bool Closed() const;
    void setClosed(bool closed);
    // The vertices with the bulge of the span from each (tan of a quarter of
    // its arc's sweep, positive counter-clockwise, 0 for a straight span) and
    // its widths, and whether the polyline is closed, in one read: x and y of
    // a light-weight polyline's vertices in its plane (z its elevation), x, y
    // and z of an old-style one's, the frame points of a spline-fit one and
    // the face records of a polyface mesh left out.
    geom::Polyline Vertices() const;
    // Whether an old-style polyline is a polygon mesh or a polyface mesh
    // (flag 16 or 64): a surface, no curve; false for any other polyline.
    bool Mesh() const;
    void SetWidth(std::int32_t segment, double startWidth, double endWidth);
    // Every segment the same width at both ends.
    void setConstantWidth(double width);
    void GetWidth(std::int32_t segment, double& startWidth, double& endWidth) const;

    // Where the user finds the entity, of any kind: an old-style polyline's
    // first vertex, else the first point its record holds (a line's start, a
    // text's or an insert's insertion point, an arc's or a circle's centre, a
    // light-weight polyline's first vertex); none when it holds none. The
    // point of a circle, an arc, a polyline, a text or an insert drawn in a
    // plane of its own stands where the plan shows it (PlanShape,
    // InsertionPoint); a multiline text's is the drawing's as it stands.
    std::optional<Point> PlacePoint() const;

    // --- geometry (entity_shapes.cpp)
    // What a circle, an arc or a polyline shows in plan, however it was
    // drawn: in its own plane (Normal) turned into the drawing's, so that a
    // curve drawn from below (a mirrored one) is a circle, an arc or a
    // polyline of the plan, its x the other way round and its turns
    // reversed, and one in a tilted plane its projection (straight spans
    // along the ellipse it shows); the vertices of a 3D polyline or a mesh
    // as they stand. Other kinds fail with 438.
    geom::Shape PlanShape() const;
    // Where a LINE meets another LINE, a LWPOLYLINE or a POLYLINE (or a
    // polyline meets a line) in plan (PlanShape), neither extended (`extend` 0; others fail with
    // kInvalidArgument): x, y, z of each point in order along the polyline
    // (along `other` for two lines), empty when they do not meet. Other
    // pairs fail with 438.
    std::vector<double> IntersectWith(const Entity& other, std::int32_t extend) const;
    // Enclosed area as the plan shows it (PlanShape): a polyline as if
    // closed (bulge arcs included), a region, a circle; in square drawing
    // units.
    double Area() const;
    // A region's boundary as new LINEs in its space, on its layer and with
    // its colour; lines that meet share their end points exactly. The region
    // stays. Other kinds fail with 438.
    std::vector<Entity> Explode() const;
    // The box of what the entity shows, in its container's coordinates: a
    // text's rectangle (geometry/text_box.h), a block reference's contents
    // and visible attributes, a viewport's frame. None when it shows nothing
    // (a reference to an empty block, a kind the host does not draw).
    std::optional<geom::Box> GetBoundingBox() const;
    // Moves the entity in the drawing's plane by to - from (z is not read):
    // the points of a line, point, circle, arc, text, attribute (definition),
    // solid, trace, 3D face, shape, light-weight polyline or polyline (its
    // vertices), a block reference with its attributes, a viewport's frame
    // (the view it shows stays). An entity drawn from below (a mirrored
    // one, extrusion 0, 0, -1) moves by to - from in plan as well, its own
    // points the other way in x. Other kinds fail with 438; an entity, or an
    // attribute of it, drawn in a tilted plane (extrusion not along z) with
    // 438 too.
    void Move(const Point& from, const Point& to);

    // --- viewport
    double Width() const;
    void setWidth(double w);
    double TwistAngle() const;
    void setTwistAngle(double radians);
    void Display(bool on);
    bool ViewportOn() const;
    Point ViewCenter() const; // the model-space point shown at the viewport centre
    void setViewCenter(const Point& p);
    double ViewHeight() const; // model-space height shown
    void setViewHeight(double h);

    // The database holding the entity's record, for the host's own files:
    // kObjectNotSet when it is no entity of the drawing, kObjectErased when
    // it was erased.
    Database& live() const;

private:
    friend class Block;
    cad::Document* m_doc = nullptr;
    std::uint32_t m_id = 0;
    std::uint8_t m_generation = 0; // of the record when this handle was made
};

// Whether `e` (a circle, an arc, a polyline, a text, an attribute or its
// definition, a block insert) lies in another plane than the drawing's: its
// Normal not along z either way. The plan shows it as its projection, not
// as drawn: the commands reading places in plan leave it out and name it
// (src/cad unread_entities). One written mirrored (normal 0, 0, -1) is in
// plan, where the host reads it. Other kinds fail with 438.
[[nodiscard]] bool outOfPlan(const Entity& e);

} // namespace cad
