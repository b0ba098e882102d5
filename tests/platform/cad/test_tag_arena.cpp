// The packed tag lists of the records the program makes: every value comes
// back exactly as packed, whichever way it is kept, and places given back
// are taken again.
#include "platform/cad/database.h"
#include "platform/cad/tag_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using cad::TagArena;
using cad::TagList;
using cad::dxf::Tag;

std::vector<std::pair<int, std::string>> unpacked(const TagArena& arena, std::uint32_t at,
                                                  cad::RecordHandles handles = {})
{
    const TagList t(arena, at, handles, 1000);
    std::vector<std::pair<int, std::string>> out;
    for (const Tag& x : t)
        out.emplace_back(x.code, std::string(x.value()));
    return out;
}

TEST(TagArena, EveryValueComesBackAsPackedWhateverItsForm)
{
    const std::string longNumber(200, '7');
    const std::string longHex = std::string(100, 'A') + "0123456789BCDEF";
    const std::string longText(300, 'x');
    std::string withNul("a\0b", 3);
    const std::vector<std::pair<int, std::string>> values = {
        {0, "LINE"},           // a literal: kept once
        {5, "1A2B3"},          // a handle
        {330, "1F"},           // odd number of digits
        {100, "AcDbEntity"},
        {8, "Layer 1"},
        {10, "-1234.5678901234567"},
        {20, "1e-05"},
        {30, "0"},
        {40, ""},              // empty
        {1, "1E5"},            // both alphabets
        {1, "abc"},            // lower case: kept as it is
        {1, "Ä text, ünïcode"},
        {1, withNul},
        {1, longNumber},       // past the short forms
        {310, longHex},
        {1, longText},
        {1, " 12.5 "},         // blanks among number signs
        {1001, "SEWER"},
        {1040, "+3.0E+10"},
        {1041, "+3.0E+10"},            // the value before, named
        {11, "-1234.5678901234567"},   // too far back to be named
    };
    std::vector<Tag> tags;
    std::vector<std::string> owned; // texts a tag owns alone are packed as they are
    owned.reserve(values.size());
    for (const auto& [code, value] : values) {
        owned.push_back(value);
        Tag t{owned.back(), code};
        t.setOwnText(code == 1 && value == "abc");
        tags.push_back(t);
    }
    TagArena arena;
    const auto place = arena.pack(tags);
    const auto again = arena.pack(tags);
    ASSERT_TRUE(place.has_value());
    ASSERT_TRUE(again.has_value());
    // The texts packed are the arena's: the caller's may go.
    for (std::string& s : owned)
        std::fill(s.begin(), s.end(), '#');
    EXPECT_EQ(unpacked(arena, place->at), values);
    EXPECT_EQ(unpacked(arena, again->at), values);
    // The same list packs to the same size, in less room than its tags and
    // texts take.
    EXPECT_EQ(again->size, place->size);
    std::size_t textBytes = 0;
    for (const auto& v : values)
        textBytes += v.second.size();
    EXPECT_LT(place->size * 4, values.size() * sizeof(Tag) + textBytes);
}

// A record's own handle and its owner's are named, not kept, when the
// values are those handles; any other handle (another owner, a handle the
// record does not have) is kept as it is.
TEST(TagArena, TheRecordsOwnHandlesAreNamedAndComeBackAsTheyWere)
{
    const std::vector<std::pair<int, std::string>> values = {
        {0, "ATTRIB"}, {5, "1A2B3F"},   {330, "FFFFFFFFFFFFFFFF"}, {100, "AcDbEntity"},
        {8, "Pipes"},  {330, "1A2B3F"}, {5, "2"},                  {330, "ABC"},
    };
    std::vector<Tag> tags;
    for (const auto& [code, value] : values)
        tags.push_back(Tag{value, code});
    const cad::RecordHandles handles{0x1A2B3F, 0xFFFFFFFFFFFFFFFF};
    TagArena arena;
    const auto named = arena.pack(tags, handles, {});
    const auto kept = arena.pack(tags);
    ASSERT_TRUE(named && kept);
    EXPECT_EQ(unpacked(arena, named->at, handles), values);
    EXPECT_EQ(unpacked(arena, kept->at), values);
    EXPECT_LT(named->size, kept->size);
    // The first tags alone, handles among them.
    const TagList first(arena, named->at, handles, 3);
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[2].value(), "FFFFFFFFFFFFFFFF");
}

