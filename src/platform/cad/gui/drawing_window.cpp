// DrawingWindow, the drawing window: the running drawing host of the
// program, its open drawings, spaces, menus and point picks.
#include "platform/cad/gui/drawing_window.h"

#include "platform/cad/errors.h"
#include "platform/cad/gui/drawing_canvas.h"
#include "platform/cad/gui/typed_point.h"
#include "platform/cad/gui/zoom_to.h"
#include "platform/ui/dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad::gui {

namespace {

// The filter string for both file dialogs; ";;" separates its two entries.
constexpr const char* kDxfFilter = "DXF drawings (*.dxf);;All files (*)";
// Width of the list of open drawings (pixels): room for a file name, the
// rest for the drawing.
constexpr int kDrawingListWidth = 160;

} // namespace

DrawingWindow::DrawingWindow(Application& host, Application** binding, ui::Dialogs& dialogs,
                             QWidget* parent)
    : QMainWindow(parent), m_host(host), m_binding(binding), m_dialogs(dialogs)
{
    setObjectName("drawingWindow");
    auto* central = new QWidget(this);
    auto* box = new QVBoxLayout(central);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_canvas = new DrawingCanvas(central);
    m_spaceTabs = new QTabBar(central);
    m_spaceTabs->setObjectName("spaceTabs");
    m_spaceTabs->setShape(QTabBar::RoundedSouth);
    box->addWidget(m_canvas, 1);
    box->addWidget(m_spaceTabs);
    setCentralWidget(central);

    auto* dock = new QDockWidget(tr("Drawings"), this);
    dock->setObjectName("drawingsDock");
    // With no features, the dock cannot be closed, moved or floated, so the drawing list is always
    // there.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_documentList = new QListWidget(dock);
    m_documentList->setObjectName("documentList");
    dock->setWidget(m_documentList);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    // Only sets the starting width of the dock.
    resizeDocks({dock}, {kDrawingListWidth}, Qt::Horizontal);

    m_prompt = new QLabel(this);
    m_prompt->setObjectName("prompt");
    m_pointInput = new QLineEdit(this);
    m_pointInput->setObjectName("pointInput");
    m_pointInput->setPlaceholderText(tr("x,y"));
    // The point input and the Cancel button are shown only while pick() waits for a point.
    m_pointInput->setVisible(false);
    m_cancelPick = new QToolButton(this);
    m_cancelPick->setObjectName("cancelPick");
    m_cancelPick->setText(tr("Cancel"));
    m_cancelPick->setVisible(false);
    m_cursor = new QLabel(this);
    m_cursor->setObjectName("cursorPosition");
    statusBar()->addWidget(m_prompt);
    statusBar()->addWidget(m_pointInput);
    statusBar()->addWidget(m_cancelPick);
    // Permanent widgets sit at the right and are not covered by temporary status messages.
    statusBar()->addPermanentWidget(m_cursor);
    buildMenus();

    // Canvas clicks, Esc on the canvas or the window shortcut, the Cancel button and Enter in the
    // point input all end in endPick. endPick does nothing when no pick is waiting, so these can
    // fire at any time.
    connect(m_canvas, &DrawingCanvas::picked, this, [this](const Point& p) { endPick(p); });
    connect(m_canvas, &DrawingCanvas::cancelled, this, [this] { endPick(std::nullopt); });
    connect(m_canvas, &DrawingCanvas::cursorMoved, this, [this](const Point& p) {
        m_cursor->setText(QString("%1, %2").arg(p.x, 0, 'f', 3).arg(p.y, 0, 'f', 3));
    });
    connect(m_cancelPick, &QToolButton::clicked, this, [this] { endPick(std::nullopt); });
    connect(m_pointInput, &QLineEdit::returnPressed, this, [this] { typedPoint(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { endPick(std::nullopt); });
    connect(m_documentList, &QListWidget::currentRowChanged, this, [this](int row) {
        // refresh() clears and refills the list and calls setCurrentRow, and each of those fires
        // this signal; m_refreshing keeps them from activating documents. A row of -1, sent when
        // the list is cleared, is dropped too.
        if (m_refreshing || row < 0 || row >= m_host.Documents().Count())
            return;
        m_host.Documents().Item(row).Activate();
    });
    connect(m_spaceTabs, &QTabBar::currentChanged, this, [this](int tab) { chooseSpace(tab); });
    resize(960, 720);
}

DrawingWindow::~DrawingWindow()
{
    observe(nullptr);
    // Registrations are cleared only while they still point at this window, so one another object
    // has set in the meantime stays. The binding is cleared only if the window is running and the
    // binding still holds this host.
    if (m_host.listener() == this)
        m_host.setListener(nullptr);
    if (m_host.pickSource() == this)
        m_host.setPickSource(nullptr);
    if (m_running && *m_binding == &m_host)
        *m_binding = nullptr;
}

void DrawingWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, [this] { newDrawing(); });
    file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] {
        const QString f =
            QFileDialog::getOpenFileName(this, tr("Open drawing"), QString(), kDxfFilter);
        if (!f.isEmpty())
            openDrawing(f);
    });
    file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { saveDrawing(); });
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { saveDrawingAs(); });
    file->addAction(tr("&Close"), QKeySequence::Close, this, [this] { closeDrawing(); });
    file->addSeparator();
    file->addAction(tr("E&xit drawing window"), this, [this] { close(); });
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Zoom &Extents"), this, [this] { m_canvas->zoomExtents(); });
    QAction* zoom = view->addAction(tr("Zoom &to..."), this, [this] { askZoomTo(); });
    zoom->setObjectName("zoomTo");
}

