/*
 * Parses density texts into an upper-cased key and a number, decides whether the key counts and
 * whether the value can be stored, and builds the log notes for texts read in part or skipped.
 * readDensityText ties these together: it parses a drawn TEXT and logs its note when the command
 * reads that key.
 */
#include "site/density_text.h"

#include "model/report.h"
#include "platform/cad/database.h"

#include <cctype>
#include <cmath>

namespace site {

namespace {

constexpr std::size_t kKeyLength = 2;

bool beginsNumber(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.'
           || c == ',';
}

} // namespace

DensityText densityText(const std::string& text)
{
    DensityText d;
    d.key = cad::upper(text.substr(0, kKeyLength));
    // A text of two characters or fewer has a key but no number: it returns with value 0 and read
    // as the struct was built.
    if (text.size() <= kKeyLength)
        return d;
    std::string_view after = std::string_view(text).substr(kKeyLength);
    const std::size_t blanks = after.find_first_not_of(' ');
    if (blanks == std::string_view::npos)
        return d;
    // After blanks, a character that cannot begin a number is the separator and is dropped: "D1 =
    // 150" drops "=", while "D1 150" keeps its "1" because it begins the number.
    if (blanks > 0) {
        after.remove_prefix(blanks);
        if (!beginsNumber(after.front()))
            after.remove_prefix(1);
    } else {
        // With no blank, the third character is always dropped as the separator, even a digit:
        // "D1150" drops its third character "1" and reads 50, and the flag lets densityTextNote
        // say so.
        d.digitSeparator = std::isdigit(static_cast<unsigned char>(after.front())) != 0;
        after.remove_prefix(1);
    }
    d.read = model::drawnNumber(after);
    d.value = d.read.value;
    return d;
}

bool densityKey(const DensityText& d)
{
    return d.key == "D1" || d.key == "D2" || d.key == "P1" || d.key == "P2";
}

bool givesDensity(const DensityText& d)
{
    return densityKey(d) && d.read.read != model::DrawnRead::NoNumber;
}

std::string densityTextNote(const std::string& text, const cad::Point& at, const DensityText& d,
                            const std::string& command)
{
    constexpr const char* kWhat = "density text";
    std::string note = model::drawnNumberNote(kWhat, text, at, d.read, command);
    // The separator note is given only when drawnNumberNote has nothing to say, so a text gets one
    // note at most.
    if (note.empty() && d.digitSeparator)
        note = std::string(kWhat) + " \"" + text + "\" at " + model::pointWhere(at) + " is read as "
               + model::numText(d.value) + ": its third character \"" + text.substr(kKeyLength, 1)
               + "\" is taken as the separator";
    return note;
}

DensityFault densityFault(const DensityText& d, double density)
{
    if (d.value < 0)
        return DensityFault::Negative;
    if (!std::isfinite(density) || density > kLargestDensity)
        return DensityFault::TooLarge;
    return DensityFault::None;
}

std::string densityFaultNote(const std::string& text, const cad::Point& at, const DensityText& d,
                             DensityFault fault, const std::string& command)
{
    const std::string what = "density text \"" + text + "\" at " + model::pointWhere(at);
    const std::string skipped = ": " + command + " skipped it";
    if (fault == DensityFault::Negative)
        return what + " gives a negative " + (d.key[0] == 'P' ? "population" : "density") + skipped;
    return what + " gives a value " + command + " cannot store" + skipped;
}

DensityText readDensityText(const cad::Entity& text, model::Sink& out, const std::string& command,
                            bool populations)
{
    const std::string string = text.TextString();
    DensityText d = densityText(string);
    // P keys are noted only when the command reads populations, D keys whenever the key counts.
    if (densityKey(d) && (populations || d.key[0] == 'D'))
        if (std::string note = densityTextNote(string, text.InsertionPoint(), d, command);
            !note.empty())
            out.log(std::move(note));
    return d;
}

} // namespace site
