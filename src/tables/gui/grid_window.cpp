// Form3Window, the grid window: the header labels above the grid control
// with its button row, grid, editing box and preview.
#include "tables/gui/grid_window.h"

#include "app/gui/window_commands.h"
#include "app/twips.h"
#include "tables/gui/function_frame.h"
#include "tables/gui/grid_controls.h"
#include "tables/gui/grid_view_model.h"
#include "tables/gui/preview_widget.h"
#include "tables/pipe_sketch.h"

#include "tables/undo_stack.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>

#include <cmath>
#include <optional>

namespace tables::gui {

namespace {

// place() fills the labels row by row: label k goes to column k % 11 and row k / 11. For example,
// k = 13 lands in column 2 at top 200.
constexpr std::int32_t kLabelsPerRow = 11;
constexpr std::int32_t kLabelHeight = 200;     // twips; two rows above the control at 400
constexpr std::int32_t kButtonHeight = 375;    // twips
constexpr std::int32_t kSearchBoxHeight = 325; // twips
// The height field is 0 here; place() takes the editor's height from c.txtEdit.height.
constexpr TwipBox kEditBox{2760, 600, 1215,
                           0}; // the editor box's design place; its height is the box's

// This is the Edit menu popup's offset from FLEX11's top-left corner, used by "EDIT".
constexpr std::int32_t kEditMenuLeft = 500;       // twips right of the control's corner
constexpr std::int32_t kEditMenuTop = 400;        // twips below it
// Frame2's fixed place inside FLEX11, independent of the layout rules.
constexpr TwipBox kFrame2{2760, 900, 4800, 1300}; // the calculator's frame over the grid

// The system's text clipboard.
class SystemClipboard : public Clipboard {
public:
    std::string text() const override { return QGuiApplication::clipboard()->text().toStdString(); }
    void setText(const std::string& text) override
    {
        QClipboard* c = QGuiApplication::clipboard();
        // The clipboard is cleared before the new text is set.
        c->clear();
        c->setText(QString::fromStdString(text));
    }
};

// Only these keys reach tables::editorKey. For any other key this returns nullopt, so
// Form3Window::editorKey returns false and the line edit handles the key itself.
std::optional<EditKey> editKeyOf(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return EditKey::Enter;
    case Qt::Key_Escape: return EditKey::Esc;
    case Qt::Key_Minus: return EditKey::Minus;
    case Qt::Key_Left: return EditKey::Left;
    case Qt::Key_Right: return EditKey::Right;
    case Qt::Key_Up: return EditKey::Up;
    case Qt::Key_Down: return EditKey::Down;
    default: return std::nullopt;
    }
}

// Converts pixels to whole twips, rounded to the nearest value.
std::int32_t twips(int px, double dpi)
{
    return static_cast<std::int32_t>(std::nearbyint(app::pxToTwips(px, dpi)));
}

} // namespace

Form3Window::Form3Window(Form3& form, CloseHandler onClose, Form3Actions* actions, QWidget* parent)
    : QWidget(parent), m_form(&form), m_onClose(std::move(onClose)), m_actions(actions),
      m_systemClip(std::make_unique<SystemClipboard>())
{
    // Copy, Cut and Paste use the system clipboard by default. setClipboard only swaps the pointer
    // and m_systemClip keeps owning the default.
    m_clip = m_systemClip.get();
    setObjectName(QString::fromLatin1(kForm3));
    // build() must come first because connectActions() looks up the widgets it created. refresh()
    // then fills them from the data.
    build();
    connectActions();
    resize(app::twipsToPx(form.layout.width, logicalDpiX()),
           app::twipsToPx(form.layout.height, logicalDpiY()));
    refresh();
}

Form3Window::~Form3Window() = default;

QRect Form3Window::px(const TwipBox& b) const
{
    // Horizontal and vertical twips use separate DPI values.
    const double dx = logicalDpiX();
    const double dy = logicalDpiY();
    return {app::twipsToPx(b.left, dx), app::twipsToPx(b.top, dy), app::twipsToPx(b.width, dx),
            app::twipsToPx(b.height, dy)};
}

