/*
 * Stores a sheet's cells sparsely: rows sorted by number, each holding 8-byte slots sorted by
 * column. Texts are packed one after another into shared blocks, and numbers that need double
 * precision go to a side vector. Every reader goes through load(), which runs the file's parser
 * once, on first use. set() marks the sheet changed, but the cells the loader itself adds do not
 * count. Because set() erases a row once its last slot goes, every stored row holds at least one
 * slot.
 */
#include "platform/sheet/sheet.h"

#include "platform/sheet/cell_ref.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace sheet {

static_assert(kMaxColumn <= std::numeric_limits<std::uint16_t>::max());

namespace {

// The first element of `v` (sorted by keyOf) whose key is not below `key`;
// appending in order, the common case, costs one comparison.
template <typename Vec, typename KeyOf> auto lowerBound(Vec& v, std::int32_t key, KeyOf keyOf)
{
    // When the key is above the last element, as it is when cells arrive in order, the end is
    // returned without a search. An empty vector also gives the end.
    if (v.empty() || keyOf(v.back()) < key)
        return v.end();
    return std::lower_bound(v.begin(), v.end(), key,
                            [&](const auto& a, std::int32_t k) { return keyOf(a) < k; });
}

} // namespace

Sheet::Sheet(std::string name) : m_name(std::move(name)) {}

void Sheet::load() const
{
    if (!m_load)
        return;
    // The loader fills this sheet through set(); it runs once.
    auto load = std::move(m_load);
    // The loader is cleared before it runs. The set() calls it makes call load() again, and they
    // must find nothing to run.
    m_load = nullptr;
    // A const reader such as cell() fills the sheet on demand, so the loader gets a mutable sheet.
    auto& self = const_cast<Sheet&>(*this);
    load(self);
    // The loader's cells are the file's own, so the sheet still counts as unchanged and is copied
    // as it was.
    self.m_changed = false;
}

Cell Sheet::cell(std::int32_t row, std::int32_t column) const
{
    load();
    const auto r = lowerBound(m_rows, row, [](const Row& x) { return x.row; });
    if (r == m_rows.end() || r->row != row)
        return {};
    const auto s = lowerBound(r->slots, column, [](const Slot& x) { return x.column; });
    if (s == r->slots.end() || s->column != column)
        return {};
    Cell c{s->kind, numberOf(*s), s->single, {}};
    if (s->kind == CellKind::Text)
        c.text = textOf(s->value);
    return c;
}

Sheet::Slot& Sheet::slot(std::int32_t row, std::int32_t column)
{
    auto r = lowerBound(m_rows, row, [](const Row& x) { return x.row; });
    if (r == m_rows.end() || r->row != row) {
        // A row added below the others is most often as wide as the one
        // above: its room taken at once, not grown to the next power of two.
        const std::size_t width =
            r == m_rows.end() && !m_rows.empty() ? m_rows.back().slots.size() : 0;
        r = m_rows.insert(r, Row{row, {}});
        r->slots.reserve(width);
    }
    auto s = lowerBound(r->slots, column, [](const Slot& x) { return x.column; });
    if (s == r->slots.end() || s->column != column)
        s = r->slots.insert(s, Slot{static_cast<std::uint16_t>(column)});
    return *s;
}

void Sheet::set(std::int32_t row, std::int32_t column, const Cell& value)
{
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(column)
                                + ") lies outside a sheet");
    load();
    m_changed = true;
    // An Empty value removes the cell: its slot is erased, and a row left without slots is erased
    // too. usedRange() relies on every row having a last slot.
    if (value.kind == CellKind::Empty) {
        auto r = lowerBound(m_rows, row, [](const Row& x) { return x.row; });
        if (r == m_rows.end() || r->row != row)
            return;
        auto s = lowerBound(r->slots, column, [](const Slot& x) { return x.column; });
        if (s != r->slots.end() && s->column == column)
            r->slots.erase(s);
        if (r->slots.empty())
            m_rows.erase(r);
        return;
    }
    Slot& s = slot(row, column);
    s.kind = value.kind;
    s.single = value.single;
    // A rewritten text is appended as a new text, and the old one stays in its block until
    // clear(). A number that needs m_numbers is appended in the same way.
    if (value.kind == CellKind::Text)
        s.value = addText(value.text);
    else
        setNumber(s, value.number);
}

