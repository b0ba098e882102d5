// The grid of the grid window (tables::GridModel) as a Qt table model: the
// data rows (grid rows 2..) and data columns (1..) are the model's cells,
// the two title lines of each column its horizontal header and column 0 its
// vertical header, so that a QTableView keeps them fixed while the data
// scrolls. The view asks only for the cells it shows; nothing is copied.
#pragma once

#include "tables/grid_model.h"

#include <QAbstractTableModel>

namespace tables::gui {

class GridViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridViewModel(const GridModel& grid, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_grid(&grid), m_shownRows(rowCount()),
          m_shownCols(columnCount())
    {
    }

    // The grid changed as a whole (a table built): the views read it anew.
    void reset(const GridModel& grid);
    // Cells changed (an edit): the views read the cells anew, or the whole
    // grid when its size changed.
    void changed();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const GridModel* m_grid;
    int m_shownRows = 0; // the size the views were last given
    int m_shownCols = 0;
};

} // namespace tables::gui
