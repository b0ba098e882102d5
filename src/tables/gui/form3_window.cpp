/*
 * Shows a tables::Form3 in Qt widgets. build creates the labels, the control with its button row,
 * the Edit menu, a grid view over a GridViewModel and the editor box, once. refresh copies the
 * data's texts, visibility, enabled states, column widths and row height into them. place sets
 * every geometry from the data's twip layouts. A resize turns the pixel size back into twips, lets
 * resizeForm3 recompute the layouts and places again. Closing runs the close handler once and
 * keeps what it returns.
 */
#include "tables/gui/form3_window.h"

#include "app/twips.h"
#include "tables/gui/grid_view_model.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>

#include <cmath>

namespace tables::gui {

namespace {

constexpr std::int32_t kLabelsPerRow = 11;
constexpr std::int32_t kLabelHeight = 200;     // twips; two rows above the control at 400
constexpr std::int32_t kButtonHeight = 375;    // twips
constexpr std::int32_t kSearchBoxHeight = 325; // twips
constexpr TwipBox kEditBox{2760, 600, 1215,
                           0}; // the editor box's design place; its height is the box's

// Pixels to whole twips, rounded to the nearest, so the data's layouts stay integer.
std::int32_t twips(int px, double dpi)
{
    return static_cast<std::int32_t>(std::nearbyint(app::pxToTwips(px, dpi)));
}

} // namespace

Form3Window::Form3Window(Form3& form, CloseHandler onClose, QWidget* parent)
    : QWidget(parent), m_form(&form), m_onClose(std::move(onClose))
{
    setObjectName(QString::fromLatin1(kForm3));
    // build must come first, because resize and refresh use the widgets it creates.
    build();
    resize(app::twipsToPx(form.layout.width, logicalDpiX()),
           app::twipsToPx(form.layout.height, logicalDpiY()));
    refresh();
}

Form3Window::~Form3Window() = default;

// Each field is converted on its own with its axis's dpi, so a right edge can differ by one pixel
// of rounding from the left edge plus the width.
QRect Form3Window::px(const TwipBox& b) const
{
    const double dx = logicalDpiX();
    const double dy = logicalDpiY();
    return {app::twipsToPx(b.left, dx), app::twipsToPx(b.top, dy), app::twipsToPx(b.width, dx),
            app::twipsToPx(b.height, dy)};
}

void Form3Window::build()
{
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(this);
        // Label i becomes "Label1(i)"; Label1(13) is the third label of the second row.
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    }
    FLEX11 = new QWidget(this);
    FLEX11->setObjectName(QStringLiteral("FLEX11"));

    mnuedit = new QMenu(QStringLiteral("Edit"), FLEX11);
    mnuedit->setObjectName(QStringLiteral("mnuedit"));
    for (const MenuEntry& e : editMenu()) {
        // A caption of "-" becomes a separator that keeps the entry's name, so each menu item can
        // still be found by name.
        if (e.caption == "-") {
            mnuedit->addSeparator()->setObjectName(QString::fromLatin1(e.name));
            continue;
        }
        QAction* a = mnuedit->addAction(QString::fromLatin1(e.caption));
        a->setObjectName(QString::fromLatin1(e.name));
    }
    for (const RowChild& c : buttonRow()) {
        QWidget* w = nullptr;
        if (c.name == "Text1") {
            w = new QLineEdit(FLEX11);
        } else {
            auto* b = new QPushButton(QString::fromLatin1(c.caption), FLEX11);
            // Command4 opens the Edit menu just below its own bottom-left corner.
            if (c.name == "Command4")
                connect(b, &QPushButton::clicked, this,
                        [this, b] { mnuedit->popup(b->mapToGlobal(b->rect().bottomLeft())); });
            w = b;
        }
        w->setObjectName(QString::fromLatin1(c.name));
        if (!c.tip.empty())
            w->setToolTip(QString::fromLatin1(c.tip));
        // Keyed by name, so refresh can ask the data for each child's visibility and place can
        // find each buttonRow child again; place uses at(), which throws for a name not added
        // here.
        rowChildren.emplace(std::string(c.name), w);
    }

    m_model = new GridViewModel(m_form->FLEX11.MSFlexGrid1, this);
    MSFlexGrid1 = new QTableView(FLEX11);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setModel(m_model);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setWordWrap(false);
    // Fixed sizes: a view of 100,000 rows must not measure every row.
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MSFlexGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    txtEdit = new QLineEdit(FLEX11);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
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
    txtEdit->setText(QString::fromStdString(c.txtEdit.text));
    txtEdit->setVisible(c.txtEdit.visible);

    const GridModel& g = c.MSFlexGrid1;
    // The model is reset before the columns are sized, so the widths apply to the new columns.
    m_model->reset(g);
    const double dx = logicalDpiX();
    // Data column j is view column j - 1, because data column 0 holds the row numbers; 1200 twips
    // at 96 dpi give 80 pixels.
    for (std::int32_t j = kFixedCols; j < g.Cols(); ++j)
        MSFlexGrid1->setColumnWidth(j - kFixedCols, app::twipsToPx(g.colWidth(j), dx));
    // A minimum of 0 keeps the view's default row height; otherwise rows take the box height in
    // pixels, never below the header's minimum section size.
    if (g.RowHeightMin > 0)
        MSFlexGrid1->verticalHeader()->setDefaultSectionSize(
            std::max(app::twipsToPx(g.RowHeightMin, logicalDpiY()),
                     MSFlexGrid1->verticalHeader()->minimumSectionSize()));
    place();
}

void Form3Window::place()
{
    const FormLayout& f = m_form->layout;
    // Integer division: 12000 twips give 1090 per label. Label k sits in column k % 11 and in row
    // k / 11, at top 0 or 200 twips.
    const std::int32_t labelWidth = f.width / kLabelsPerRow;
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        const auto k = static_cast<std::int32_t>(i);
        Label1[i]->setGeometry(px({(k % kLabelsPerRow) * labelWidth,
                                   (k / kLabelsPerRow) * kLabelHeight, labelWidth, kLabelHeight}));
    }
    FLEX11->setGeometry(px(f.control));
    const FLEX1& c = m_form->FLEX11;
    // Button row children sit at top 0: Text1 is 325 twips tall, the buttons are 375.
    for (const RowChild& r : buttonRow())
        rowChildren.at(std::string(r.name))
            ->setGeometry(
                px({r.left, 0, r.width, r.name == "Text1" ? kSearchBoxHeight : kButtonHeight}));
    MSFlexGrid1->setGeometry(px(c.layout.grid));
    // The editor box keeps its design left, top and width; only its height comes from the data.
    txtEdit->setGeometry(px({kEditBox.left, kEditBox.top, kEditBox.width, c.txtEdit.height}));
}

void Form3Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize only updates the data's size and layouts and places the children; the table is not
    // refreshed.
    resizeForm3(*m_form, twips(width(), logicalDpiX()), twips(height(), logicalDpiY()));
    place();
}

void Form3Window::closeEvent(QCloseEvent* event)
{
    // The handler runs once: it is dropped after the call, and its result is held until the window
    // is deleted.
    if (m_onClose && !m_unloaded) {
        // The grid keeps showing the data it was made on until the window goes.
        m_unloaded = m_onClose();
        m_onClose = nullptr;
    }
    // The close is always accepted; the handler cannot cancel it.
    event->accept();
}

} // namespace tables::gui