double Sheet::numberOf(const Slot& s) const
{
    if (s.kind != CellKind::Number)
        return 0;
    if (s.inFloat)
        return std::bit_cast<float>(s.value);
    return m_numbers[s.value];
}

void Sheet::setNumber(Slot& s, double number)
{
    // A cell marked single whose number survives a round trip through float keeps it in the slot.
    // For example, 0.5 stays in the slot, but the double 0.1 changes as a float and goes to
    // m_numbers. A NaN never compares equal, so it goes there too.
    s.inFloat = s.single && static_cast<double>(static_cast<float>(number)) == number;
    if (s.inFloat) {
        s.value = std::bit_cast<std::uint32_t>(static_cast<float>(number));
        return;
    }
    s.value = static_cast<std::uint32_t>(m_numbers.size());
    m_numbers.push_back(number);
}

std::uint32_t Sheet::addText(std::string_view text)
{
    // A new block is opened when the text does not fit the room left, and the rest of the old
    // block stays unused. A 70,000-byte text gets a block of exactly its size. The check on empty
    // blocks matters because at the start the room is 0, so an empty text would otherwise be
    // written into a block that does not exist.
    if (m_textBlocks.empty() || text.size() > m_textRoom - m_textUsed) {
        m_textRoom = std::max(kTextBlock, text.size());
        m_textBlocks.push_back(std::make_unique_for_overwrite<char[]>(m_textRoom));
        m_textUsed = 0;
    }
    std::copy(text.begin(), text.end(), m_textBlocks.back().get() + m_textUsed);
    // The index of the new TextAt entry is the text's id, which is stored in the slot's value.
    m_textAt.push_back({static_cast<std::uint32_t>(m_textBlocks.size() - 1),
                        static_cast<std::uint32_t>(m_textUsed),
                        static_cast<std::uint32_t>(text.size())});
    m_textUsed += text.size();
    return static_cast<std::uint32_t>(m_textAt.size() - 1);
}

std::string_view Sheet::textOf(std::uint32_t text) const
{
    const TextAt& t = m_textAt[text];
    return {m_textBlocks[t.block].get() + t.at, t.size};
}

void Sheet::clear()
{
    // Without the loader, the file's cells are never read. The sheet counts as changed, so it is
    // written anew.
    m_load = nullptr;
    m_rows.clear();
    m_textAt.clear();
    m_textBlocks.clear();
    m_numbers.clear();
    m_changed = true;
}

UsedRange Sheet::usedRange() const
{
    load();
    UsedRange u;
    // The rows are sorted, so the last row is the highest. Columns need the loop, since each row
    // ends at its own last column.
    if (!m_rows.empty())
        u.rows = m_rows.back().row;
    for (const Row& r : m_rows)
        u.columns = std::max<std::int32_t>(u.columns, r.slots.back().column);
    return u;
}

void Sheet::forEach(
    const std::function<void(std::int32_t row, std::int32_t column, const Cell&)>& f) const
{
    load();
    // One Cell is refilled for every slot, so f must copy anything it keeps past its call.
    Cell c;
    for (const Row& r : m_rows)
        for (const Slot& s : r.slots) {
            c.kind = s.kind;
            c.number = numberOf(s);
            c.single = s.single;
            if (s.kind == CellKind::Text)
                c.text = textOf(s.value);
            else
                c.text.clear();
            f(r.row, s.column, c);
        }
}

} // namespace sheet
