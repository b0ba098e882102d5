/*
 * Converts between a record's stored tags and the XItem values of the host API, and reads and
 * writes an entity's extended data. The extended data is split into groups: each starts at a 1001
 * tag holding an application name and runs to the next 1001 tag. SetXData splits its items into
 * such groups, checks each with checkXDataLimits, registers each name in APPID, builds tags
 * through appendItemTags, then hands them to storeGroups. storeGroups replaces or appends the
 * groups and gives stored texts that are no longer used back to the drawing's store. GetXData and
 * copyXDataFrom walk the same group layout.
 */
#include "platform/cad/xdata.h"

#include "platform/cad/document.h"
#include "platform/cad/entity.h"
#include "platform/cad/errors.h"
#include "platform/cad/record_access.h"
#include "platform/cad/symbol_tables.h"
#include "platform/cad/xdata_tags.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

namespace cad {

namespace {

// The tags of application `app`'s group among a record's tags (its 1001 tag
// first); empty when the record has none.
std::span<const dxf::Tag> groupTags(Database& db, std::span<const dxf::Tag> t,
                                    const std::string& app)
{
    // The scan starts at index 1 and moves to the first 1001 tag; tags before it belong to no
    // group.
    std::size_t i = 1;
    while (i < t.size() && t[i].code != 1001)
        ++i;
    while (i < t.size()) {
        std::size_t j = i + 1;
        while (j < t.size() && t[j].code != 1001)
            ++j;
        // The stored name is decoded before comparing, and the first matching group wins, so a
        // later group of the same name is never returned.
        if (sameName(db.codec->decode(t[i].value()), app))
            return t.subspan(i, j - i);
        i = j;
    }
    return {};
}

// Extended-data limits of the file format as CAD programs enforce them.
constexpr std::size_t kMaxXBytes = 16383; // bytes of all extended data of an entity
constexpr std::size_t kMaxXBinary = 127;  // bytes of one binary item

std::size_t codePoints(const std::string& s)
{
    std::size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "aé" is three bytes and
    // gives 2.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

bool isXPoint(int code) { return code >= 1010 && code <= 1013; }

} // namespace

std::string fitXText(std::string text)
{
    std::size_t n = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) == 0x80)
            continue;
        // n counts each character at its first byte. When the 256th begins at byte k, cutting at k
        // keeps 255 whole characters and never splits one.
        if (++n > kMaxXText) {
            text.resize(k);
            break;
        }
    }
    return text;
}

std::string numberAsText(double value)
{
    // -0.0 also compares equal here and gives "0".
    if (value == 0.0)
        return "0";
    std::array<char, 64> buf{};
    // With precision 15 in general form, magnitudes of 1e15 and above or below 1e-4 come out in
    // exponent form; others come out as plain decimals such as "123456.5".
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, 15);
    std::string s(buf.data(), res.ptr);
    const auto e = s.find('e');
    if (e == std::string::npos)
        return s;
    // 1e+20 -> 1E+20, 1.5e-05 -> 1.5E-05 (two exponent digits at least)
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    const char sign = exp.front() == '-' ? '-' : '+';
    if (exp.front() == '-' || exp.front() == '+')
        exp.erase(0, 1);
    if (exp.size() < 2)
        exp.insert(0, "0");
    return mant + "E" + sign + exp;
}

std::string XItem::text() const
{
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    if (const auto* d = std::get_if<double>(&value))
        return numberAsText(*d);
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return std::to_string(*i);
    // The other three alternatives returned above, so this is a Point, written as "1,2.5,0".
    const auto& p = std::get<Point>(value);
    return numberAsText(p.x) + "," + numberAsText(p.y) + "," + numberAsText(p.z);
}

double XItem::number() const
{
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return *i;
    if (const auto* p = std::get_if<Point>(&value))
        return p->x;
    // A text that does not read as a number gives 0, like "0" itself.
    return dxf::toDouble(std::get<std::string>(value)).value_or(0.0);
}

XItem xText(std::int32_t code, std::string text) { return XItem{code, std::move(text)}; }
XItem xReal(std::int32_t code, double value) { return XItem{code, value}; }

