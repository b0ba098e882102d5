#include "app/last_resort.h"

#include "app/commands.h"
#include "platform/cad/application.h"
#include "platform/ui/dialogs.h"

#include <filesystem>
#include <iostream>

namespace app {

namespace {

constexpr int kFailedExit = 1;
constexpr const char* kMustClose =
    ". KULDO must close; drawings with unsaved changes can be saved under a new name first.";
constexpr const char* kDrawingFilter = "DXF drawings (*.dxf)";

// The file offered for `doc`: "<name>-recovered.dxf" in its folder (the
// working folder for a drawing never saved).
std::filesystem::path recoveredFile(const cad::Document& doc)
{
    const std::filesystem::path own = doc.FullName().empty() ? doc.Name() : doc.FullName();
    return own.parent_path() / (own.stem().string() + "-recovered.dxf");
}

bool sameFile(const std::filesystem::path& a, const std::string& b)
{
    std::error_code ec;
    return !b.empty() && std::filesystem::equivalent(a, b, ec);
}

// Offers `doc` until it is saved under a new name or the user cancels.
void offerSave(cad::Document& doc, ui::Dialogs& dialogs)
{
    const std::string title = "Save the changes to " + doc.Name() + " under a new name";
    for (;;) {
        const std::string file =
            dialogs.saveFile(title, kDrawingFilter, recoveredFile(doc).string());
        if (file.empty())
            return;
        if (sameFile(file, doc.FullName())) {
            dialogs.message("Choose a new name: " + doc.Name() + " stays as it was last saved.");
            continue;
        }
        try {
            doc.SaveAs(file);
            return;
        } catch (const std::exception& e) {
            // A drawing error names the drawing and its cause; anything else
            // is as much as can be said now.
            dialogs.message(e.what());
        }
    }
}

} // namespace

int lastResort(cad::Application& host, ui::Dialogs& dialogs, const std::exception_ptr& error)
{
    const std::string text = std::string("KULDO ") + stoppedBy(error) + kMustClose;
    std::cerr << text << '\n';
    dialogs.message(text);
    cad::Documents documents = host.Documents();
    for (std::int32_t i = 0; i < documents.Count(); ++i) {
        cad::Document& doc = documents.Item(i);
        if (!doc.closed() && !doc.Saved())
            offerSave(doc, dialogs);
    }
    return kFailedExit;
}

} // namespace app
