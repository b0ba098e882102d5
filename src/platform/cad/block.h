// Model space, a layout's paper space and every block definition share one
// container API: enumerate its entities and add new ones (AddLine, AddCircle,
// AddArc, AddText, AddPoint, AddSolid, AddAttribute, InsertBlock,
// AddLightWeightPolyline, AddPolyline, AddPViewport). `Blocks` is the
// drawing's collection of definitions. Points are in drawing units, angles in
// radians. Failures throw cad::Error.
#pragma once

#include "platform/cad/entity.h"
#include "platform/cad/point.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cad {

class Document;

// The text an attribute of a new block reference starts with, asked for
// each attribute in the order of the definition's attribute definitions:
// `k` its place in that order, `tag` its definition's tag as stored; none
// keeps the definition's default.
using AttributeTexts = std::function<std::optional<std::string>(std::size_t k, const std::string& tag)>;

class Block {
public:
    Block() = default;
    // A fixed container, or the paper space of whichever layout is active
    // when it is used (`activePaper`: what Document::PaperSpace gives).
    Block(cad::Document* doc, std::uint32_t index, bool activePaper = false)
        : m_doc(doc), m_index(index), m_activePaper(activePaper)
    {
    }

    bool isNull() const { return m_doc == nullptr; }
    cad::Document& Document() const;
    std::uint32_t index() const; // resolved container index
    std::string Name() const;
    Point Origin() const;
    bool IsLayout() const; // model space or a paper space
    std::int32_t Count() const;
    // The entities from position `from` (0 the first, as Count counts them)
    // to the last, in drawing order, erased ones left out. Read from the
    // end: the entities added since Count() was read cost only their number.
    std::vector<Entity> entities(std::int32_t from = 0) const;
    void Delete(); // kBlockReferenced while referenced or a space

    Entity AddLine(const Point& start, const Point& end);
    Entity AddCircle(const Point& center, double radius);
    Entity AddArc(const Point& center, double radius, double startAngle, double endAngle);
    Entity AddText(const std::string& text, const Point& insertion, double height);
    Entity AddPoint(const Point& p);
    Entity AddSolid(const Point& p1, const Point& p2, const Point& p3, const Point& p4);
    // mode: 1 invisible, 2 constant, 4 verify, 8 preset; the tag is stored upper-cased.
    Entity AddAttribute(double height, std::int32_t mode, const std::string& prompt,
                        const Point& insertion, const std::string& tag, const std::string& value);
    // A block reference with the attributes of the definition's attribute
    // definitions, at their default values or the texts `texts` gives
    // them; kKeyNotFound when the block is missing.
    Entity InsertBlock(const Point& insertion, const std::string& name, double xScale,
                       double yScale, double zScale, double rotation,
                       const AttributeTexts& texts = {});
    // x, y per vertex.
    Entity AddLightWeightPolyline(const std::vector<double>& xy);
    // x, y, z per vertex (an old-style 2D polyline).
    Entity AddPolyline(const std::vector<double>& xyz);
    // Paper space only.
    Entity AddPViewport(const Point& center, double width, double height);
    // Regions (REGION entities) bounded by the LINEs given, which join where
    // their end points are exactly equal: for each connected group of lines
    // its bounded faces, preceded by its outer outline when it has more than
    // one face (geometry/regions.h gives the order). Fails with
    // kInvalidArgument when the lines close no loop or a curve is no LINE.
    // Regions live in memory only: saving leaves them out of the file.
    std::vector<Entity> AddRegion(const std::vector<Entity>& curves);

    friend bool operator==(const Block& a, const Block& b)
    {
        return a.m_doc == b.m_doc && a.index() == b.index();
    }

private:
    cad::Document* m_doc = nullptr;
    std::uint32_t m_index = 0;
    bool m_activePaper = false;
};

class Blocks {
public:
    explicit Blocks(Document* doc) : m_doc(doc) {}
    // The definition (any letter case); kBlockMissing when there is none.
    Block Item(const std::string& name) const;
    bool exists(const std::string& name) const;
    // A new definition keeping the name's case; an existing one is returned.
    Block Add(const Point& origin, const std::string& name);
    std::vector<Block> items() const; // in drawing order, spaces included

private:
    Document* m_doc;
};

} // namespace cad
