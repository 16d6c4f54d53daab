/*
 * Presents one bank's question figures as a flat, read-only table. New figures come in as a whole
 * through setStatistics, which resets the attached views; after that data() answers each role from
 * the stored figures, with cell texts and titles coming from the shared column functions. The
 * locale is taken once, at construction.
 */
#include "results/QuestionStatisticsModel.h"

#include <cmath>

QuestionStatisticsModel::QuestionStatisticsModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_locale(QLocale::system())
{
}

// The swap has to happen between the begin and end calls, so that views drop their indexes and ask
// for the new row count. References obtained earlier from question() or statistics() must not be
// relied on afterwards.
void QuestionStatisticsModel::setStatistics(BankQuestionStatistics statistics)
{
    beginResetModel();
    m_statistics = std::move(statistics);
    endResetModel();
}

// A valid parent is a cell, and cells have no children in a table.
int QuestionStatisticsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_statistics.questions.size());
}

int QuestionStatisticsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : QuestionColumnCount;
}

namespace {

// The number a column sorts by, or an invalid value for the columns of text, which tells data() to
// sort by the cell's text. NaN is replaced by a huge negative number because it compares false
// with everything and would leave the sort without a consistent order.
QVariant sortValue(const QuestionFigures& figures, int column)
{
    const auto number = [](double value) { return std::isnan(value) ? -1e300 : value; };
    switch (column) {
    case QuestionNumberColumn:
        return figures.number;
    case QuestionAskedColumn:
        return figures.asked;
    case QuestionFacilityColumn:
        return number(figures.facility);
    case QuestionDiscriminationColumn:
        return number(figures.discrimination);
    case QuestionSecondsColumn:
        return number(figures.meanSeconds);
    case QuestionWrongColumn:
        return figures.commonWrongCount;
    default:
        return {};
    }
}

} // namespace

QVariant QuestionStatisticsModel::data(const QModelIndex& index, int role) const
{
    // question() does not check its row, so the bound is checked here first.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QuestionFigures& figures = question(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return questionCellText(figures, index.column(), m_locale);
    case Qt::ToolTipRole:
        return index.column() == QuestionTextColumn || index.column() == QuestionWrongColumn
            ? questionCellText(figures, index.column(), m_locale)
            : QVariant();
    case SortRole: {
        const QVariant value = sortValue(figures, index.column());
        // Lower case makes the order of texts ignore capitals. The wrong answer column does not
        // come here: it sorts by how often the answer was chosen.
        return value.isValid() ? value : QVariant(questionCellText(figures, index.column(), m_locale).toLower());
    }
    case StandsOutRole:
        return figures.mostGotItWrong();
    case Qt::TextAlignmentRole:
        // Relies on the order of QuestionColumn: the wrong answer column and whatever follows it
        // align left. A numeric column added after it would need its own case.
        return index.column() == QuestionTextColumn || index.column() >= QuestionWrongColumn
            ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant QuestionStatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return questionColumnTitle(section);
    if (role == Qt::ToolTipRole) {
        switch (section) {
        case QuestionFacilityColumn:
            return tr("The share answered right");
        case QuestionDiscriminationColumn:
            return tr("How well the question tells stronger candidates from weaker ones: the correlation "
                      "of its score with the rest of the quiz (-1 to 1)");
        default:
            return {};
        }
    }
    return {};
}
