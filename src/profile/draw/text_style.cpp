/*
 * Makes a text style named after its font file, setting the font "ROMANS" when the host reports
 * that file not found; other errors pass to the caller.
 */
#include "profile/draw/text_style.h"

#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace profile {

void makeTextStyle(cad::Document& doc, const std::string& name)
{
    // A style that already exists keeps its current font.
    if (doc.TextStyles().exists(name))
        return;
    cad::TextStyle style = doc.TextStyles().Add(name);
    setFontOrRomans(style, name);
}

void setFontOrRomans(cad::TextStyle& style, const std::string& font)
{
    try {
        style.setFontFile(font);
    } catch (const cad::Error& e) {
        if (e.number() != cad::kKeyNotFound)
            throw;
        style.setFontFile("ROMANS");
    }
}

} // namespace profile
