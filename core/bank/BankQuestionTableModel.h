#pragma once

#include "bank/BankCheck.h"

#include <QAbstractTableModel>
#include <vector>

class BankDocument;

// The questions of a bank open in the editor as a table: number, question
// text, right answer, number of answers, time limit (the default shown as
// such), weighting and a mark for a question with a problem.
class BankQuestionTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, Question, RightAnswer, Answers, TimeLimit, Weighting, Problem, ColumnCount };

    explicit BankQuestionTableModel(BankDocument& document, QObject* parent = nullptr);

    // The settings' defaults, shown for a question that sets none.
    void setDefaults(int timeAllowed, int weighting);
    // The checker's problems; each marks the question its line belongs to.
    void setIssues(const std::vector<BankIssue>& issues);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A question dragged to another row moves there (one undoable step).
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(
        const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent) override;

private:
    void documentChanged(int first, int last, bool structure);

    BankDocument& m_document;
    int m_defaultTime = 5;
    int m_defaultWeighting = 1;
    // Per question, the first problem's text; empty for none.
    std::vector<QString> m_problems;
};
