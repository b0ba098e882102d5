#include "platform/sheet/shared_strings.h"

#include "platform/sheet/cell_text.h"

namespace sheet {

std::string richText(xml::Scanner& s)
{
    const std::size_t outer = s.depth() - 1;
    std::string text;
    bool inText = false;
    for (xml::Token t = s.next(); t != xml::Token::Eof; t = s.next()) {
        if (t == xml::Token::Start) {
            if (s.localName() == "rPh")
                s.skipElement();
            else if (s.localName() == "t")
                inText = true;
        } else if (t == xml::Token::End) {
            if (s.depth() == outer)
                break;
            inText = false;
        } else if (t == xml::Token::Text && inText) {
            text += s.text();
        }
    }
    return decodeCellText(std::move(text));
}

std::vector<std::string> readSharedStrings(std::string_view xml)
{
    std::vector<std::string> strings;
    xml::Scanner s(xml);
    for (xml::Token t = s.next(); t != xml::Token::Eof; t = s.next())
        if (t == xml::Token::Start && s.localName() == "si")
            strings.push_back(richText(s));
    return strings;
}

} // namespace sheet
