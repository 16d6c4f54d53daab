/*
 * Serves the rows of the results log to Qt views as a flat, read-only table. The whole set is
 * replaced at once, and each cell's text is fetched from its row when a view asks for it.
 */
#include "results/ui/ResultsTableModel.h"

ResultsTableModel::ResultsTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ResultsTableModel::setRows(std::vector<ResultsRow> rows)
{
    // The swap must stay between these two calls: they tell views and proxy models to drop indexes
    // into the old rows.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ResultsTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ResultsRow::ColumnCount;
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const
{
    // row() does not check its index, so an outdated one has to be stopped here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return row(index.row()).fieldText(index.column());
    // Relies on the column order: Seconds and the columns after it are right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() >= ResultsRow::Seconds)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return columnTitle(section);
    // Vertical headers count the rows from 1.
    return section + 1;
}

QString ResultsTableModel::columnTitle(int column)
{
    switch (column) {
    case ResultsRow::Surname: return QStringLiteral("Surname");
    case ResultsRow::FirstName: return QStringLiteral("First name");
    case ResultsRow::Date: return QStringLiteral("Date");
    case ResultsRow::Start: return QStringLiteral("Start");
    case ResultsRow::End: return QStringLiteral("End");
    case ResultsRow::Seconds: return QStringLiteral("Seconds");
    case ResultsRow::Percentage: return QStringLiteral("Percentage");
    default: return {};
    }
}
