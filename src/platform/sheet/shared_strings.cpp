/*
 * Reads the shared strings part one item at a time: readSharedStrings finds each "si" start tag
 * and hands the scanner to richText, which joins the text of the item's "t" elements up to the
 * item's own end. A text that cannot be read is stored as an empty entry, with its reason in
 * faults, so the indexes still match the cells that refer to them. The units in `bad` are ordered
 * by position, and each is matched to the item whose span holds it.
 */
#include "platform/sheet/shared_strings.h"

#include "platform/sheet/cell_text.h"

namespace sheet {

std::string richText(xml::Scanner& s)
{
    // After the item's Start the depth is one more than this value, so only the item's own End
    // brings it back here; inner Ends only leave a "t".
    const std::size_t outer = s.depth() - 1;
    std::string text;
    std::string fault;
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
            // Only the first fault is kept, and the scan goes on, so the scanner always ends past
            // the element before anything is thrown.
            try {
                text += s.text();
            } catch (const xml::BadText& bad) {
                if (fault.empty())
                    fault = bad.what();
            }
        }
    }
    if (!fault.empty())
        throw xml::BadText(fault);
    return decodeCellText(std::move(text));
}

SharedStrings readSharedStrings(std::string_view xml, std::string part,
                                const std::vector<xml::BadCharacter>& bad)
{
    SharedStrings shared;
    shared.part = std::move(part);
    auto next = bad.begin();
    xml::Scanner s(xml);
    for (xml::Token t = s.next(); t != xml::Token::Eof; t = s.next()) {
        if (t != xml::Token::Start || s.localName() != "si")
            continue;
        const std::size_t begin = s.begin();
        const std::size_t index = shared.texts.size();
        // The units inside earlier items have already been passed over, so a unit that starts
        // before this item lies between items.
        if (next != bad.end() && next->textAt < begin)
            throw xml::Malformed(next->textAt, "outside the texts: " + next->what);
        try {
            shared.texts.push_back(richText(s));
        } catch (const xml::BadText& text) {
            shared.texts.emplace_back();
            shared.faults[index] = text.what();
        }
        if (next != bad.end() && next->textAt < s.end()) {
            // try_emplace keeps a reason that richText already stored. Every unit inside the item
            // is then passed over, because one reason is enough.
            shared.faults.try_emplace(index, "its text holds " + next->what);
            while (next != bad.end() && next->textAt < s.end())
                ++next;
        }
    }
    if (next != bad.end())
        throw xml::Malformed(next->textAt, "outside the texts: " + next->what);
    return shared;
}

} // namespace sheet
