#pragma once

#include "results/ResultsRow.h"

#include <QAbstractTableModel>

#include <vector>

// The rows of the results log as a table of seven columns for the results
// window's view. It holds the rows as read and is filled anew at every
// reading of the log.
class ResultsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultsTableModel(QObject* parent = nullptr);

    void setRows(std::vector<ResultsRow> rows);
    const ResultsRow& row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString columnTitle(int column);

private:
    std::vector<ResultsRow> m_rows;
};