XData itemsFromTags(Database& db, std::span<const dxf::Tag> tags)
{
    XData out;
    out.reserve(tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const int code = tags[i].code;
        // From 1000 up, only 1010 to 1013 start a point, so a lone 1020 tag is read by its own
        // type below.
        const bool point = code >= 1000 ? isXPoint(code) : dxf::isPointCode(code);
        if (point) {
            Point p;
            p.x = dxf::toDouble(tags[i].value()).value_or(0.0);
            // y and z are joined only from the very next tag: 1010, 1020, 1030 make one point,
            // while 1010 followed by 1030 takes z and leaves y at Point's default.
            if (i + 1 < tags.size() && tags[i + 1].code == code + 10)
                p.y = dxf::toDouble(tags[++i].value()).value_or(0.0);
            if (i + 1 < tags.size() && tags[i + 1].code == code + 20)
                p.z = dxf::toDouble(tags[++i].value()).value_or(0.0);
            out.push_back(XItem{code, p});
            continue;
        }
        switch (dxf::codeType(code)) {
        case dxf::ValueType::Double:
            out.push_back(XItem{code, dxf::toDouble(tags[i].value()).value_or(0.0)});
            break;
        case dxf::ValueType::Int16:
        case dxf::ValueType::Int32:
        case dxf::ValueType::Bool:
            out.push_back(
                XItem{code, static_cast<std::int32_t>(dxf::toInt(tags[i].value()).value_or(0))});
            break;
        case dxf::ValueType::String:
            out.push_back(XItem{code, db.codec->decode(tags[i].value())});
            break;
        // Every other type, Int64 among them, keeps its stored text without going through the
        // codec.
        default: out.push_back(XItem{code, std::string(tags[i].value())}); break;
        }
    }
    return out;
}

void appendItemTags(Database& db, const XItem& item, std::vector<dxf::Tag>& out,
                    std::span<const dxf::Tag> was)
{
    const int code = item.code;
    const bool point = code >= 1000 ? isXPoint(code) : dxf::isPointCode(code);
    auto push = [&](int c, std::string_view v) {
        const std::size_t at = out.size();
        // Reuse works by position: the next index of out is compared with the same index of was.
        // SetXData starts both at the group's 1001 tag, so they line up while the items write the
        // same tags as before.
        if (at < was.size() && was[at].code == c && was[at].value() == v)
            out.push_back(was[at]);
        else
            out.push_back(db.storedTag(c, v));
    };
    auto pushReal = [&](int c, double v) {
        char text[dxf::kDoubleChars];
        push(c, std::string_view(text, dxf::writeDouble(v, text)));
    };
    auto mismatch = [&]() {
        return Error(kTypeMismatch,
                     "Type mismatch: the value does not fit group code " + std::to_string(code));
    };
    if (point) {
        // Point codes take only a Point; a text such as "1,2,3" is refused rather than parsed.
        const auto* p = std::get_if<Point>(&item.value);
        if (p == nullptr)
            throw mismatch();
        pushReal(code, p->x);
        pushReal(code + 10, p->y);
        pushReal(code + 20, p->z);
        return;
    }
    switch (dxf::codeType(code)) {
    case dxf::ValueType::Double: {
        if (std::holds_alternative<Point>(item.value))
            throw mismatch();
        double v = 0.0;
        // A text must read as a number: "12.5" is stored as the real 12.5, and "abc" throws
        // kTypeMismatch.
        if (const auto* s = std::get_if<std::string>(&item.value)) {
            const auto d = dxf::toDouble(*s);
            if (!d)
                throw mismatch();
            v = *d;
        } else {
            v = item.number();
        }
        // A file holding "inf" or "nan" would be refused by every reader.
        if (!std::isfinite(v))
            throw Error(kInvalidArgument, "Extended data real is no finite number");
        pushReal(code, v);
        return;
    }
    case dxf::ValueType::Int16:
    case dxf::ValueType::Int32:
    case dxf::ValueType::Int64:
    case dxf::ValueType::Bool: {
        if (std::holds_alternative<Point>(item.value)
            || (std::holds_alternative<std::string>(item.value)
                && !dxf::toDouble(std::get<std::string>(item.value))))
            throw mismatch();
        // Integer codes also take numbers given as text, rounded with nearbyint: under the default
        // rounding mode 2.5 gives "2" and 3.7 gives "4".
        push(code, dxf::formatInt(static_cast<std::int64_t>(std::nearbyint(item.number()))));
        return;
    }
    case dxf::ValueType::String:
        if (std::holds_alternative<Point>(item.value))
            throw mismatch();
        // A non-point value is written as its text, so the real 0.5 under a text code stores
        // "0.5", encoded by the codec.
        push(code, db.codec->encode(item.text()));
        return;
    default: push(code, item.text()); return;
    }
}

