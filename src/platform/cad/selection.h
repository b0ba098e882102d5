// Named selection sets of a document (Document::SelectionSets), with the
// members the commands call: Add (error kSetExists when the name is taken),
// Item by name or position, Count; on a set Select (mode 5 the whole drawing,
// mode 1 crossing window), SelectByPolygon (mode 2 fence, mode 6 window
// polygon), filters, members in order, Clear, Erase and Delete.
//
// The whole drawing is model space and every layout's paper space, whatever
// the view of the drawing window; block definitions are not in it. Members
// come in selection order: each Select appends the entities it finds that
// the set does not hold yet, in drawing order (the order the entities were
// read from the file, then created; a layer change keeps it, and saving and
// reopening keeps it within model space and the active layout's paper space).
// A set lives in the open document until deleted; it is not saved.
#pragma once

#include "platform/cad/entity.h"
#include "platform/cad/geometry/polygon_index.h"
#include "platform/cad/point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cad {

class Document;
struct SelectionData;

// Selection modes.
constexpr std::int32_t kSelectCrossing = 1;      // touching or inside the window
constexpr std::int32_t kSelectFence = 2;         // touched or crossed by the point list
constexpr std::int32_t kSelectAll = 5;           // the whole drawing
constexpr std::int32_t kSelectWindowPolygon = 6; // wholly and strictly inside the polygon

// One condition of a filter: group code 0 (entity type, "LINE"), 2 (block
// name of an insert) or 8 (layer) and the value, compared without regard to
// case. The conditions of a filter must all hold; a code may come twice.
struct FilterItem {
    std::int16_t code = 0;
    std::string value;
};
using Filter = std::vector<FilterItem>;

class SelectionSet {
public:
    SelectionSet() = default;
    SelectionSet(Document* doc, std::shared_ptr<SelectionData> data)
        : m_doc(doc), m_data(std::move(data))
    {
    }

    std::string Name() const;
    // Members, erased ones included (using one of them fails with kObjectErased).
    std::int32_t Count() const;
    Entity Item(std::int32_t index) const; // from 0; kInvalidArgument outside
    std::vector<Entity> items() const;     // in selection order

    // Mode 5 (corners ignored) or 1 (window with corners c1 and c2 in any
    // order; equal corners take what passes through that point). Other
    // modes and filter codes fail with kInvalidArgument.
    void Select(std::int32_t mode, const Point& c1, const Point& c2, const Filter& filter = {});
    void Select(std::int32_t mode, const Filter& filter = {});
    // Mode 2 (fence along the points) or 6 (window polygon through them);
    // `xyz` holds x, y, z of each point.
    void SelectByPolygon(std::int32_t mode, const std::vector<double>& xyz,
                         const Filter& filter = {});
    // Mode 6 through a polygon indexed once, so that several selections in
    // one polygon share its index.
    void SelectByPolygon(const geom::PolygonIndex& polygon, const Filter& filter = {});

    void Clear();  // the set becomes empty; the entities stay
    void Erase();  // erases the members from the drawing and empties the set
    void Delete(); // removes the set; the entities stay

private:
    SelectionData& data() const;
    void append(const std::vector<std::uint32_t>& ids);

    Document* m_doc = nullptr;
    std::shared_ptr<SelectionData> m_data;
};

class SelectionSets {
public:
    explicit SelectionSets(Document* doc) : m_doc(doc) {}
    // A new empty set; kSetExists when a set of that name (any case) exists.
    SelectionSet Add(const std::string& name);
    SelectionSet Item(const std::string& name) const; // kKeyNotFound when none
    SelectionSet Item(std::int32_t index) const;      // from 0, in creation order
    bool exists(const std::string& name) const;
    std::int32_t Count() const;

private:
    Document* m_doc;
};

} // namespace cad
