// One open drawing of the drawing host: its name and file, model space, the
// paper space of the active layout, the active space, layer, text style and
// layout, and the collections Layers, TextStyles, Blocks, Layouts and
// Dictionaries, with the member names the commands call. Opens and saves DXF
// (platform/cad/dxf, drawing_file: a synced temporary file renamed over the
// drawing's file).
#pragma once

#include "platform/cad/block.h"
#include "platform/cad/entity.h"
#include "platform/cad/selection.h"
#include "platform/cad/utility.h"
#include "platform/cad/xdata.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cad {

struct Database;
struct Session;
class Application;
class EntityObserver;

class Layer {
public:
    Layer(Document* doc, std::uint32_t rec) : m_doc(doc), m_rec(rec) {}
    std::string Name() const;
    std::int32_t Color() const; // 1..255
    void setColor(std::int32_t color);
    bool LayerOn() const;
    void setLayerOn(bool on);
    bool Freeze() const;
    std::uint32_t rec() const { return m_rec; }

private:
    Document* m_doc;
    std::uint32_t m_rec;
};

class Layers {
public:
    explicit Layers(Document* doc) : m_doc(doc) {}
    Layer Add(const std::string& name);        // an existing layer (any case) is returned
    // kInvalidArgument for a name Add refuses.
    static void checkName(const std::string& name);
    Layer Item(const std::string& name) const; // kKeyNotFound when missing
    bool exists(const std::string& name) const;
    std::int32_t Count() const;
    std::vector<Layer> items() const; // in drawing order

private:
    Document* m_doc;
};

class TextStyle {
public:
    TextStyle(Document* doc, std::uint32_t rec) : m_doc(doc), m_rec(rec) {}
    std::string Name() const;
    std::string fontFile() const;
    // kKeyNotFound for a font the host does not know (see knownFont) and no
    // style of the drawing uses.
    void setFontFile(const std::string& font);

private:
    Document* m_doc;
    std::uint32_t m_rec;
};

class TextStyles {
public:
    explicit TextStyles(Document* doc) : m_doc(doc) {}
    TextStyle Add(const std::string& name); // an existing style is returned
    TextStyle Item(const std::string& name) const;
    bool exists(const std::string& name) const;
    std::vector<TextStyle> items() const;

private:
    Document* m_doc;
};

// Whether the host knows a font file ("romans", "ROMANS.SHX", "arial.ttf").
bool knownFont(const std::string& font);

class XRecord {
public:
    XRecord(Document* doc, std::uint32_t rec) : m_doc(doc), m_rec(rec) {}
    XData GetXRecordData() const;
    void SetXRecordData(const XData& items);

private:
    Document* m_doc;
    std::uint32_t m_rec;
};

class Dictionary {
public:
    Dictionary(Document* doc, std::uint32_t rec) : m_doc(doc), m_rec(rec) {}
    std::string Name() const;
    // The XRecord under `key` (any case); kKeyNotFound when missing or when
    // the entry is no XRecord.
    XRecord GetObject(const std::string& key) const;
    XRecord AddXRecord(const std::string& key); // an existing record is returned
    std::int32_t Count() const;

private:
    Document* m_doc;
    std::uint32_t m_rec;
};

class Dictionaries {
public:
    explicit Dictionaries(Document* doc) : m_doc(doc) {}
    Dictionary Item(const std::string& name) const; // kKeyNotFound when missing
    bool exists(const std::string& name) const;
    Dictionary Add(const std::string& name); // an existing one is returned

private:
    Document* m_doc;
};

class Layout {
public:
    Layout(Document* doc, std::uint32_t rec) : m_doc(doc), m_rec(rec) {}
    std::string Name() const;
    Block block() const; // its space
    bool isModel() const;
    friend bool operator==(const Layout& a, const Layout& b)
    {
        return a.m_doc == b.m_doc && a.m_rec == b.m_rec;
    }

private:
    Document* m_doc;
    std::uint32_t m_rec;
};

class Layouts {
public:
    explicit Layouts(Document* doc) : m_doc(doc) {}
    Layout Add(const std::string& name); // an existing layout is returned
    Layout Item(const std::string& name) const;
    std::int32_t Count() const;
    std::vector<Layout> items() const; // in tab order

private:
    Document* m_doc;
};

