// The scanner and the in-place edits of the workbook parts: markup that is
// not well formed is refused with its place, and an edit changes only the
// bytes it names.
#include "platform/sheet/xml_edit.h"
#include "platform/sheet/xml_scan.h"

#include <gtest/gtest.h>

namespace {

using namespace sheet::xml;

// Scans the whole text, its texts with their entities replaced.
void scanAll(std::string_view text)
{
    Scanner s(text);
    for (Token t = s.next(); t != Token::Eof; t = s.next())
        if (t == Token::Text)
            static_cast<void>(s.text());
}

TEST(XmlScan, markupThatIsNotWellFormedIsRefused)
{
    const char* bad[] = {
        "<a><b></a>",                         // end tag of another element
        "<a>",                                // text ends inside an element
        "<a b=1/>",                           // value without quotes
        "<a b='1/>",                          // unclosed value
        "<!DOCTYPE a [<!ENTITY x 'y'>]><a/>", // document types are not accepted
        "<a>&bogus;</a>",                     // unknown entity
        "<a><!-- open </a>",                  // unclosed comment
    };
    for (const char* text : bad)
        EXPECT_THROW(scanAll(text), Malformed) << text;
}

TEST(XmlScan, editsChangeOnlyTheBytesTheyName)
{
    const std::string text =
        "<?xml version='1.0'?>\n<r a='1'  b=\"x\"><s/><t k=\"v\">&amp;</t></r>";
    const Tree tree = topLevel(text);
    ASSERT_EQ(tree.children.size(), 2U);
    const Element& s = tree.children[0];
    EXPECT_TRUE(s.selfClosing);
    EXPECT_EQ(std::string(text.substr(s.begin, s.end - s.begin)), "<s/>");
    std::vector<Edit> edits{setAttribute(text, tree.root.begin, "b", "<y>"),
                            setAttribute(text, s.begin, "n", "1"), appendInside(s, "<u/>"),
                            removeElement(tree.children[1])};
    for (Edit& e : removeAttribute(text, tree.root.begin, "a"))
        edits.push_back(e);
    EXPECT_EQ(applyEdits(text, edits),
              "<?xml version='1.0'?>\n<r  b=\"&lt;y&gt;\"><s n=\"1\"><u/></s></r>");
}

} // namespace
