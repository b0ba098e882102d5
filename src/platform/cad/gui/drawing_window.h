// The drawing window: "the running CAD application" of the program. It shows
// the host's active drawing (title: the host's Caption, which names it), the
// list of open drawings, a tab for model space and for each layout, and
// takes point picks. File menu: New, Open, Save (Ctrl+S), Save As, Close;
// View menu: Zoom Extents, Zoom to (an entity by its handle, or a point).
// While the window is open the host is running: the binding given (the
// program state's host reference) points at it; closing the window quits the
// host (modified drawings are offered for saving, every drawing is closed)
// and clears the binding, and open() starts it again. Repaints are
// coalesced: a command that changes many entities gets one repaint when it
// hands control back to the event loop.
#pragma once

#include "platform/cad/application.h"
#include "platform/cad/database.h"
#include "platform/cad/utility.h"

#include <QMainWindow>

#include <optional>

class QDockWidget;
class QEventLoop;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabBar;
class QToolButton;

namespace ui {
class Dialogs;
}

namespace cad::gui {

class DrawingCanvas;

class DrawingWindow : public QMainWindow,
                      public HostListener,
                      public PickSource,
                      public EntityObserver {
    Q_OBJECT
public:
    // A window on `host`; `binding` receives the host while the window runs.
    // Questions (save changes?) and failures go through `dialogs`.
    DrawingWindow(Application& host, Application** binding, ui::Dialogs& dialogs,
                  QWidget* parent = nullptr);
    ~DrawingWindow() override;

    // Shows the window and runs the host (binds it again after a close).
    void open();
    DrawingCanvas* canvas() const { return m_canvas; }

    // File actions (the menu's; Open and Save As ask for the file).
    void newDrawing();
    bool openDrawing(const QString& file);
    bool saveDrawing();
    bool saveDrawingAs();
    void closeDrawing();

    void documentsChanged() override;
    void viewChanged() override;
    void bringToFront() override;
    // The tabs follow the drawing's layouts and the space it shows.
    void spacesChanged() override;
    std::optional<Point> pick(Document& doc, const std::string& prompt) override;
    void entityChanged(RecId id, Change change) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void refresh();
    void observe(Document* doc);
    void chooseSpace(int tab);
    bool offerSave(Document& doc);
    void endPick(std::optional<Point> result);
    void typedPoint();
    // Asks for a handle or a point and zooms to it (zoom_to.h); a problem is
    // shown as a message.
    void askZoomTo();

    Application& m_host;
    Application** m_binding;
    ui::Dialogs& m_dialogs;
    DrawingCanvas* m_canvas = nullptr;
    QListWidget* m_documentList = nullptr;
    QTabBar* m_spaceTabs = nullptr;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_pointInput = nullptr;
    QToolButton* m_cancelPick = nullptr;
    QLabel* m_cursor = nullptr;
    Document* m_observed = nullptr;
    QEventLoop* m_pickLoop = nullptr;
    std::optional<Point> m_pickResult;
    bool m_running = false;
    bool m_refreshing = false; // the lists and tabs are being filled, or a tab chosen
};

} // namespace cad::gui
