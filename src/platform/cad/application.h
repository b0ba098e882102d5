// The drawing host as the program talks to it: one Application with its open
// documents (the drawing window shows them), the active document, Version,
// Caption and Visible, and a hook told of every drawing read from a file.
// `attach` stands for reaching the running host: it fails with error 429
// when no host runs; ActiveDocument fails with kNoDocument when no drawing
// is open.
#pragma once

#include "platform/cad/document.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cad {

class Application;
class PickSource;

// Told when the drawing window has something new to show.
class HostListener {
public:
    virtual ~HostListener() = default;
    virtual void documentsChanged() = 0; // a drawing opened, closed or made active
    virtual void viewChanged() = 0;      // a zoom changed a view
    virtual void bringToFront() {}       // the program asks to see the window
    // A layout was added to the active drawing, or another layout or space
    // of it made active.
    virtual void spacesChanged() {}
};

class Documents {
public:
    explicit Documents(Application* app) : m_app(app) {}
    std::int32_t Count() const;
    Document& Item(std::int32_t index) const;          // 0-based, in opening order
    Document& Add();                                   // a new drawing, made active
    Document& Open(const std::filesystem::path& file); // read, made active
    void Close(Document& doc);

private:
    Application* m_app;
};

class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Document& ActiveDocument() const; // kNoDocument when none is open
    void setActiveDocument(Document& doc);
    cad::Documents Documents() { return cad::Documents(this); }
    std::string Version() const;
    std::string Caption() const;
    bool Visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // Brings the window of the host (the drawing window) to the front.
    void bringToFront() const;

    // The view of the active document's active space in the drawing window
    // (or, while MSpace is on in paper space, of its active viewport); they
    // change nothing that selections see. ZoomScaled knows scale type 1,
    // relative to the current view (0.5 shows twice as much); other types,
    // and scales not above 0, fail with kInvalidArgument. Defined in view.cpp.
    void ZoomExtents();
    void ZoomWindow(const Point& corner1, const Point& corner2);
    void ZoomScaled(double scale, std::int32_t scaleType);

    // Who answers point picks (the drawing window, a test script); none: picks fail.
    void setPickSource(PickSource* source) { m_picks = source; }
    PickSource* pickSource() const { return m_picks; }
    void setListener(HostListener* listener) { m_listener = listener; }
    HostListener* listener() const { return m_listener; }
    // Told of every drawing read from a file (an Open of a file not open yet),
    // once it is the active document: the program reports its findings.
    using OpenedHook = std::function<void(const Document&)>;
    void setOpenedHook(OpenedHook hook) { m_opened = std::move(hook); }

private:
    friend class cad::Documents;
    void documentsChanged() const;
    std::vector<std::unique_ptr<Document>> m_docs;   // open documents
    std::vector<std::unique_ptr<Document>> m_closed; // kept so stale handles fail cleanly
    Document* m_active = nullptr;
    std::int32_t m_newCount = 0;
    bool m_visible = true;
    PickSource* m_picks = nullptr;
    HostListener* m_listener = nullptr;
    OpenedHook m_opened;
};

// The running drawing host, or error 429 when none runs (`running` empty).
Application& attach(Application* running);

} // namespace cad
