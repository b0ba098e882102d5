/*
 * Checks a loaded drawing's string values for bytes that the file's encoding cannot hold, and
 * reports each one as a note. auditTexts first makes one cheap pass over the file text from
 * textStart on; if no suspect byte turns up, the tag walk is skipped entirely. Otherwise it walks
 * fileTags and tracks the current record start (code 0) and header variable (code 9), so that
 * placeOf can name where each value stands. shown and faultText build the finding's wording, and
 * the add lambda caps findings at kMaxFindings while counting the rest for a closing note. A note
 * about an unknown code page is put in front of the others.
 */
#include "platform/cad/audit_texts.h"

#include "platform/cad/audit.h"
#include "platform/cad/dxf/tags.h"
#include "platform/unicode/utf8.h"

#include <algorithm>

namespace cad {

namespace {

using dxf::Tag;

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kShownCharacters = 60; // of a text in a finding
constexpr std::size_t kShownBytes = 4;       // of the bytes of one text

std::string hexByte(unsigned char b)
{
    constexpr const char* kHex = "0123456789ABCDEF";
    // The high nibble comes first, then the low one; for example, 0xC3 gives "C3".
    return {kHex[b >> 4], kHex[b & 0xF]};
}

// A text as a finding shows it: its first characters, control characters
// as \xNN.
std::string shown(const std::string& text)
{
    std::size_t end = 0;
    // Steps one character at a time, up to kShownCharacters of them. A length of 0 from utf8Length
    // is raised to 1 so the scan still moves forward, and the min below clamps `end` when the last
    // character's length runs past the text.
    for (std::size_t n = 0; end < text.size() && n < kShownCharacters; ++n)
        end += std::max<std::size_t>(1, unicode::utf8Length(text, end));
    return dxf::printable(text, std::min(end, text.size()));
}

std::string readAsText(char32_t cp)
{
    // A byte the codec could not map is read as the replacement character, so it is named as
    // U+FFFD instead of being quoted as a glyph.
    if (cp == kReplacement)
        return "U+FFFD";
    std::string out = "\"";
    unicode::appendUtf8(out, cp);
    return out + "\"";
}

// What is wrong with one text: its bytes and what they were read as.
std::string faultText(const dxf::TextCodec& codec, const std::vector<dxf::ByteFault>& faults)
{
    const std::size_t n = faults.size();
    std::string bytes;
    std::string readAs;
    bool fromPage = false;
    // Only the first kShownBytes faults are listed. For example, six faults show four bytes, and "
    // and 2 more" is added to both the bytes list and the read-as list.
    for (std::size_t k = 0; k < n && k < kShownBytes; ++k) {
        bytes += (k == 0 ? "" : ", ") + hexByte(faults[k].byte);
        readAs += (k == 0 ? "" : ", ") + readAsText(faults[k].readAs);
        // Becomes true when any shown byte mapped to a real character, which can only come from
        // the code page; in that case the page is named after the read-as list.
        fromPage = fromPage || faults[k].readAs != kReplacement;
    }
    if (n > kShownBytes) {
        const std::string more = " and " + std::to_string(n - kShownBytes) + " more";
        bytes += more;
        readAs += more;
    }
    std::string text = std::string(n == 1 ? "byte " : "bytes ") + bytes;
    if (codec.utf8())
        text += n == 1 ? ", which is no UTF-8" : ", which are no UTF-8";
    else
        text += ", which code page " + codec.codePage() + " does not define";
    text += ": read as " + readAs;
    if (fromPage)
        text += " (code page " + codec.codePage() + ")";
    return text;
}

// Where the value of tag `k` stands: its record's handle, its header
// variable, or its line.
std::string placeOf(const Database& db, std::size_t record, std::size_t k, std::string_view variable)
{
    if (!variable.empty())
        return "header variable " + std::string(variable);
    const auto& tags = db.fileTags;
    // DIMSTYLE records carry their handle under group code 105; every other record uses 5.
    const int handleCode = tags[record].value() == "DIMSTYLE" ? 105 : 5;
    // Searches at most the seven tags after the record's code 0 and stops at the next record. If
    // no handle is found, the place falls back to the tag's own line, which is tagLine plus one.
    for (std::size_t i = record + 1; i < tags.size() && i < record + 8 && tags[i].code != 0; ++i)
        if (tags[i].code == handleCode)
            return "handle " + std::string(tags[i].value());
    return "line " + std::to_string(dxf::tagLine(k) + 1);
}

} // namespace

std::vector<Finding> auditTexts(Database& db)
{
    std::vector<Finding> out;
    dxf::TextCodec& codec = *db.codec;
    std::size_t dropped = 0;
    // Once out holds kMaxFindings findings, further ones are only counted in `dropped`.
    const auto add = [&](std::string where, std::string text) {
        if (out.size() >= kMaxFindings)
            ++dropped;
        else
            out.push_back(Finding{Severity::Note, std::move(where), std::move(text)});
    };
    // Most drawings hold no such byte anywhere: one pass over the file tells.
    const std::string_view file = std::string_view(db.text).substr(db.textStart);
    // If `none` is true, the loop condition below fails at once, so the tag walk is skipped.
    const bool none = codec.utf8() ? unicode::firstNonUtf8(file) == std::string_view::npos
                                   : unicode::isAscii(file);
    const auto& tags = db.fileTags;
    std::size_t record = 0;
    std::string_view variable;
    for (std::size_t k = 0; !none && k < tags.size(); ++k) {
        const Tag& t = tags[k];
        // A new record clears the header variable. A code 9 then attributes every following tag to
        // that variable until the next 9 or 0.
        if (t.code == 0) {
            record = k;
            variable = {};
            continue;
        }
        if (t.code == 9)
            variable = t.value();
        // Comments are kept as they are and read by nothing.
        if (t.code == 999 || dxf::codeType(t.code) != dxf::ValueType::String
            || unicode::isAscii(t.value()))
            continue;
        // Non-ASCII text that the codec reads without fault is skipped.
        const auto faults = codec.faults(t.value());
        if (faults.empty())
            continue;
        add(placeOf(db, record, k, variable),
            "text \"" + shown(codec.decode(t.value())) + "\" (group code " + std::to_string(t.code)
                + ") holds " + faultText(codec, faults));
    }
    // The code page name is the first tag of $DWGCODEPAGE, or empty when that variable is absent.
    // A UTF-8 drawing gets this note only if some text was also faulty.
    if (!codec.knownCodePage()) {
        const HeaderVar* cp = db.headerVar("$DWGCODEPAGE");
        const std::string named = cp != nullptr && !cp->tags.empty() ? std::string(cp->tags[0].value()) : "";
        if (!codec.utf8() || !out.empty())
            out.insert(out.begin(), Finding{Severity::Note, "header variable $DWGCODEPAGE",
                                            "code page \"" + dxf::printable(named)
                                                + "\" unknown: texts read as " + codec.codePage()});
    }
    // The count of dropped texts comes last, with no place given.
    if (dropped > 0)
        out.push_back(Finding{Severity::Note, "", std::to_string(dropped) + " more texts"});
    return out;
}

} // namespace cad
