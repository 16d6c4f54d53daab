#pragma once

#include "results/ResultsRow.h"

#include <QAbstractTableModel>
#include <vector>

// The rows of the results log as a table of seven columns for the results
// window's view. It holds the rows as read and is filled anew at every
// reading of the log, keeping the column it is sorted by. It sorts itself
// (an order of row numbers, so a million rows sort in a fraction of a
// second); the filter on top only picks rows.
class ResultsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultsTableModel(QObject* parent = nullptr);

    void setRows(std::vector<ResultsRow> rows);
    const ResultsRow& row(int index) const
    {
        return m_rows[static_cast<std::size_t>(m_order[static_cast<std::size_t>(index)])];
    }

    // Column -1: the log's own order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString columnTitle(int column);

private:
    void applySort();

    std::vector<ResultsRow> m_rows;
    // m_order[shown row] = index into m_rows.
    std::vector<int> m_order;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
