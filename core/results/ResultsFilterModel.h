#pragma once

#include <QSortFilterProxyModel>

class ResultsTableModel;
class ResultsRow;

// The rows of the results window as shown: those whose surname, first name
// or date holds the filter text, in the order of the table below, which
// sorts itself (a sort asked of this model is passed on to it).
class ResultsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ResultsFilterModel(ResultsTableModel* source, QObject* parent = nullptr);

    void setFilterText(const QString& text);
    const QString& filterText() const { return m_filterText; }

    // The row of the log shown at row of this model.
    const ResultsRow& shownRow(int row) const;

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ResultsTableModel* m_source;
    QString m_filterText;
};
