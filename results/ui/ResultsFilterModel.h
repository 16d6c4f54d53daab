#pragma once

#include <QSortFilterProxyModel>

class ResultsTableModel;
class ResultsRow;

// The rows of the results window as shown: those whose surname, first name
// or date holds the filter text, in the order of the column sorted by
// (dates and times by their value where they read as such).
class ResultsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ResultsFilterModel(ResultsTableModel* source, QObject* parent = nullptr);

    void setFilterText(const QString& text);
    const QString& filterText() const { return m_filterText; }

    // The row of the log shown at row of this model.
    const ResultsRow& shownRow(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ResultsTableModel* m_source;
    QString m_filterText;
};