void DrawingWindow::open()
{
    m_running = true;
    *m_binding = &m_host;
    m_host.setListener(this);
    m_host.setPickSource(this);
    refresh();
    show();
    raise();
}

void DrawingWindow::observe(Document* doc)
{
    // Observing the same document again is a no-op, so the window is never registered twice. A
    // closed document is not asked to remove the observer.
    if (m_observed == doc)
        return;
    if (m_observed != nullptr && !m_observed->closed())
        m_observed->removeObserver(*this);
    m_observed = doc;
    if (doc != nullptr)
        doc->addObserver(*this);
}

void DrawingWindow::refresh()
{
    // Set for the whole rebuild, so the list and tab signals fired by clear(), addTab and
    // setCurrentRow are ignored. Documents are listed in host order, with the active one's row
    // selected.
    m_refreshing = true;
    setWindowTitle(QString::fromStdString(m_host.Caption()));
    const auto docs = m_host.Documents();
    Document* active = docs.Count() > 0 ? &m_host.ActiveDocument() : nullptr;
    m_documentList->clear();
    for (std::int32_t i = 0; i < docs.Count(); ++i) {
        Document& d = docs.Item(i);
        m_documentList->addItem(QString::fromStdString(d.Name()));
        if (&d == active)
            m_documentList->setCurrentRow(i);
    }
    // Every tab is removed one by one before the tabs are rebuilt.
    while (m_spaceTabs->count() > 0)
        m_spaceTabs->removeTab(0);
    if (active != nullptr) {
        m_spaceTabs->addTab(tr("Model"));
        // Tab 0 is always Model. When the active space is 0, the tab of the active layout is
        // selected; otherwise Model is. For example, with layouts A and B, B active and space 0,
        // the tabs are Model, A, B, and tab 2 is current.
        int current = 0;
        const Layout activeLayout = active->ActiveLayout();
        for (const Layout& l : active->Layouts().items()) {
            if (l.isModel())
                continue;
            const int tab = m_spaceTabs->addTab(QString::fromStdString(l.Name()));
            if (active->ActiveSpace() == 0 && l == activeLayout)
                current = tab;
        }
        m_spaceTabs->setCurrentIndex(current);
    }
    // With no document open, observing stops and the canvas paints its "No drawing is open" text.
    observe(active);
    m_canvas->setDocument(active);
    m_refreshing = false;
}

void DrawingWindow::chooseSpace(int tab)
{
    if (m_refreshing || tab < 0 || m_observed == nullptr || m_observed->closed())
        return;
    // The tab chosen stands: the change it makes is not listed again.
    const QScopedValueRollback<bool> choosing(m_refreshing, true);
    try {
        Document& doc = *m_observed;
        // Tab 0 sets space 1, the model. Any other tab looks up the layout by its tab text, makes
        // it active and then sets space 0.
        if (tab == 0) {
            doc.setActiveSpace(1);
        } else {
            const QString name = m_spaceTabs->tabText(tab);
            doc.setActiveLayout(doc.Layouts().Item(name.toStdString()));
            doc.setActiveSpace(0);
        }
    } catch (const Error& e) {
        m_dialogs.message(e.description());
    }
    // Repaints whatever the outcome, including after an error.
    m_canvas->update();
}

void DrawingWindow::documentsChanged()
{
    // Skipped during refresh() and chooseSpace(), which already bring the window up to date.
    if (!m_refreshing)
        refresh();
}

void DrawingWindow::viewChanged() { m_canvas->update(); }

void DrawingWindow::spacesChanged()
{
    if (!m_refreshing)
        refresh();
}

void DrawingWindow::bringToFront()
{
    show();
    raise();
    activateWindow();
}

// Any change to any entity repaints the whole canvas.
void DrawingWindow::entityChanged(RecId, Change) { m_canvas->update(); }

void DrawingWindow::newDrawing()
{
    try {
        m_host.Documents().Add();
    } catch (const Error& e) {
        m_dialogs.message(e.description());
    }
}

bool DrawingWindow::openDrawing(const QString& file)
{
    try {
        m_host.Documents().Open(file.toStdString());
        return true;
    } catch (const Error& e) {
        m_dialogs.message(e.description());
        return false;
    }
}