void Form3Window::build()
{
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(this);
        // Names run "Label1(0)" .. "Label1(21)".
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    }
    FLEX11 = new QWidget(this);
    FLEX11->setObjectName(QStringLiteral("FLEX11"));

    mnuedit = new QMenu(QStringLiteral("Edit"), FLEX11);
    mnuedit->setObjectName(QStringLiteral("mnuedit"));
    for (const MenuEntry& e : editMenu()) {
        if (e.caption == "-") {
            mnuedit->addSeparator()->setObjectName(QString::fromLatin1(e.name));
            continue;
        }
        QAction* a = mnuedit->addAction(QString::fromLatin1(e.caption));
        a->setObjectName(QString::fromLatin1(e.name));
    }
    for (const RowChild& c : buttonRow()) {
        QWidget* w = nullptr;
        // The search box is the only non-button; the button() helper in connectActions() casts
        // each entry it is given to QPushButton.
        if (c.name == "Text1") {
            w = new QLineEdit(FLEX11);
        } else {
            auto* b = new QPushButton(QString::fromLatin1(c.caption), FLEX11);
            w = b;
        }
        w->setObjectName(QString::fromLatin1(c.name));
        if (!c.tip.empty())
            w->setToolTip(QString::fromLatin1(c.tip));
        // place(), refresh(), search() and connectActions() all find these controls here by name.
        rowChildren.emplace(std::string(c.name), w);
    }

    m_model = new GridViewModel(m_form->FLEX11.MSFlexGrid1, this);
    MSFlexGrid1 = new QTableView(FLEX11);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setModel(m_model);
    // Cells are never edited in the view; typing goes to txtEdit, which showEdit() places over the
    // cell.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setWordWrap(false);
    // Fixed sizes: a view of 100,000 rows must not measure every row.
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MSFlexGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    MSFlexGrid1->setToolTip(QStringLiteral("click for Input"));
    // The selection is the grid model's; clicks reach it through the filter.
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->viewport()->installEventFilter(this);

    txtEdit = new QLineEdit(FLEX11);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    // Editor keys are filtered into editorKey() before the line edit sees them.
    txtEdit->installEventFilter(this);

    view1 = new PreviewWidget(FLEX11);
    view1->hide();
    // Frame2 hides itself in its constructor; "Function" opens it.
    Frame2 = new FunctionFrameWidget(FLEX11);
}

template <typename Action> void Form3Window::edit(Action&& action)
{
    FLEX1& c = m_form->FLEX11;
    // The editor's live text is copied into the data first, so the action works on what was typed.
    // showEdit() then brings the grid, the undo entry and the editor in line with the result.
    c.txtEdit.text = txtEdit->text().toStdString();
    action(c);
    showEdit();
}

void Form3Window::guard(const QString& what, const std::function<void()>& handler)
{
    // Without actions the handler runs directly, with no command boundary.
    if (m_actions != nullptr)
        m_actions->run(*this, what, handler);
    else
        handler();
}

