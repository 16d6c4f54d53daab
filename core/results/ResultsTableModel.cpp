/*
 * Shows the log's rows as a table whose sorting never moves the rows themselves. m_rows keeps the
 * sequence it was given, and m_order lists, for each shown position, the index into m_rows;
 * applySort rearranges only that list. setRows replaces both inside a model reset, while sort
 * works inside a layout change and carries persistent indexes along. The chosen column and
 * direction survive a new set of rows.
 */
#include "results/ResultsTableModel.h"

#include <algorithm>
#include <numeric>

ResultsTableModel::ResultsTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ResultsTableModel::setRows(std::vector<ResultsRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_order.resize(m_rows.size());
    // applySort leaves the list alone when no column is chosen, so the order of m_rows has to be
    // laid down first.
    std::iota(m_order.begin(), m_order.end(), 0);
    applySort();
    endResetModel();
}

void ResultsTableModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> before = m_order;
    // Column -1, or one out of range, goes back to the order of m_rows.
    m_sortColumn = column >= 0 && column < ResultsRow::ColumnCount ? column : -1;
    m_sortOrder = order;
    if (m_sortColumn < 0)
        std::iota(m_order.begin(), m_order.end(), 0);
    applySort();
    // Persistent indexes (the view's current row and selection) follow
    // their rows.
    std::vector<int> shownAt(m_order.size());
    // Inverts m_order. With before 0, 1, 2 and m_order 2, 0, 1, shownAt becomes 1, 2, 0, so an
    // index at row 2 moves to row 0.
    for (std::size_t i = 0; i < m_order.size(); ++i)
        shownAt[static_cast<std::size_t>(m_order[i])] = static_cast<int>(i);
    const QModelIndexList old = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(old.size());
    for (const QModelIndex& index : old)
        moved.append(this->index(
            shownAt[static_cast<std::size_t>(before[static_cast<std::size_t>(index.row())])], index.column()));
    // Old and new indexes are paired by position, and the change must precede layoutChanged, after
    // which views use their persistent indexes again.
    changePersistentIndexList(old, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultsTableModel::applySort()
{
    if (m_sortColumn < 0)
        return;
    const int column = m_sortColumn;
    const auto& rows = m_rows;
    const auto at = [&rows](int i) -> const ResultsRow& { return rows[static_cast<std::size_t>(i)]; };
    // Descending swaps the arguments and says so with true, which keeps rows without a value last.
    if (m_sortOrder == Qt::AscendingOrder)
        std::sort(m_order.begin(), m_order.end(), [&](int a, int b) { return resultsRowLess(at(a), at(b), column); });
    else
        std::sort(
            m_order.begin(), m_order.end(), [&](int a, int b) { return resultsRowLess(at(b), at(a), column, true); });
}

int ResultsTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ResultsRow::ColumnCount;
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return row(index.row()).fieldText(index.column());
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
    return section + 1;
}

// Translated titles for display; resultsCsv writes its own fixed English ones.
QString ResultsTableModel::columnTitle(int column)
{
    switch (column) {
    case ResultsRow::Surname:
        return tr("Surname");
    case ResultsRow::FirstName:
        return tr("First name");
    case ResultsRow::Date:
        return tr("Date");
    case ResultsRow::Start:
        return tr("Start");
    case ResultsRow::End:
        return tr("End");
    case ResultsRow::Seconds:
        return tr("Seconds");
    case ResultsRow::Percentage:
        return tr("Percentage");
    default:
        return {};
    }
}
