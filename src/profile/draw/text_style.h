// The text styles the profile output draws with, made as the block set-up
// makes them: a style named after its font file, the font "ROMANS" when the
// drawing host does not know that file.
#pragma once

#include <string>

namespace cad {
class Document;
class TextStyle;
} // namespace cad

namespace profile {

// Makes the text style `name` in `doc` unless it exists. Throws cad::Error
// when the drawing refuses it.
void makeTextStyle(cad::Document& doc, const std::string& name);

// Gives `style` the font file `font`, or "ROMANS" when the drawing host does
// not know that font. Throws cad::Error when the drawing refuses it.
void setFontOrRomans(cad::TextStyle& style, const std::string& font);

} // namespace profile
