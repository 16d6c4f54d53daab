/*
 * Shows an open bank's questions as a flat table and lets the user reorder them by dragging. The
 * document owns the questions; the model keeps just the default values and one problem text per
 * row, and reads the rest on demand. Changes flow one way: a drop asks the document to move a
 * question, and the document's changed signal makes the model refresh the view. After a structural
 * change the problem marks are gone until setIssues is called again.
 */
#include "bank/BankQuestionTableModel.h"

#include "bank/BankDocument.h"

#include <QMimeData>

namespace {

// Marks a drag as a question row; dropMimeData refuses data without this type.
const QString kRowType = QStringLiteral("application/x-trivolo-question-row");

} // namespace

BankQuestionTableModel::BankQuestionTableModel(BankDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
    connect(&m_document, &BankDocument::changed, this, &BankQuestionTableModel::documentChanged);
}

void BankQuestionTableModel::setDefaults(int timeAllowed, int weighting)
{
    m_defaultTime = timeAllowed;
    m_defaultWeighting = weighting;
    // Covers the two columns that show defaults, which relies on TimeLimit and Weighting being
    // neighbours in Column. An empty table has no last row to name.
    if (rowCount() > 0)
        emit dataChanged(index(0, TimeLimit), index(rowCount() - 1, Weighting));
}

void BankQuestionTableModel::setIssues(const std::vector<BankIssue>& issues)
{
    // Wipes the old marks and sizes the list to the questions, so rows match indices.
    m_problems.assign(static_cast<std::size_t>(m_document.questionCount()), QString());
    for (const BankIssue& issue : issues) {
        // An issue whose line falls in no question is left out by the range test. With several
        // issues for one question, the first in the list is kept.
        const int question = m_document.placeOfLine(issue.line).question;
        if (question >= 0 && question < m_document.questionCount()
            && m_problems[static_cast<std::size_t>(question)].isEmpty())
            m_problems[static_cast<std::size_t>(question)] = issue.text;
    }
    if (rowCount() > 0)
        emit dataChanged(index(0, Problem), index(rowCount() - 1, Problem));
}

void BankQuestionTableModel::documentChanged(int first, int last, bool structure)
{
    // Rows may have been added, removed or moved, so problem texts stored by row could land on the
    // wrong question. They are cleared within the reset, and views read everything again.
    if (structure) {
        beginResetModel();
        m_problems.clear();
        endResetModel();
        return;
    }
    if (first <= last && first >= 0 && last < rowCount())
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

int BankQuestionTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : m_document.questionCount();
}

int BankQuestionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BankQuestionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const BankQuestion& question = m_document.question(index.row());
    const auto row = static_cast<std::size_t>(index.row());
    // The list is shorter than the table between a reset and the next setIssues; such rows count
    // as having no problem.
    const QString problem = row < m_problems.size() ? m_problems[row] : QString();
    // Handled before the role filter below, which would turn the tooltip away.
    if (role == Qt::ToolTipRole && index.column() == Problem)
        return problem.isEmpty() ? QVariant() : QVariant(problem);
    if (role == Qt::TextAlignmentRole && index.column() != Question && index.column() != RightAnswer)
        return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Number:
        return index.row() + 1;
    case Question:
        return question.text;
    case RightAnswer:
        // The right answer is kept first; value(0) gives an empty string for a question without
        // answers.
        return question.answers.value(0);
    case Answers:
        return static_cast<int>(question.answers.size());
    case TimeLimit:
        // The question's own limit goes before the bank's, and the bank's before the default. A
        // text of " 20 " shows as "20 s", "0" as "none", and "abc" is shown in quotes with a
        // question mark.
        if (question.time) {
            bool number = false;
            const int seconds = question.time->text.trimmed().toInt(&number);
            //: A time limit in the editor's table that is not a number: the text as the bank has it.
            if (!number)
                return tr("\"%1\"?").arg(question.time->text);
            //: No time limit, in the editor's table.
            return seconds == 0 ? tr("none")
                                //: A time limit in seconds, in the editor's table.
                                : tr("%1 s").arg(seconds);
        }
        if (const std::optional<QString> bank = m_document.bankTime())
            return tr("%1 s (bank)").arg(*bank);
        return m_defaultTime == 0 ? tr("none (default)") : tr("%1 s (default)").arg(m_defaultTime);
    case Weighting:
        if (question.weighting)
            return question.weighting->text;
        if (const std::optional<QString> bank = m_document.bankWeighting())
            return tr("%1 (bank)").arg(*bank);
        return tr("%1 (default)").arg(m_defaultWeighting);
    case Problem:
        // The cell shows just a warning sign, so assistive tools are given the problem's full text
        // instead.
        return problem.isEmpty() ? QString() : (role == Qt::AccessibleTextRole ? problem : QStringLiteral("\u26a0"));
    default:
        return {};
    }
}

QVariant BankQuestionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number:
        //: The column of the questions' numbers in the editor's table.
        return tr("No.");
    case Question:
        return tr("Question");
    case RightAnswer:
        return tr("Right answer");
    case Answers:
        return tr("Answers");
    case TimeLimit:
        return tr("Time limit");
    case Weighting:
        return tr("Weighting");
    case Problem:
        return tr("Problem");
    default:
        return {};
    }
}

Qt::ItemFlags BankQuestionTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The invalid index stands for the table itself; it must accept drops for a question to be
    // dropped between rows or below the last one.
    return index.isValid() ? flags | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled : flags | Qt::ItemIsDropEnabled;
}

Qt::DropActions BankQuestionTableModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList BankQuestionTableModel::mimeTypes() const
{
    return { kRowType };
}

QMimeData* BankQuestionTableModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // One row number is enough: selecting a row yields an index for each of its columns, all with
    // the same row.
    data->setData(kRowType, QByteArray::number(indexes.constFirst().row()));
    return data;
}

bool BankQuestionTableModel::dropMimeData(
    const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex& parent)
{
    if (!data || action != Qt::MoveAction || !data->hasFormat(kRowType))
        return false;
    bool ok = false;
    const int from = data->data(kRowType).toInt(&ok);
    if (!ok)
        return false;
    // Dropped on a row: that row's place; between rows: the place before
    // row, counted as the list stands before the move.
    int to = row >= 0 ? row : (parent.isValid() ? parent.row() : rowCount());
    // Taking the question out shifts the later rows up by one. Dragging row 1 to the gap before
    // row 4 therefore gives place 3, while dropping it on row 4 itself gives place 4.
    if (row >= 0 && to > from)
        --to;
    m_document.moveQuestionTo(from, to);
    // The view removes nothing: the document has moved the question.
    return true;
}
