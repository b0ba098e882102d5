// GridViewModel: the grid window's grid (tables::GridModel) as a Qt table
// model.
#include "tables/gui/grid_view_model.h"

#include "model/fixed_text.h"

#include <algorithm>

namespace tables::gui {

namespace {

QString shown(const std::string& text) { return QString::fromStdString(text); }

} // namespace

void GridViewModel::reset(const GridModel& grid)
{
    // The grid is held by pointer, not copied, so it must outlive the model. It is swapped between
    // begin and end so the views query only the new grid.
    beginResetModel();
    m_grid = &grid;
    // The sizes are recorded so changed() can tell a size change from a plain cell edit.
    m_shownRows = rowCount();
    m_shownCols = columnCount();
    endResetModel();
}

void GridViewModel::changed()
{
    // Any row or column added or removed falls back to a full reset. For example, InsertRow raises
    // rowCount() by one past m_shownRows.
    if (m_shownRows != rowCount() || m_shownCols != columnCount()) {
        reset(*m_grid);
        return;
    }
    // One dataChanged over every cell lets the views repaint only what they show.
    if (m_shownRows > 0 && m_shownCols > 0)
        emit dataChanged(index(0, 0), index(m_shownRows - 1, m_shownCols - 1));
    // max(...,0) keeps the range at 0..0 when the grid has no data column or row.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(m_shownCols - 1, 0));
    emit headerDataChanged(Qt::Vertical, 0, std::max(m_shownRows - 1, 0));
}

int GridViewModel::rowCount(const QModelIndex& parent) const
{
    // The fixed title rows and columns are not model cells. A grid with kFixedRows rows or fewer
    // has no model rows.
    return parent.isValid() ? 0 : std::max(m_grid->Rows() - kFixedRows, 0);
}

int GridViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(m_grid->Cols() - kFixedCols, 0);
}

QVariant GridViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Adding the fixed offsets turns the model's cell coordinates into grid coordinates.
    return shown(m_grid->text(index.row() + kFixedRows, index.column() + kFixedCols));
}

QVariant GridViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section + kFixedRows < m_grid->Rows() ? shown(m_grid->text(section + kFixedRows, 0))
                                                     : QVariant();
    const std::int32_t c = section + kFixedCols;
    // The horizontal header reads grid rows 0 and 1 of the data column.
    if (c >= m_grid->Cols() || m_grid->Rows() < kFixedRows)
        return {};
    // The titles keep their trailing blanks in the grid; the header shows
    // them trimmed, one line each.
    return shown(model::trimBlanks(m_grid->text(0, c)) + "\n"
                 + model::trimBlanks(m_grid->text(1, c)));
}

} // namespace tables::gui
