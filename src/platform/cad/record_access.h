// Reading and writing single values of a record's tags: the first tag of a
// code (in a given subclass), points as three tags, texts through the
// drawing's code page. Writing replaces the value in place or inserts the
// tag where the record's layout puts it; every other tag stays as it was.
#pragma once

#include "platform/cad/database.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cad::rec {

struct Where {
    std::string_view marker; // subclass marker, empty: the first tag of the code
    int occurrence = 1;
};

// The value of the first tag of `code` as written in the file, none when
// the record has no such tag.
std::optional<std::string> raw(const Database& db, RecId id, int code, Where w = {});
double real(const Database& db, RecId id, int code, double dflt, Where w = {});
std::int64_t integer(const Database& db, RecId id, int code, std::int64_t dflt, Where w = {});
Point point(const Database& db, RecId id, int code, Where w = {});
std::string text(Database& db, RecId id, int code, Where w = {});
// The same of a record's tags already read.
std::string text(Database& db, std::span<const dxf::Tag> tags, int code, Where w = {});
// The same without a copy: the value as stored when it needs no decoding,
// else the decoded text, kept in `decoded`.
std::string_view textView(Database& db, std::span<const dxf::Tag> tags, int code,
                          std::string& decoded);

void setRaw(Database& db, RecId id, int code, std::string_view raw, Where w = {});
// Values of several codes in one change of the record, each written as
// setRaw writes it, in order.
// `kind` is what the change notice tells (Change::Restyled for a colour).
void setRaws(Database& db, RecId id,
             std::initializer_list<std::pair<int, std::string_view>> values, Where w = {},
             Change kind = Change::Modified);
void setReal(Database& db, RecId id, int code, double v, Where w = {});
void setInt(Database& db, RecId id, int code, std::int64_t v, Where w = {},
            Change kind = Change::Modified);
void setPoint(Database& db, RecId id, int code, const Point& p, Where w = {});
void setText(Database& db, RecId id, int code, std::string_view utf8, Where w = {});

// A program text as a tag of the file, stored in the database's pool.
dxf::Tag textTag(Database& db, int code, std::string_view utf8);

// Tags made by the program: values are stored in the database's pool.
struct TagBuilder {
    Database& db;
    std::vector<dxf::Tag> tags;
    bool r2000;

    TagBuilder& str(int code, std::string_view utf8);    // encoded for the file
    TagBuilder& lit(int code, std::string_view literal); // ASCII literal kept as is
    TagBuilder& real(int code, double v);
    TagBuilder& integer(int code, std::int64_t v);
    TagBuilder& point(int code, const Point& p);
    TagBuilder& point2(int code, double x, double y);
    TagBuilder& handle(int code, std::uint64_t h);
    TagBuilder& marker(std::string_view subclass); // only in R2000 and later
};

} // namespace cad::rec
