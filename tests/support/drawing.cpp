/*
 * Each constructor asks the host for a document, a new one or one opened from a file, and hands it
 * to bind, which wires the state to this object's own members and that document.
 */
#include "support/drawing.h"

#include "support/fixtures.h"

namespace testsupport {

DrawingState::DrawingState() { bind(host.Documents().Add()); }

DrawingState::DrawingState(const std::filesystem::path& file) { bind(host.Documents().Open(file)); }

void DrawingState::bind(cad::Document& doc)
{
    // The state keeps pointers to this object's own members, so it is only usable while this
    // DrawingState lives where it was built.
    st.panel = &panel;
    st.dialogs = &dialogs;
    st.keyboard = &keyboard;
    st.progressInterval = {}; // every new percent polls the scripted keyboard
    host.setPickSource(&picks);
    st.cad.host = &host;
    st.cad.acad = &host;
    st.cad.doc = &doc;
    st.cad.MdlSpace = doc.ModelSpace();
    st.cad.PSpace = doc.PaperSpace();
}

std::filesystem::path DrawingState::save(const std::string& name)
{
    const auto path = scratchDir() / name;
    doc().SaveAs(path);
    return path;
}

} // namespace testsupport