void Form3Window::connectActions()
{
    // Connects the Edit menu action with this object name, naming the command by its caption. A
    // name with no matching action connects nothing.
    const auto on = [this](const char* name, auto&& run) {
        for (QAction* a : mnuedit->actions())
            if (a->objectName() == QLatin1String(name))
                connect(a, &QAction::triggered, this,
                        [this, a, run] { guard(app::gui::controlCaption(a), run); });
    };
    // Undo needs the program's edit context, so the grid is shown only when there are no actions.
    on("mnueditundo", [this] {
        if (m_actions == nullptr)
            return;
        EditContext e = m_actions->editContext();
        edit([&](FLEX1& c) { undoRestore(c, e); });
    });
    on("mnueditcut", [this] { edit([this](FLEX1& c) { editCut(c, *m_clip); }); });
    on("mnueditcopy", [this] { edit([this](FLEX1& c) { editCopy(c, *m_clip); }); });
    on("mnueditpaste", [this] { edit([this](FLEX1& c) { editPaste(c, *m_clip); }); });
    on("mnueditdelete", [this] { edit([](FLEX1& c) { editDelete(c); }); });
    // The result of editRemoveRow is not used here; showEdit() re-reads the grid either way.
    on("mnueditdelrow", [this] { edit([](FLEX1& c) { static_cast<void>(editRemoveRow(c)); }); });
    on("mnueditinsertrow", [this] {
        if (m_actions != nullptr)
            edit([this](FLEX1&) { m_actions->insertRow(); });
    });
    const auto button = [this](const char* name, auto&& run) {
        // rowChildren.at throws for an unknown name.
        auto* b = static_cast<QPushButton*>(rowChildren.at(name));
        connect(b, &QPushButton::clicked, this,
                [this, b, run] { guard(app::gui::controlCaption(b), run); });
    };
    button("Command4", [this] {
        const double dx = logicalDpiX();
        const double dy = logicalDpiY();
        mnuedit->popup(FLEX11->mapToGlobal(
            QPoint(app::twipsToPx(kEditMenuLeft, dx), app::twipsToPx(kEditMenuTop, dy))));
    });
    // Each table button asks the program to build its table into the data. refresh() then rebuilds
    // the whole window from it.
    const std::pair<const char*, View> views[] = {
        {"Command3", View::T1}, {"Command12", View::T2}, {"Command6", View::T3},
        {"Command9", View::T4}, {"Command11", View::T5}, {"Command15", View::Custom},
    };
    for (const auto& [name, view] : views)
        button(name, [this, view] {
            if (m_actions != nullptr) {
                m_actions->view(view);
                refresh();
            }
        });
    button("Command13", [this] {
        if (m_actions != nullptr) {
            m_actions->mainTable();
            refresh();
        }
    });
    button("Command14", [this] {
        if (m_actions != nullptr)
            m_actions->outputConfig();
    });
    // Scrolling moves cells under the editor, so showEdit() moves or hides it.
    for (QScrollBar* bar : {MSFlexGrid1->verticalScrollBar(), MSFlexGrid1->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { showEdit(); });

    button("Command1", [this] {
        if (m_actions != nullptr)
            m_actions->printExcel(m_form->FLEX11.MSFlexGrid1);
    });
    button("Command2", [this] {
        if (m_actions != nullptr)
            m_actions->message(columnInfo(m_form->FLEX11.MSFlexGrid1));
    });
    button("Command10", [this] { search(Search::Find); });
    button("Command5", [this] { search(Search::Next); });
    button("Command16", [this] {
        if (m_actions == nullptr)
            return;
        m_actions->asBuilt(m_form->FLEX11);
        // The sketch in view from the start.
        set0(view1->preview());
        view1->sync();
        refresh();
    });
    // The preview's zoom bar and clicks sketch the current row again.
    const auto replace = [this] {
        // The preview's zoom or click places the editor again, and showEdit() then redraws the
        // current row's sketch.
        guard(app::gui::controlCaption(view1), [this] { edit([](FLEX1& c) { placeEditor(c); }); });
    };
    connect(view1, &PreviewWidget::zoompic, this, replace);
    connect(view1, &PreviewWidget::Click, this, replace);

    on("mnufun", [this] {
        // m_frame must be filled before open() shows its lists. It is kept for Command7_Click when
        // "&Ok" is pressed.
        edit([this](FLEX1& c) { m_frame = showFunctionFrame(c); });
        Frame2->open(m_frame);
    });
    connect(Frame2, &FunctionFrameWidget::targetChanged, this, [this](int position) {
        if (m_actions == nullptr)
            return;
        // A target picked in the list goes to Combo1_Change with the program's edit context.
        guard(app::gui::controlCaption(Frame2->Combo1), [this, position] {
            EditContext e = m_actions->editContext();
            edit([&](FLEX1& c) { Combo1_Change(c, e, position); });
        });
    });
    connect(Frame2, &FunctionFrameWidget::ok, this, [this] {
        guard(app::gui::controlCaption(Frame2->Command7), [this] { applyFunction(); });
    });
}

void Form3Window::applyFunction()
{
    if (m_actions == nullptr)
        return;
    EditContext e = m_actions->editContext();
    // The choice is read when "&Ok" is pressed, against the m_frame filled when the frame was
    // opened.
    const FunctionChoice choice = Frame2->choice();
    edit([&](FLEX1& c) { static_cast<void>(Command7_Click(c, e, m_frame, choice)); });
}

void Form3Window::search(Search how)
{
    FLEX1& c = m_form->FLEX11;
    const QString text = static_cast<QLineEdit*>(rowChildren.at("Text1"))->text();
    // The search runs in the current column. A negative row means no hit, and the hit's notFound
    // text is shown.
    const SearchHit hit = findInColumn(c.MSFlexGrid1, text.toStdString(), how);
    if (hit.row < 0) {
        if (m_actions != nullptr)
            m_actions->message(hit.notFound);
        return;
    }
    const std::int32_t col = c.MSFlexGrid1.Col();
    // Only data cells can be scrolled to, because title rows and the row-number column are not
    // model cells.
    if (hit.row >= kFixedRows && col >= kFixedCols)
        MSFlexGrid1->scrollTo(m_model->index(hit.row - kFixedRows, col - kFixedCols));
    if (m_actions == nullptr)
        return;
    EditContext e = m_actions->editContext();
    // moveCell makes the hit the current cell, just like a click on it.
    edit([&](FLEX1& f) { moveCell(f, e, hit.row, col); });
}

void Form3Window::showEdit()
{
    const FLEX1& c = m_form->FLEX11;
    // The model is notified first so visualRect below reflects the current size and cells.
    m_model->changed();
    const UndoCaption undo = undoCaption(c);
    for (QAction* a : mnuedit->actions())
        if (a->objectName() == QLatin1String("mnueditundo")) {
            a->setText(QString::fromStdString(undo.caption));
            a->setEnabled(undo.enabled);
        }
    // The text is set only when it differs, so the cursor is not reset on every edit.
    if (txtEdit->text().toStdString() != c.txtEdit.text)
        txtEdit->setText(QString::fromStdString(c.txtEdit.text));
    const GridModel& g = c.MSFlexGrid1;
    bool shown = c.txtEdit.visible && c.EditRow >= kFixedRows && c.EditRow < g.Rows()
                 && c.EditCol >= kFixedCols && c.EditCol < g.Cols();
    if (shown) {
        const QRect cell =
            MSFlexGrid1->visualRect(m_model->index(c.EditRow - kFixedRows, c.EditCol - kFixedCols));
        const QRect port = MSFlexGrid1->viewport()->rect();
        // Scrolled out of the window: hidden, the recorded cell and text kept.
        shown = port.contains(cell.topLeft()) && port.contains(cell.bottomLeft());
        if (shown) {
            // The cell's corner is mapped from viewport coordinates to FLEX11, the editor's
            // parent. The width follows the cell; the height keeps what place() set.
            const QPoint at = MSFlexGrid1->viewport()->mapTo(FLEX11, cell.topLeft());
            txtEdit->setGeometry(at.x(), at.y(), cell.width(), txtEdit->height());
        }
    }
    txtEdit->setVisible(shown);
    if (shown) {
        txtEdit->raise();
        txtEdit->setFocus();
    }
    // The sketch of the current row (a row that is no pipe draws nothing).
    Refresh(view1->preview());
    static_cast<void>(pipeSketch(view1->preview(), g, g.Row()));
    view1->sync();
}

bool Form3Window::eventFilter(QObject* watched, QEvent* event)
{
    bool used = false;
    if (watched == MSFlexGrid1->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        guard(app::gui::controlCaption(MSFlexGrid1),
              [&] { used = gridMouse(static_cast<QMouseEvent*>(event)); });
        // Returning true stops the view from also handling the press or move.
        return used;
    }
    if (watched == txtEdit && event->type() == QEvent::KeyPress) {
        guard(app::gui::controlCaption(txtEdit),
              [&] { used = editorKey(static_cast<QKeyEvent*>(event)); });
        return used;
    }
    return QWidget::eventFilter(watched, event);
}

bool Form3Window::gridMouse(QMouseEvent* e)
{
    const QModelIndex at = MSFlexGrid1->indexAt(e->position().toPoint());
    if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::RightButton) {
        // A right press pops up the Edit menu wherever it lands, even outside a cell.
        mnuedit->popup(e->globalPosition().toPoint());
        return true;
    }
    const bool drag = e->type() == QEvent::MouseMove && (e->buttons() & Qt::LeftButton) != 0;
    const bool press = e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton;
    // A press outside the cells, or any event without actions, is left to the view.
    if (!at.isValid() || (!drag && !press) || m_actions == nullptr)
        return false;
    const std::int32_t r = at.row() + kFixedRows;
    const std::int32_t col = at.column() + kFixedCols;
    // A left drag or a Shift+press only stretches the selection to this cell. The current cell and
    // the editor stay put.
    if (drag || (e->modifiers() & Qt::ShiftModifier) != 0) {
        m_form->FLEX11.MSFlexGrid1.setFarCorner(r, col);
        m_model->changed();
        return true;
    }
    EditContext ctx = m_actions->editContext();
    edit([&](FLEX1& c) { moveCell(c, ctx, r, col); });
    // The clicked cell's text selected: typing replaces it instead of being
    // appended to it (and stored into the line and its neighbours so).
    txtEdit->selectAll();
    return true;
}

