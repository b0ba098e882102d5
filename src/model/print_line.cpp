/*
 * Builds one printed line, counting its characters so that zones can be padded.
 */
#include "model/print_line.h"

#include "model/numtext.h"

namespace model {

PrintLine& PrintLine::text(std::string_view s)
{
    m_line += s;
    m_chars += charCount(s);
    return *this;
}

PrintLine& PrintLine::number(double x) { return text(printNum(x)).text(" "); }

PrintLine& PrintLine::single(float x) { return text(printSingle(x)).text(" "); }

PrintLine& PrintLine::zone()
{
    // At a zone boundary a whole zone of blanks is added, never none.
    const std::size_t blanks = kZone - m_chars % kZone;
    m_line.append(blanks, ' ');
    m_chars += blanks;
    return *this;
}

} // namespace model
