/*
 * Implements the document Utility's point picks and plan angles, and a document's SendCommand,
 * which only switches a layout from model space to paper space. Each entry calls db() on the
 * document first. GetPoint asks the application's pick source and turns a missing source or a
 * cancelled pick into kPickCancelled. SendCommand tells the application's listener, when there is
 * one, that the view changed.
 */
#include "platform/cad/utility.h"

#include "platform/cad/application.h"
#include "platform/cad/database.h"
#include "platform/cad/errors.h"

namespace cad {

namespace {

// The command word of a command line: blanks and line ends around it and
// the "_" (English name) and "." (built-in command) prefixes removed.
std::string commandWord(const std::string& line)
{
    std::size_t b = line.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    while (b < line.size() && (line[b] == '_' || line[b] == '.'))
        ++b;
    const std::size_t e = line.find_last_not_of(" \t\r\n");
    return upper(line.substr(b, e + 1 - b));
}

} // namespace

Point Utility::GetPoint(const std::string& prompt) const
{
    Document& doc = use(m_doc);
    doc.db();
    PickSource* source = doc.application().pickSource();
    if (source == nullptr)
        throw Error(kPickCancelled, "No drawing window takes the point: " + prompt);
    const auto p = source->pick(doc, prompt);
    if (!p)
        throw Error(kPickCancelled, "Point pick cancelled");
    return *p;
}

double Utility::AngleFromXAxis(const Point& p1, const Point& p2) const
{
    use(m_doc).db();
    return planAngle(p1, p2);
}

void Document::SendCommand(const std::string& command)
{
    db();
    // Only PSPACE runs: "_.PSPACE " trims to PSPACE and passes. Any other word, or a blank line,
    // throws kInvalidArgument before the space changes.
    if (commandWord(command) != "PSPACE")
        throw Error(kInvalidArgument,
                    "The drawing window does not run the command \"" + command + "\"");
    setMSpace(false);
    if (HostListener* l = application().listener())
        l->viewChanged();
}

} // namespace cad