void checkXDataLimits(std::span<const XItem> group)
{
    // The bytes an item takes in the file. A number is counted at the
    // longest it can be written ("-1.2345E-308", "x,y,z" of three such)
    // unless `exact`: it is written only when that bound passes the limit.
    constexpr std::size_t kLongestNumber = 22;
    constexpr std::size_t kLongestPointText = 3 * kLongestNumber + 2;
    const auto itemBytes = [](const XItem& it, bool exact) -> std::size_t {
        // A point code counts a fixed 26 bytes, whatever value it holds.
        if (isXPoint(it.code))
            return 2 + 24;
        if (const auto* given = std::get_if<std::string>(&it.value))
            return 2 + given->size() + 1;
        if (!exact)
            return 2 + (std::holds_alternative<Point>(it.value) ? kLongestPointText : kLongestNumber)
                   + 1;
        return 2 + it.text().size() + 1;
    };
    int depth = 0;
    std::size_t bytes = 0;
    for (std::size_t k = 0; k < group.size(); ++k) {
        const auto& it = group[k];
        if (it.code < 1000 || it.code > 1071)
            throw Error(kInvalidArgument,
                        "Group code " + std::to_string(it.code) + " cannot stand in extended data");
        if (it.code == 1001 && k > 0)
            throw Error(kInvalidArgument, "Application name inside a group");
        bytes += itemBytes(it, false);
        // Points and codes above 1004 get no text check; only their bytes count.
        if (isXPoint(it.code) || it.code > 1004)
            continue;
        // A text is looked at where it stands; a number as it is written.
        const auto* given = std::get_if<std::string>(&it.value);
        // written holds a number's text only when the value is no string, so t refers to either
        // one without copying a given text.
        const std::string written = given == nullptr ? it.text() : std::string();
        const std::string& t = given == nullptr ? written : *given;
        if ((it.code == 1000 || it.code == 1001 || it.code == 1003) && codePoints(t) > kMaxXText)
            throw Error(kInvalidArgument, "Extended data text longer than 255 characters");
        if (it.code == 1004 && t.size() > kMaxXBinary * 2)
            throw Error(kInvalidArgument, "Extended data binary item longer than 127 bytes");
        // "{" opens a level and "}" closes only an open one. Any other text throws, and so does
        // "}" at depth 0: "{", "}", "}" fails at the third item.
        if (it.code == 1002) {
            if (t == "{")
                ++depth;
            else if (t == "}" && depth > 0)
                --depth;
            else
                throw Error(kInvalidArgument,
                            "Extended data braces must be \"{\" and \"}\", balanced");
        }
    }
    if (depth != 0)
        throw Error(kInvalidArgument, "Extended data braces are not balanced");
    // Example: 700 reals under 1040 are estimated at 700 × 25 = 17500 bytes, past 16383. Counted
    // exactly as "0.5", each takes 6 bytes, so the group takes 4200 and passes.
    if (bytes > kMaxXBytes) {
        bytes = 0;
        for (const auto& it : group)
            bytes += itemBytes(it, true);
    }
    if (bytes > kMaxXBytes)
        throw Error(kInvalidArgument, "Extended data of one entity longer than 16 KB");
}

std::string registerApp(Database& db, const std::string& app)
{
    // An existing entry gives its own spelling from tag 2, which may differ in case from app.
    if (const RecId e = db.tableEntry("APPID", app))
        return rec::text(db, e, 2);
    newTableEntry(db, "APPID", "APPID", app, [](rec::TagBuilder& b) { b.integer(70, 0); });
    return app;
}

std::optional<XData> Entity::GetXData(const std::string& app) const
{
    Database& db = live();
    const auto t = db.tags(m_id);
    std::size_t i = 1;
    // Groups start at the first 1001 tag; each runs to the next 1001 or to the record's end.
    while (i < t.size() && t[i].code != 1001)
        ++i;
    XData out;
    while (i < t.size()) {
        std::size_t j = i + 1;
        while (j < t.size() && t[j].code != 1001)
            ++j;
        // An empty app takes every group. Several groups may match one name; their items are
        // joined in record order, each group opening with its 1001 item.
        if (app.empty() || sameName(db.codec->decode(t[i].value()), app)) {
            auto items = itemsFromTags(db, t.subspan(i, j - i));
            if (out.empty())
                out = std::move(items);
            else
                out.insert(out.end(), std::make_move_iterator(items.begin()),
                           std::make_move_iterator(items.end()));
        }
        i = j;
    }
    // Each matched group gives at least its name item, so nullopt means no group matched.
    if (out.empty())
        return std::nullopt;
    return out;
}

