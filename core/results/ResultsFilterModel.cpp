#include "results/ResultsFilterModel.h"

#include "results/ResultsRow.h"
#include "results/ResultsTableModel.h"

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
    if (trimmed == m_filterText)
        return;
    // Built anew rather than updated row by row: a filter that keeps rows
    // scattered over a large log would otherwise remove them one range at
    // a time.
    m_filterText = trimmed;
    invalidate();
}

const ResultsRow& ResultsFilterModel::shownRow(int row) const
{
    return m_source->row(mapToSource(index(row, 0)).row());
}

bool ResultsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return resultsRowMatches(m_source->row(sourceRow), m_filterText);
}

void ResultsFilterModel::sort(int column, Qt::SortOrder order)
{
    m_source->sort(column, order);
}
