/*
 * Stands between the results table and its view, choosing the log rows that match the filter text
 * and translating shown rows back to source rows. It reads the rows directly from the source
 * model, not through its display data.
 */
#include "results/ui/ResultsFilterModel.h"

#include "results/ResultsRow.h"
#include "results/ui/ResultsTableModel.h"

ResultsFilterModel::ResultsFilterModel(ResultsTableModel* source, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    setSourceModel(source);
    setDynamicSortFilter(true);
}

void ResultsFilterModel::setFilterText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Typing only outer spaces leaves the trimmed text unchanged and causes no new filtering.
    if (trimmed == m_filterText)
        return;
    m_filterText = trimmed;
    invalidateRowsFilter();
}

const ResultsRow& ResultsFilterModel::shownRow(int row) const
{
    return m_source->row(mapToSource(index(row, 0)).row());
}

bool ResultsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return resultsRowMatches(m_source->row(sourceRow), m_filterText);
}

bool ResultsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return resultsRowLess(m_source->row(left.row()), m_source->row(right.row()), left.column(),
        sortOrder() == Qt::DescendingOrder);
}