bool DrawingWindow::saveDrawing()
{
    if (m_observed == nullptr || m_observed->closed())
        return false;
    // A drawing with no file name yet goes through Save As instead.
    if (m_observed->FullName().empty())
        return saveDrawingAs();
    try {
        m_observed->Save();
        // The refresh after saving shows the document's name as it stands after the save.
        refresh();
        return true;
    } catch (const Error& e) {
        m_dialogs.message(e.description());
        return false;
    }
}

bool DrawingWindow::saveDrawingAs()
{
    if (m_observed == nullptr || m_observed->closed())
        return false;
    const QString f = QFileDialog::getSaveFileName(
        this, tr("Save drawing as"), QString::fromStdString(m_observed->FullName()), kDxfFilter);
    if (f.isEmpty())
        return false;
    try {
        m_observed->SaveAs(f.toStdString());
        refresh();
        return true;
    } catch (const Error& e) {
        m_dialogs.message(e.description());
        return false;
    }
}

bool DrawingWindow::offerSave(Document& doc)
{
    // Returns true, meaning "go ahead", when nothing is unsaved or the user declines to save. It
    // returns false only when the save is cancelled or fails.
    if (doc.Saved() || !m_dialogs.yesNo("Save changes to " + doc.Name() + "?"))
        return true;
    // saveDrawing saves the observed document, which is why this document is activated first.
    doc.Activate();
    return saveDrawing();
}

void DrawingWindow::closeDrawing()
{
    if (m_observed == nullptr || m_observed->closed())
        return;
    Document& doc = *m_observed;
    if (offerSave(doc))
        m_host.Documents().Close(doc);
}

void DrawingWindow::closeEvent(QCloseEvent* event)
{
    // A waiting pick is cancelled first, so its nested loop ends before the window goes.
    endPick(std::nullopt);
    for (std::int32_t i = 0; i < m_host.Documents().Count(); ++i)
        if (!offerSave(m_host.Documents().Item(i))) {
            // Any document whose save is cancelled or fails keeps the window open, with every
            // document still loaded.
            event->ignore();
            return;
        }
    m_host.setListener(nullptr);
    m_host.setPickSource(nullptr);
    // Listening and observing stop before the documents are closed, so none of the closings calls
    // back into the window.
    observe(nullptr);
    while (m_host.Documents().Count() > 0)
        m_host.Documents().Close(m_host.Documents().Item(0));
    *m_binding = nullptr;
    m_running = false;
    // Rebuilding with no documents empties the list and tabs and blanks the canvas.
    refresh();
    event->accept();
}

std::optional<Point> DrawingWindow::pick(Document& doc, const std::string& prompt)
{
    // Picks do not nest: a second pick while one is waiting, or any pick while the window is not
    // running, gets no point at once.
    if (!m_running || m_pickLoop != nullptr)
        return std::nullopt;
    // The document is activated if it is not already the active one, so the canvas shows it while
    // the point is asked for.
    if (&doc != &m_host.ActiveDocument())
        doc.Activate();
    m_prompt->setText(QString::fromStdString(prompt));
    m_pointInput->clear();
    m_pointInput->setVisible(true);
    m_cancelPick->setVisible(true);
    m_canvas->setPicking(true);
    show();
    raise();
    activateWindow();
    m_canvas->setFocus();
    // A nested loop, as a modal dialog runs one: the window stays live while
    // the command waits for the point.
    QEventLoop loop;
    // m_pickLoop is set before exec() so endPick can reach the loop, and cleared after it so late
    // signals are ignored. The result is reset first so no earlier point is returned. The caller
    // stays blocked in exec() while the window handles events.
    m_pickLoop = &loop;
    m_pickResult.reset();
    loop.exec();
    m_pickLoop = nullptr;
    m_canvas->setPicking(false);
    m_pointInput->setVisible(false);
    m_cancelPick->setVisible(false);
    m_prompt->clear();
    return m_pickResult;
}

void DrawingWindow::endPick(std::optional<Point> result)
{
    if (m_pickLoop == nullptr)
        return;
    // The result is stored before quit(), since pick() reads it as soon as exec() returns;
    // std::nullopt means cancelled.
    m_pickResult = result;
    m_pickLoop->quit();
}

void DrawingWindow::askZoomTo()
{
    QInputDialog dialog(this);
    dialog.setObjectName("zoomToDialog");
    dialog.setWindowTitle(tr("Zoom to"));
    dialog.setLabelText(tr("Handle of an entity, or a point x,y:"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        const ZoomOutcome outcome = zoomTo(m_host, dialog.textValue().toStdString());
        if (!outcome.done)
            m_dialogs.message(outcome.problem);
    } catch (const Error& e) {
        m_dialogs.message(e.description());
    }
    // Rebuilds the list and tabs from the host's state whatever the outcome, including after an
    // error.
    refresh();
}

void DrawingWindow::typedPoint()
{
    const auto p = parsePoint(m_pointInput->text().toStdString());
    if (!p) {
        // A point that does not parse leaves the pick waiting and puts a format hint in place of
        // the prompt; the prompt is not put back.
        m_prompt->setText(tr("Type the point as x,y or x,y,z"));
        return;
    }
    endPick(p);
}

} // namespace cad::gui