bool Entity::hasXData(const std::string& app) const
{
    Database& db = live();
    const auto t = db.tags(m_id);
    for (std::size_t i = 1; i < t.size(); ++i)
        if (t[i].code == 1001 && (app.empty() || sameName(db.codec->decode(t[i].value()), app)))
            return true;
    return false;
}

namespace {

// The tags of `candidates` that own their text and that no tag of
// `staying` holds, each once (a text kept by a group dropped again shows
// twice).
std::vector<dxf::Tag> notKept(std::vector<dxf::Tag> candidates, std::span<const dxf::Tag> staying)
{
    // Tags that do not own their text are never given back.
    std::erase_if(candidates, [](const dxf::Tag& tag) { return !tag.ownText(); });
    if (candidates.empty())
        return candidates;
    const auto before = [](const dxf::Tag& a, const dxf::Tag& b) {
        // Tags are told apart by the address of their text, not its content: two tags share a
        // stored text only when they point at the same bytes.
        return a.value().data() < b.value().data();
    };
    std::sort(candidates.begin(), candidates.end(), before);
    // After sorting, equal addresses sit side by side, and !before(a, b) holds just for those, so
    // unique keeps one tag per text.
    candidates.erase(std::unique(candidates.begin(), candidates.end(),
                                 [&](const auto& a, const auto& b) { return !before(a, b); }),
                     candidates.end());
    std::vector<const char*> stays;
    for (const dxf::Tag& tag : staying)
        if (tag.ownText())
            stays.push_back(tag.value().data());
    std::sort(stays.begin(), stays.end());
    std::erase_if(candidates, [&](const dxf::Tag& tag) {
        return std::binary_search(stays.begin(), stays.end(), tag.value().data());
    });
    return candidates;
}

// Puts the groups `fresh` (each its 1001 tag first, its texts stored for
// it) into record id, whose tags are `cur`: each replaces the group of its
// application `apps[k]` there, or follows the others; a group named again
// replaces the first. The stored texts of the tags that do not stay (the
// values replaced, or the new ones when the data is refused) go back to the
// drawing's store, for the next values. Throws kInvalidArgument when the
// record's extended data would pass 16 KB.
void storeGroups(Database& db, RecId id, std::span<const dxf::Tag> cur,
                 const std::vector<std::string>& apps,
                 const std::vector<std::vector<dxf::Tag>>& fresh)
{
    std::size_t adding = 0;
    for (const auto& g : fresh)
        adding += g.size();
    std::vector<dxf::Tag> t;
    t.reserve(cur.size() + adding);
    t.assign(cur.begin(), cur.end());
    // The tags a group replaced: their texts go unless a new group kept them.
    std::vector<dxf::Tag> erased;
    // Each fresh group searches t as already changed. A second group of one application therefore
    // finds the first fresh group and replaces it, and those tags go to erased.
    for (std::size_t gi = 0; gi < fresh.size(); ++gi) {
        std::size_t i = 1;
        while (i < t.size() && t[i].code != 1001)
            ++i;
        bool replaced = false;
        while (i < t.size()) {
            std::size_t j = i + 1;
            while (j < t.size() && t[j].code != 1001)
                ++j;
            if (sameName(db.codec->decode(t[i].value()), apps[gi])) {
                erased.insert(erased.end(), t.begin() + static_cast<std::ptrdiff_t>(i),
                              t.begin() + static_cast<std::ptrdiff_t>(j));
                t.erase(t.begin() + static_cast<std::ptrdiff_t>(i),
                        t.begin() + static_cast<std::ptrdiff_t>(j));
                t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), fresh[gi].begin(),
                         fresh[gi].end());
                replaced = true;
                break;
            }
            i = j;
        }
        // A group whose application the record lacks goes after all the others.
        if (!replaced)
            t.insert(t.end(), fresh[gi].begin(), fresh[gi].end());
    }
    std::size_t total = 0;
    // Each tag from dataEnd on counts its text plus 2 bytes.
    for (std::size_t i = dataEnd(t); i < t.size(); ++i)
        total += t[i].value().size() + 2;
    // On refusal, only the texts made for fresh that cur does not hold go back; the record stays
    // as it was.
    if (total > kMaxXBytes) {
        std::vector<dxf::Tag> made;
        for (const auto& g : fresh)
            made.insert(made.end(), g.begin(), g.end());
        db.giveBack(notKept(std::move(made), cur));
        throw Error(kInvalidArgument, "Extended data of one entity longer than 16 KB");
    }
    // Data written again as it stands (every value kept) leaves the record
    // as it is.
    const auto same = [](const dxf::Tag& a, const dxf::Tag& b) {
        // The same code with equal text in a different stored text counts as a change.
        return a.code == b.code && a.value().data() == b.value().data()
               && a.value().size() == b.value().size();
    };
    const std::vector<dxf::Tag> replaced = notKept(std::move(erased), t);
    // Identical data makes no setTags call, and so no Restyled change.
    if (!std::equal(t.begin(), t.end(), cur.begin(), cur.end(), same))
        db.setTags(id, std::move(t), Change::Restyled);
    // Replaced texts go back only once the record's new tags no longer refer to them.
    db.giveBack(replaced);
}

} // namespace

