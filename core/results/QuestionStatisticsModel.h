#pragma once

#include "results/QuestionStatistics.h"

#include <QAbstractTableModel>
#include <QLocale>

// The questions of one bank with their figures as a table for the results
// window's questions view: the texts of questionCellText, and under SortRole
// the value a column sorts by (a question without a figure sorts first
// ascending). StandsOutRole is true for a question most of the room got
// wrong; the view marks it.
class QuestionStatisticsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { SortRole = Qt::UserRole + 1, StandsOutRole };

    explicit QuestionStatisticsModel(QObject* parent = nullptr);

    void setStatistics(BankQuestionStatistics statistics);
    const BankQuestionStatistics& statistics() const { return m_statistics; }
    const QuestionFigures& question(int row) const { return m_statistics.questions[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    BankQuestionStatistics m_statistics;
    QLocale m_locale;
};