TEST(TagArena, PlacesGivenBackAreTakenByListsOfAboutTheirSizeAndAListTooLongIsRefused)
{
    TagArena arena;
    const auto list = [](int k, int digits) {
        static std::vector<std::string> texts;
        texts.push_back(std::to_string(k) + "." + std::string(static_cast<std::size_t>(digits), '5'));
        return std::vector<Tag>{Tag{"LINE", 0}, Tag{texts.back(), 10}, Tag{texts.back(), 20}};
    };
    std::vector<TagArena::Place> places;
    for (int k = 0; k < 1000; ++k)
        places.push_back(*arena.pack(list(k, 12)));
    const std::size_t room = arena.size();
    for (const auto& p : places)
        arena.giveBack(p);
    // Values as long or a digit shorter take the places given back (a list
    // that grows past the four-byte unit it ends in needs a larger place).
    for (int k = 0; k < 1000; ++k) {
        const auto digits = static_cast<std::size_t>(12 - k % 2);
        const auto p = arena.pack(list(k, static_cast<int>(digits)));
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(unpacked(arena, p->at)[1].second, std::to_string(k) + "." + std::string(digits, '5'));
    }
    EXPECT_EQ(arena.size(), room);

    // A list that grows past its place moves; one that fits stays.
    const auto small = *arena.pack(list(1, 2));
    const auto same = *arena.pack(list(2, 2), small);
    EXPECT_EQ(same.at, small.at);
    const auto moved = *arena.pack(list(3, 60), same);
    EXPECT_NE(moved.at, same.at);
    EXPECT_EQ(unpacked(arena, moved.at)[2].second, "3." + std::string(60, '5'));

    const std::string huge(20000, 'q');
    EXPECT_FALSE(arena.pack(std::vector<Tag>{Tag{"TEXT", 0}, Tag{huge, 1}}).has_value());
}

// A command makes lists of a few shapes in turn (an insert, then its
// attributes, each naming its own tag): lists of many shapes packed in
// turns, several differing only in their last value kept with the shape or
// in whether a handle is the record's own, each come back as packed.
TEST(TagArena, ListsOfManyShapesPackedInTurnsComeBackAsPacked)
{
    TagArena arena;
    const cad::RecordHandles handles{0x2A, 0x1F};
    std::vector<std::string> texts;
    std::vector<std::pair<std::vector<std::pair<int, std::string>>, cad::RecordHandles>> lists;
    for (int k = 0; k < 600; ++k) {
        std::vector<std::pair<int, std::string>> values = {
            {0, k % 2 == 0 ? "ATTRIB" : "INSERT"}, {5, k % 3 == 0 ? "2A" : "2B"},
            {330, "1F"}, {8, "Layer " + std::to_string(k % 5)},
            {10, std::to_string(k) + ".25"}, {40, "2.5"},
            {2, "TAG" + std::to_string(k % 300)}};
        lists.emplace_back(std::move(values), handles);
    }
    std::vector<std::pair<TagArena::Place, std::size_t>> places;
    for (int round = 0; round < 3; ++round)
        for (std::size_t k = 0; k < lists.size(); ++k) {
            const std::size_t which = (k * 7 + static_cast<std::size_t>(round)) % lists.size();
            std::vector<Tag> tags;
            for (const auto& [code, value] : lists[which].first)
                tags.push_back(Tag{value, code});
            const auto place = arena.pack(tags, lists[which].second, {});
            ASSERT_TRUE(place);
            places.emplace_back(*place, which);
        }
    for (const auto& [place, which] : places)
        ASSERT_EQ(unpacked(arena, place.at, lists[which].second), lists[which].first) << which;
}

// Short shared texts are kept once up to a bound; past it (a drawing of
// more distinct names than that) they are kept as they are.
TEST(TagArena, TextsPastTheOnesKeptOnceAreKeptAsTheyAre)
{
    TagArena arena;
    constexpr int kNames = 70000;
    std::vector<std::string> names;
    names.reserve(kNames);
    std::vector<TagArena::Place> places;
    for (int k = 0; k < kNames; ++k) {
        names.push_back("name-" + std::to_string(k));
        places.push_back(*arena.pack(std::vector<Tag>{Tag{"TEXT", 0}, Tag{names.back(), 2}}));
    }
    for (int k = 0; k < kNames; k += 997)
        EXPECT_EQ(unpacked(arena, places[static_cast<std::size_t>(k)].at)[1].second,
                  "name-" + std::to_string(k));
    EXPECT_EQ(unpacked(arena, places.back().at)[1].second, "name-" + std::to_string(kNames - 1));
}

// The tags before a list's extended data (or embedded object), as
// `dataEnd` counts them: what a record's own values are read from.
TEST(TagArena, TheDataOfAListEndsWhereItsExtendedDataBegins)
{
    const std::vector<std::vector<std::pair<int, std::string>>> lists = {
        {{0, "LINE"}, {8, "SEWER"}, {10, "1.5"}, {11, "2.5"}},
        {{0, "LINE"}, {8, "SEWER"}, {10, "1.5"}, {1001, "SEWER"}, {1000, "MH1"}, {1040, "2"}},
        {{0, "MTEXT"}, {1, "x"}, {101, "Embedded Object"}, {70, "1"}, {1001, "OTHER"}},
        {{1001, "FIRST"}, {1000, "a"}},
    };
    TagArena arena;
    for (const auto& values : lists) {
        std::vector<Tag> tags;
        for (const auto& [code, value] : values)
            tags.push_back(Tag{value, code});
        const auto place = arena.pack(tags);
        ASSERT_TRUE(place);
        EXPECT_EQ(arena.dataCount(place->at), cad::dataEnd(tags)) << values[0].second;
    }
}

} // namespace
