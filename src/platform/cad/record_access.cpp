/*
 * Reads and writes single tag values of a record by group code. A `Where` can narrow the search to
 * the part after a subclass marker and pick which occurrence to use. A read returns its default
 * when the tag is missing or its value does not parse. A write replaces the first matching tag or
 * inserts a new one where insertPosition says, inside db.change. TagBuilder builds the tag list of
 * a new record in order, storing values through db.storedTag and encoding text through the codec.
 */
#include "platform/cad/record_access.h"

namespace cad::rec {

namespace {
constexpr std::size_t kSpareTags = 1;
}

namespace {

// `f(value)` of the first tag of `code`, or `dflt` when there is none: the
// value is read while the record's tags are at hand.
template <class T, class F>
T withValue(const Database& db, RecId id, int code, Where w, T dflt, F&& f)
{
    const auto t = db.dataTags(id);
    const auto i = findCode(t, code, w.marker, w.occurrence);
    return i == kNoTag ? dflt : f(t[i].value());
}

} // namespace

// Returns empty only when the tag is missing, so a tag with an empty value can still be told apart
// from no tag.
std::optional<std::string> raw(const Database& db, RecId id, int code, Where w)
{
    return withValue(db, id, code, w, std::optional<std::string>(),
                     [](std::string_view v) { return std::optional<std::string>(v); });
}

// A missing tag or a value that does not parse both give `dflt`. For example, "abc" under the code
// gives `dflt`.
double real(const Database& db, RecId id, int code, double dflt, Where w)
{
    return withValue(db, id, code, w, dflt,
                     [&](std::string_view v) { return dxf::toDouble(v).value_or(dflt); });
}

std::int64_t integer(const Database& db, RecId id, int code, std::int64_t dflt, Where w)
{
    return withValue(db, id, code, w, dflt,
                     [&](std::string_view v) { return dxf::toInt(v).value_or(dflt); });
}

// Reads the three coordinates from `code`, `code + 10` and `code + 20`, so code 10 reads 10, 20
// and 30. Any missing or unreadable coordinate becomes 0.
Point point(const Database& db, RecId id, int code, Where w)
{
    const auto t = db.dataTags(id);
    const auto at = [&](int c) {
        const auto i = findCode(t, c, w.marker, w.occurrence);
        return i == kNoTag ? 0.0 : dxf::toDouble(t[i].value()).value_or(0.0);
    };
    return Point{at(code), at(code + 10), at(code + 20)};
}

std::string text(Database& db, RecId id, int code, Where w)
{
    const auto t = db.dataTags(id);
    return text(db, t, code, w);
}

std::string text(Database& db, std::span<const dxf::Tag> tags, int code, Where w)
{
    const auto i = findCode(tags, code, w.marker, w.occurrence);
    return i == kNoTag ? std::string() : db.codec->decode(tags[i].value());
}

// Takes the first tag of `code` with no `Where`. Plain text is returned as a view into the tag.
// Other text is decoded into `decoded`, so the result is valid only while that string is left
// alone.
std::string_view textView(Database& db, std::span<const dxf::Tag> tags, int code,
                          std::string& decoded)
{
    const auto i = findCode(tags, code);
    if (i == kNoTag)
        return {};
    const std::string_view raw = tags[i].value();
    if (dxf::isPlainText(raw))
        return raw;
    decoded = db.codec->decode(raw);
    return decoded;
}

void setRaw(Database& db, RecId id, int code, std::string_view value, Where w)
{
    setRaws(db, id, {{code, value}}, w);
}

// The pairs are applied in order within one db.change of the given kind.
void setRaws(Database& db, RecId id,
             std::initializer_list<std::pair<int, std::string_view>> values, Where w,
             Change kind)
{
    db.change(id, [&](std::vector<dxf::Tag>& t) {
        for (const auto& [code, value] : values) {
            if (const auto i = findCode(t, code, w.marker, w.occurrence); i != kNoTag) {
                db.replaceValue(t[i], value);
                continue;
            }
            // Each code that is not found is inserted at the place insertPosition picks for the
            // record's kind and for whether it is an entity.
            const Rec& r = db.recs[id];
            const auto at = insertPosition(t, r.kind, code, r.role == Role::Entity);
            // A record's own list keeps its tags in a list of their exact
            // number: a missing code (a colour, a rotation) grows it by one
            // place, not to twice its size, which would cost more than the
            // record when commands change them by the hundred thousand.
            if (t.size() == t.capacity())
                t.reserve(t.size() + kSpareTags);
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), db.storedTag(code, value));
        }
    }, kind);
}

void setReal(Database& db, RecId id, int code, double v, Where w)
{
    setRaw(db, id, code, dxf::formatDouble(v), w);
}

void setInt(Database& db, RecId id, int code, std::int64_t v, Where w, Change kind)
{
    setRaws(db, id, {{code, dxf::formatInt(v)}}, w, kind);
}

// Makes three separate setReal calls, so each coordinate is its own change.
void setPoint(Database& db, RecId id, int code, const Point& p, Where w)
{
    setReal(db, id, code, p.x, w);
    setReal(db, id, code + 10, p.y, w);
    setReal(db, id, code + 20, p.z, w);
}

// The text is encoded by the codec before it is stored.
void setText(Database& db, RecId id, int code, std::string_view utf8, Where w)
{
    setRaw(db, id, code, db.codec->encode(utf8), w);
}

dxf::Tag textTag(Database& db, int code, std::string_view utf8)
{
    // Text that encoding would not change skips the codec.
    return dxf::encodesUnchanged(utf8) ? db.storedTag(code, utf8)
                                       : db.storedTag(code, db.codec->encode(utf8));
}

TagBuilder& TagBuilder::str(int code, std::string_view utf8)
{
    tags.push_back(textTag(db, code, utf8));
    return *this;
}

TagBuilder& TagBuilder::lit(int code, std::string_view literal)
{
    // Unlike the other builders, this one wraps the literal in a Tag directly and does not pass it
    // through db.storedTag.
    tags.push_back(dxf::Tag{literal, code});
    return *this;
}

TagBuilder& TagBuilder::real(int code, double v)
{
    // The number is written into a local buffer, and only the length that writeDouble returns is
    // passed to db.storedTag.
    char text[dxf::kDoubleChars];
    tags.push_back(db.storedTag(code, std::string_view(text, dxf::writeDouble(v, text))));
    return *this;
}

TagBuilder& TagBuilder::integer(int code, std::int64_t v)
{
    tags.push_back(db.storedTag(code, dxf::formatInt(v)));
    return *this;
}

TagBuilder& TagBuilder::point(int code, const Point& p)
{
    return real(code, p.x).real(code + 10, p.y).real(code + 20, p.z);
}

TagBuilder& TagBuilder::point2(int code, double x, double y)
{
    return real(code, x).real(code + 10, y);
}

TagBuilder& TagBuilder::handle(int code, std::uint64_t h)
{
    // Sixteen characters hold any 64-bit handle in hexadecimal.
    char digits[16];
    tags.push_back(db.storedTag(code, std::string_view(digits, dxf::writeHandle(h, digits))));
    return *this;
}

TagBuilder& TagBuilder::marker(std::string_view subclass)
{
    // Subclass markers are written only when the builder's `r2000` flag is set, and are left out
    // otherwise.
    if (r2000)
        tags.push_back(dxf::Tag{subclass, 100});
    return *this;
}

} // namespace cad::rec
