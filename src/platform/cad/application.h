// The drawing host as the program talks to it: one Application with its open
// documents (the drawing window shows them), the active document, Version,
// Caption and Visible. `attach` stands for reaching the running host: it
// fails with error 429 when no host runs; ActiveDocument fails with
// kNoDocument when no drawing is open.
#pragma once

#include "platform/cad/document.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace cad {

class Application;

class Documents {
public:
    explicit Documents(Application* app) : m_app(app) {}
    std::int32_t Count() const;
    Document& Item(std::int32_t index) const; // 0-based, in opening order
    Document& Item(const std::string& name) const; // kKeyNotFound when none
    Document& Add();                               // a new drawing, made active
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

private:
    friend class cad::Documents;
    std::vector<std::unique_ptr<Document>> m_docs;   // open documents
    std::vector<std::unique_ptr<Document>> m_closed; // kept so stale handles fail cleanly
    Document* m_active = nullptr;
    std::int32_t m_newCount = 0;
    bool m_visible = true;
};

// The running drawing host, or error 429 when none runs (`running` empty).
Application& attach(Application* running);

} // namespace cad