void Entity::SetXData(const XData& items)
{
    Database& db = live();
    if (items.empty() || items[0].code != 1001)
        throw Error(kInvalidArgument, "Extended data must begin with an application name (1001)");
    // Split into groups, check each before anything changes.
    std::vector<std::span<const XItem>> groups;
    // Setting k to end - 1 lets the loop's ++k land on the next 1001 item.
    for (std::size_t k = 0; k < items.size(); ++k) {
        std::size_t end = k + 1;
        while (end < items.size() && items[end].code != 1001)
            ++end;
        groups.push_back(std::span(items).subspan(k, end - k));
        k = end - 1;
    }
    for (const auto& g : groups) {
        if (g[0].text().empty())
            throw Error(kInvalidArgument, "Empty application name");
        checkXDataLimits(g);
    }
    const auto cur = db.tags(m_id);
    std::vector<std::vector<dxf::Tag>> newTags;
    std::vector<std::string> named;
    for (const auto& g : groups) {
        // name is the registered spelling, which the 1001 tag stores. apps below keeps the
        // spelling as given, and storeGroups compares with sameName.
        const std::string name = registerApp(db, g[0].text());
        // An application named twice keeps the old tags for its first group
        // only: each stored text has one tag that owns it.
        const bool again = std::find(named.begin(), named.end(), name) != named.end();
        named.push_back(name);
        // Only the first group of a name may reuse the tags of that name's current group.
        const std::span<const dxf::Tag> was = again ? std::span<const dxf::Tag>{}
                                                    : groupTags(db, cur, name);
        const std::string stored = db.codec->encode(name);
        // The old 1001 tag is kept only when its text equals the encoded name exactly.
        std::vector<dxf::Tag> tg{!was.empty() && was[0].value() == stored
                                     ? was[0]
                                     : db.storedTag(1001, stored)};
        for (std::size_t k = 1; k < g.size(); ++k)
            appendItemTags(db, g[k], tg, was);
        newTags.push_back(std::move(tg));
    }
    std::vector<std::string> apps;
    for (const auto& g : groups)
        apps.push_back(g[0].text());
    storeGroups(db, m_id, cur, apps, newTags);
}

void Entity::copyXDataFrom(const Entity& from)
{
    Database& db = live();
    // A source in another drawing is copied as items, so SetXData's limit checks apply to it.
    if (&from.live() != &db) {
        if (const auto groups = from.GetXData(""))
            SetXData(*groups);
        return;
    }
    if (from.m_id == m_id)
        return;
    const auto src = db.tags(from.m_id);
    std::vector<std::string> apps;
    std::vector<std::vector<dxf::Tag>> fresh;
    // Tags before the first 1001 are skipped, since no group is open yet. Each later tag gets a
    // new stored text, and only storeGroups' 16 KB total is checked.
    for (std::size_t i = 1; i < src.size(); ++i) {
        if (src[i].code == 1001) {
            apps.push_back(db.codec->decode(src[i].value()));
            fresh.emplace_back();
        }
        if (!fresh.empty())
            fresh.back().push_back(db.storedTag(src[i].code, src[i].value()));
    }
    // A source without extended data leaves the target's data unchanged.
    if (fresh.empty())
        return;
    const auto cur = db.tags(m_id);
    storeGroups(db, m_id, cur, apps, fresh);
}

} // namespace cad
