/*
 * Keeps the host's list of open drawings and which one is active. Drawings are made or read
 * through Documents, and Application holds the list. Every change to the list or to the active
 * drawing is passed to the listener, if one is set. Closed drawings move to a separate list rather
 * than being destroyed, so references to them stay valid.
 */
#include "platform/cad/application.h"

#include "platform/cad/errors.h"

#include <algorithm>

namespace cad {

namespace {

constexpr const char* kHostVersion = "1.0";
constexpr const char* kHostTitle = "KULDO drawing window";

} // namespace

Application& attach(Application* running)
{
    // A null pointer means no host is running, so every call that needs the host fails here first.
    if (running == nullptr)
        throw Error(kNoApplication, "The drawing window is closed");
    return *running;
}

Document& Application::ActiveDocument() const
{
    if (m_active == nullptr)
        throw Error(kNoDocument, "No drawing is open in the drawing window");
    return *m_active;
}

void Application::setActiveDocument(Document& doc)
{
    // A drawing that has been closed cannot become active again.
    if (doc.closed())
        throw Error(kDisconnected, "The drawing " + doc.Name() + " was closed");
    m_active = &doc;
    documentsChanged();
}

void Application::documentsChanged() const
{
    if (m_listener != nullptr)
        m_listener->documentsChanged();
}

void Application::bringToFront() const
{
    if (m_listener != nullptr)
        m_listener->bringToFront();
}

std::string Application::Version() const { return kHostVersion; }

std::string Application::Caption() const
{
    if (m_active == nullptr)
        return kHostTitle;
    return std::string(kHostTitle) + " - [" + m_active->Name() + "]";
}

std::int32_t Documents::Count() const { return static_cast<std::int32_t>(m_app->m_docs.size()); }

Document& Documents::Item(std::int32_t index) const
{
    if (index < 0 || index >= Count())
        throw Error(kInvalidArgument, "No drawing number " + std::to_string(index));
    return *m_app->m_docs[static_cast<std::size_t>(index)];
}

Document& Documents::Add()
{
    // The counter only ever rises, so new drawings are Drawing1.dxf, Drawing2.dxf and so on, even
    // after some are closed.
    const std::string name = "Drawing" + std::to_string(++m_app->m_newCount) + ".dxf";
    m_app->m_docs.push_back(std::make_unique<Document>(m_app, name));
    m_app->m_active = m_app->m_docs.back().get();
    m_app->documentsChanged();
    return *m_app->m_active;
}

Document& Documents::Open(const std::filesystem::path& file)
{
    const auto full = std::filesystem::absolute(file).string();
    // The match is on the absolute path. Opening a file that is already open only makes it active
    // and does not call the opened hook again.
    for (const auto& d : m_app->m_docs)
        if (d->FullName() == full) {
            m_app->m_active = d.get();
            m_app->documentsChanged();
            return *d;
        }
    auto doc = std::make_unique<Document>(m_app, file);
    m_app->m_docs.push_back(std::move(doc));
    m_app->m_active = m_app->m_docs.back().get();
    m_app->documentsChanged();
    // The hook runs after the drawing is active and the listener has been told.
    if (m_app->m_opened)
        m_app->m_opened(*m_app->m_active);
    return *m_app->m_active;
}

void Documents::Close(Document& doc)
{
    auto& docs = m_app->m_docs;
    const auto it =
        std::find_if(docs.begin(), docs.end(), [&](const auto& d) { return d.get() == &doc; });
    // A drawing not in the open list is ignored, so closing it twice does nothing.
    if (it == docs.end())
        return;
    doc.closeData();
    // The drawing's data is closed first. Then its ownership moves to m_closed, so the caller's
    // reference still points at a live object.
    m_app->m_closed.push_back(std::move(*it));
    docs.erase(it);
    // Only when the closed drawing was active does the active one change. It becomes the most
    // recently listed open drawing, or none when the list is empty.
    if (m_app->m_active == &doc)
        m_app->m_active = docs.empty() ? nullptr : docs.back().get();
    m_app->documentsChanged();
}

} // namespace cad