enum class Severity : std::uint8_t { Error, Fixed, Note };

struct Finding {
    Severity severity = Severity::Note;
    std::string where; // handle or record
    std::string text;
};

class Document {
public:
    // A new drawing named `name` (e.g. "Drawing1.dxf"), not yet saved.
    Document(Application* app, const std::string& name);
    // A drawing read from a DXF file; throws cad::Error (kFileFailed) naming
    // the file and, for a malformed file, the line where reading stopped (a
    // value that does not parse: the line and the group code; a file that is
    // no DXF text: line 1, from its first bytes), or that it is too large
    // for the memory left.
    Document(Application* app, const std::filesystem::path& file);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    std::string Name() const;     // file name without folder
    std::string FullName() const; // full path, "" until saved
    Application& application() const;
    void Activate(); // becomes the application's active document

    Block ModelSpace();
    Block PaperSpace();               // follows the active layout
    std::int32_t ActiveSpace() const; // 0 paper space, 1 model space
    void setActiveSpace(std::int32_t space);
    bool MSpace() const; // model space active in a paper-space viewport
    void setMSpace(bool on);
    Layer ActiveLayer();
    void setActiveLayer(const Layer& layer);
    TextStyle ActiveTextStyle();
    void setActiveTextStyle(const TextStyle& style);
    Layout ActiveLayout();
    void setActiveLayout(const Layout& layout);

    cad::Layers Layers() { return cad::Layers(this); }
    cad::TextStyles TextStyles() { return cad::TextStyles(this); }
    cad::Blocks Blocks() { return cad::Blocks(this); }
    cad::Layouts Layouts() { return cad::Layouts(this); }
    cad::Dictionaries Dictionaries() { return cad::Dictionaries(this); }
    cad::SelectionSets SelectionSets() { return cad::SelectionSets(this); }
    cad::Utility Utility() { return cad::Utility(this); }
    // Runs a command line: "_.PSPACE " (back to paper space from a viewport's
    // model space) is the one the host knows; any other fails with kInvalidArgument.
    void SendCommand(const std::string& command);

    // Saves to its file (a new drawing needs SaveAs); findings of the audit
    // before saving go to `findings()`. Throws cad::Error (kFileFailed)
    // naming the drawing when the file cannot be written (the old one stays)
    // or the audit found a repeated or missing handle (nothing is written).
    void Save();
    void SaveAs(const std::filesystem::path& file);
    bool Saved() const;             // no change since open or the last save
    std::string dxfVersion() const; // "AC1015"
    // The first value of the header variable `name` ("INSUNITS", without
    // the "$", any case) as the file holds it ("4"); none when the drawing
    // does not hold it.
    std::optional<std::string> GetVariable(const std::string& name) const;

    // Checks of the structure (after loading and before saving), errors
    // apart from what was repaired, and after loading of the texts
    // (audit_texts.h); capped in number.
    const std::vector<Finding>& findings() const { return m_findings; }

    // The entity (of a space or a block) that holds the handle `handle`
    // (hex text, any case), erased or not (Entity::erased tells); none when
    // no entity of the drawing holds it, or the text is no handle.
    std::optional<Entity> HandleToObject(const std::string& handle);

    // For views and indexes: every entity of the model and paper spaces in
    // drawing order, and change notices.
    std::vector<Entity> allEntities();
    void addObserver(EntityObserver& observer);
    void removeObserver(EntityObserver& observer);

    // Whether the document was closed (handles to it then fail).
    bool closed() const { return m_db == nullptr; }
    void closeData();

    Database& db() const;
    // Selection sets, region outlines, spatial index and views (session.h).
    Session& session();
    // Tells the host's listener that a layout was added or another layout
    // or space made active (the drawing window lists them).
    void spacesChanged() const;

private:
    Application* m_app;
    std::string m_name;
    std::filesystem::path m_path;
    std::unique_ptr<Database> m_db;
    std::vector<Finding> m_findings;
    bool m_mspace = false;
    std::unique_ptr<Session> m_session; // destroyed before the database it observes
};

// The database behind a handle's document: kObjectNotSet for a handle that
// belongs to no document, kDisconnected once the document was closed.
Database& dbOf(Document* doc);

} // namespace cad