bool Form3Window::editorKey(QKeyEvent* e)
{
    const std::optional<EditKey> key = editKeyOf(*e);
    if (!key || m_actions == nullptr)
        return false;
    FLEX1& c = m_form->FLEX11;
    const GridModel& g = c.MSFlexGrid1;
    // Row and column are recorded before the edit to see whether the key moved the current cell.
    const std::int32_t row = g.Row();
    const std::int32_t col = g.Col();
    EditContext ctx = m_actions->editContext();
    bool used = false;
    edit([&](FLEX1& f) {
        used = tables::editorKey(f, ctx, *key, txtEdit->cursorPosition(),
                                 (e->modifiers() & Qt::ControlModifier) != 0);
    });
    const bool moved = g.Row() != row || g.Col() != col;
    // After a move or Enter the cursor goes to the text's end.
    if (moved || *key == EditKey::Enter)
        txtEdit->setCursorPosition(static_cast<int>(txtEdit->text().size()));
    // A Minus that was neither used nor moved returns false, so the line edit types the "-"
    // itself. Esc is always swallowed.
    return used || moved || *key == EditKey::Esc;
}

void Form3Window::refresh()
{
    setWindowTitle(QString::fromStdString(m_form->Caption));
    for (std::size_t i = 0; i < Label1.size(); ++i)
        Label1[i]->setText(QString::fromStdString(m_form->Label1[i]));
    const FLEX1& c = m_form->FLEX11;
    for (const auto& [name, w] : rowChildren)
        w->setVisible(c.visible(name));
    for (QAction* a : mnuedit->actions())
        a->setEnabled(c.enabled(a->objectName().toStdString()));

    const GridModel& g = c.MSFlexGrid1;
    m_model->reset(g);
    const double dx = logicalDpiX();
    for (std::int32_t j = kFixedCols; j < g.Cols(); ++j)
        MSFlexGrid1->setColumnWidth(j - kFixedCols, app::twipsToPx(g.colWidth(j), dx));
    // A RowHeightMin of 0 or less keeps the current row height. A positive one is never set below
    // the header's minimum section size.
    if (g.RowHeightMin > 0)
        MSFlexGrid1->verticalHeader()->setDefaultSectionSize(
            std::max(app::twipsToPx(g.RowHeightMin, logicalDpiY()),
                     MSFlexGrid1->verticalHeader()->minimumSectionSize()));
    // place() runs before showEdit(), which needs the grid's final geometry to position the
    // editor.
    place();
    showEdit();
}

