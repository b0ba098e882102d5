/*
 * Reorders the path rows by head-line name and then renames the lines for the short formats. sort
 * must run first, because every format walks the rows from nPath down to 1, which after sorting
 * means from the smallest head name upwards. Each format renames all lines of a lateral by walking
 * it from its last line up the main upstream lines. A walk gives false only in a loop, and that
 * becomes Error.
 */
#include "network/lateral_formats.h"

#include "model/fixed_text.h"
#include "network/name_order.h"
#include "network/path_table.h"

namespace network {

namespace {

class Formats {
public:
    explicit Formats(Laterals& w) : m_w(w), m_t(w.net.t) {}

    void sort();
    [[nodiscard]] bool prefix01();
    [[nodiscard]] bool l01();
    [[nodiscard]] bool latno(std::size_t limit);

private:
    std::int32_t last(std::int32_t p) const { return pathCell(m_t, p, kPathLast); }
    const std::string& lastName(std::int32_t p) { return m_w.nameOf(last(p)); }

    // Walks lateral p from its last line up to its head, calling `visit` for
    // each line until it returns false. False after a walk in a loop.
    template <typename Visit> bool walkUp(std::int32_t p, Visit&& visit)
    {
        return walkLateral(m_w, p, false, visit);
    }
    void rename(std::int32_t line, const std::string& name);

    Laterals& m_w;
    model::Tables& m_t;
};

void Formats::sort()
{
    const std::int32_t rows = m_t.nPath;
    std::vector<std::string> names(static_cast<std::size_t>(rows) + 1);
    // A copy of the rows, since row r is overwritten while a later row may still need its old
    // content as its source.
    std::vector<model::PathRow> before(m_t.Path.begin(), m_t.Path.end());
    for (std::int32_t p = 1; p <= rows; ++p)
        names[static_cast<std::size_t>(p)] = m_w.nameOf(pathCell(m_t, p, kPathFirst));
    // order[r] is the original row that moves to row r.
    const std::vector<std::int32_t> order = descendingByName(names);
    for (std::int32_t r = 1; r <= rows; ++r) {
        const model::PathRow& from =
            before[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])];
        setPathCell(m_t, r, kPathFirst, static_cast<std::int32_t>(from[kPathFirst]));
        setPathCell(m_t, r, kPathLast, static_cast<std::int32_t>(from[kPathLast]));
        m_w.net.out.log(names[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])]);
    }
}

void Formats::rename(std::int32_t line, const std::string& name) { m_w.nameOf(line) = name; }

bool Formats::prefix01()
{
    for (std::int32_t o = 1; o <= m_w.n; ++o) {
        if (m_w.at(o).down != 0)
            continue;
        // A copy, because the outlet's own line is renamed during its own pass when its lateral's
        // last name begins with the outlet's name.
        const std::string base = m_w.nameOf(o);
        std::int32_t count = 0;
        for (std::int32_t p = m_t.nPath; p >= 1; --p) {
            if (lastName(p).compare(0, base.size(), base) != 0)
                continue;
            // Example: outlet "01" with laterals last named "01", "0101" and "0102", from row
            // nPath down, gives "01-1", "01-2" and "01-3".
            const std::string name = base + "-" + std::to_string(++count);
            if (!walkUp(p, [&](std::int32_t j) {
                    rename(j, name);
                    return true;
                }))
                return false;
        }
    }
    return true;
}

bool Formats::l01()
{
    if (m_t.nPath < 1)
        return true;
    std::string base = m_w.nameOf(pathCell(m_t, m_t.nPath, kPathFirst));
    std::int32_t count = 1;
    for (std::int32_t p = m_t.nPath; p >= 1; --p) {
        if (lastName(p) != base) {
            ++count;
            // Copied before the rename below overwrites it. Example: last names "01", "01", "0101"
            // give L1, L1, L2.
            base = lastName(p);
        }
        const std::string name = "L" + std::to_string(count);
        if (!walkUp(p, [&](std::int32_t j) {
                rename(j, name);
                return true;
            }))
            return false;
    }
    return true;
}

bool Formats::latno(std::size_t limit)
{
    std::string base;
    std::int32_t count = 0;
    for (std::int32_t p = m_t.nPath; p >= 1; --p) {
        // Counted in characters, not bytes. Example with limit 3: "01", "0101", "0102" give "01",
        // "01-2", "01-3".
        if (model::charCount(lastName(p)) <= limit) {
            base = lastName(p);
            count = 1;
            continue;
        }
        const std::string name = base + "-" + std::to_string(++count);
        const bool done = walkUp(p, [&](std::int32_t j) {
            // A short name met on the way up ends the walk, and walkUp still returns true in that
            // case.
            if (model::charCount(m_w.nameOf(j)) <= limit)
                return false;
            rename(j, name);
            return true;
        });
        if (!done)
            return false;
    }
    return true;
}

} // namespace

Outcome formatNames(Laterals& w, LatnameOption option)
{
    // Every option sorts. Att10101, Att1_1 and UnchangeColor reach default, so they only sort and
    // give Completed.
    Formats f(w);
    f.sort();
    bool done = true;
    switch (option) {
    case LatnameOption::Prefix01: done = f.prefix01(); break;
    case LatnameOption::L01: done = f.l01(); break;
    case LatnameOption::Latno101: done = f.latno(3); break;
    case LatnameOption::Latno1010: done = f.latno(4); break;
    case LatnameOption::Latno10101: done = f.latno(5); break;
    default: break;
    }
    return done ? Outcome::Completed : Outcome::Error;
}

} // namespace network
