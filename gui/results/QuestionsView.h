#pragma once

#include "results/AnswersTable.h"
#include "results/QuestionStatistics.h"

#include <QDeadlineTimer>
#include <QWidget>
#include <optional>

class BackgroundReader;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QuestionStatisticsModel;

// The results window's "Questions" page: for a bank chosen from those the
// answers file names, each question's times asked, facility, discrimination
// index, mean seconds and the wrong answer chosen most, over the finished
// quizzes. Sorts by any column, filters by the question's text, exports the
// rows shown to a comma-separated file; a question most of the room got
// wrong is marked (shaded, bold, and said in its note). The file is read on a
// thread of its own, as the results log is, and read again when it changes.
class QuestionsView : public QWidget {
    Q_OBJECT
public:
    explicit QuestionsView(QWidget* parent = nullptr);

    // The answers file to show; empty when the results log is turned off.
    void setAnswersFile(const QString& fileName);
    const QString& answersFile() const { return m_file; }
    // The results server at url instead of a file: the answers of every room
    // of the school, or of that machine and that bank where given.
    void setServerSource(const QString& url, const QString& machine, const QString& bank);
    bool fromServer() const { return !m_serverUrl.isEmpty(); }
    void reload();
    bool isReading() const;
    // Waits for the reading under way until deadline at most; one still
    // blocked then is given up (GivenUpThreads), and ends on its own. No
    // reading is on view after it. The view's end does it too, waiting
    // about a second.
    void leaveReading(QDeadlineTimer deadline);

    // The bank shown, by its place in the file's list of banks.
    void setBank(int bank);
    int bank() const;
    QString bankTitle() const;
    const BankQuestionStatistics& statistics() const;
    // The questions shown, in the order and with the filter of the view.
    std::vector<const QuestionFigures*> shownQuestions() const;
    QString summaryText() const;

    void exportQuestions();
    static void setNextExportFileName(std::optional<QString> fileName);

    QTableView* table() const { return m_table; }
    QLineEdit* filterEdit() const { return m_filterEdit; }
    QComboBox* bankBox() const { return m_bankBox; }

signals:
    // A reading of the file has been put on view (or has failed and said so).
    void contentShown();

private:
    struct ReadJob;

    void readServer();
    void finishRead(const QString& source, ReadJob& job);
    void showBank();
    // The file or the server with its filters; the questions go, for a
    // source that has none read yet.
    QString currentSource() const;
    void clearQuestions();

    QString m_file;
    // Set while the view shows the results server, with its filters.
    QString m_serverUrl;
    QString m_machine;
    QString m_serverBank;
    AnswersTable m_answers;
    // The source of the questions on view; empty for none.
    QString m_shownSource;
    QuestionStatisticsModel* m_model;
    QSortFilterProxyModel* m_proxy;
    QLabel* m_statusLabel;
    QComboBox* m_bankBox;
    QLineEdit* m_filterEdit;
    QLabel* m_summaryLabel;
    QTableView* m_table;
    QPushButton* m_exportButton;
    // Reads the file or the server on a thread of its own, and polls the
    // file for a change while the page is on view.
    BackgroundReader* m_reader;
};