void Form3Window::place()
{
    const FormLayout& f = m_form->layout;
    // Integer division: a width of 11000 twips gives each label 1000.
    const std::int32_t labelWidth = f.width / kLabelsPerRow;
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        const auto k = static_cast<std::int32_t>(i);
        Label1[i]->setGeometry(px({(k % kLabelsPerRow) * labelWidth,
                                   (k / kLabelsPerRow) * kLabelHeight, labelWidth, kLabelHeight}));
    }
    FLEX11->setGeometry(px(f.control));
    const FLEX1& c = m_form->FLEX11;
    for (const RowChild& r : buttonRow())
        rowChildren.at(std::string(r.name))
            ->setGeometry(
                px({r.left, 0, r.width, r.name == "Text1" ? kSearchBoxHeight : kButtonHeight}));
    MSFlexGrid1->setGeometry(px(c.layout.grid));
    txtEdit->setGeometry(px({kEditBox.left, kEditBox.top, kEditBox.width, c.txtEdit.height}));
    // The preview is positioned only when its layout says it is shown.
    view1->setVisible(c.layout.previewVisible);
    if (c.layout.previewVisible)
        view1->setGeometry(px(c.layout.preview));
    Frame2->setGeometry(px(kFrame2));
}

void Form3Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The new size is converted to twips, since the data's layout rules work in twips.
    fit(twips(width(), logicalDpiX()), twips(height(), logicalDpiY()));
}

void Form3Window::fit(std::int32_t width, std::int32_t height)
{
    // resizeForm3 updates the data's layouts first; place() then applies them.
    resizeForm3(*m_form, width, height);
    place();
}

void Form3Window::closeEvent(QCloseEvent* event)
{
    // The handler runs at most once, because it is cleared after running. A second close only
    // accepts the event.
    if (m_onClose && !m_unloaded) {
        // The grid keeps showing the data it was made on until the window goes.
        guard(app::gui::kClosingWindow, [this] { m_unloaded = m_onClose(); });
        m_onClose = nullptr;
    }
    // The close is accepted in every case.
    event->accept();
}

} // namespace tables::gui
