#pragma once

#include "results/ResultsLogReader.h"

#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QWidget>
#include <optional>

class QComboBox;
class QFileSystemWatcher;
class QKeyEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QuestionsView;
class ResultsReport;
class ReviewWindow;
class BackgroundReader;
class QTimer;
class ResultsFilterModel;
class ResultsHistogram;
class ResultsTableModel;

// The results window (File > Results): the results log as a table that
// sorts by any column and filters by name or date, the figures and the
// histogram of the rows shown, and their export to a comma-separated file.
// It reads the log again whenever the log changes while it is open, keeping
// the sort and the filter. The log is always read on a thread of its own, so
// the window (and the program) stays in use while another program holds the
// log's lock; a large log shows a progress bar meanwhile.
class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    // serverUrl is the results server's address (see resultsDatabaseUrl);
    // without one there is only the log.
    explicit ResultsWindow(QWidget* owner = nullptr, const QString& serverUrl = {});
    ~ResultsWindow() override;

    // Shows the log fileName, the path the quiz writes to (a relative one is
    // taken against the current directory); an empty name is a log turned
    // off in the settings.
    void setLogFile(const QString& fileName);
    const QString& logFile() const { return m_logFile; }

    // Reads the log (or the results server, when chosen) again now.
    void reload();
    // Both pages read again (F5, the Refresh button); the server is read so
    // every 30 seconds too while it is on view, for the quizzes other rooms
    // send. The sort and the selection stay.
    void refresh();
    static constexpr int kServerRefreshMilliseconds = 30000;
    // The line of the quizzes waiting for the results server, read anew.
    void showOutbox();
    bool isReading() const;

    void exportResults();
    // The page on view (the results or the questions) in a print preview,
    // or saved as a PDF file, on the paper chosen.
    void Print_ButtonClick();
    // The review of the quiz of the row selected, from the answers file, in
    // the review window (which prints it and saves it as PDF).
    void Review_ButtonClick();
    ReviewWindow* reviewWindow() const { return m_reviewWindow; }
    void Pdf_ButtonClick();

    // The report of the page on view.
    ResultsReport report() const;
    QuestionsView* questionsView() const { return m_questionsView; }
    QTabWidget* pages() const { return m_pages; }
    QPageSize pageSize() const;

    // Test seam: the next export does not open a file picker but writes to
    // fileName, or, with no value, is cancelled. Each answer is used once.
    static void setNextExportFileName(std::optional<QString> fileName);
    // The same for the next PDF.
    static void setNextPdfFileName(std::optional<QString> fileName);

    // Logs at least this large show a progress bar while they are read: a
    // smaller one reads in a few milliseconds, well within one frame.
    static constexpr qint64 kBackgroundReadBytes = 64 * 1024;

protected:
    // Escape closes the window, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // A reading of the log has been put on view (or has failed and said so).
    void contentShown();

private:
    struct ReadJob;

    void scheduleReload();
    void startBackgroundRead(bool showProgress);
    void finishBackgroundRead(const QString& source, ReadJob& job);
    void showContent(ResultsLogContent content);
    void showReadError(const QString& message);
    void updateFigures();
    void watch();

    QString m_logFile;
    QLocale m_locale;
    ResultsTableModel* m_model;
    ResultsFilterModel* m_proxy;
    QLabel* m_fileLabel;
    QLabel* m_statusLabel;
    // "N quizzes waiting for the server", only while any are.
    QLabel* m_serverLabel;
    QLineEdit* m_filterEdit;
    QLabel* m_countLabel;
    QLabel* m_figuresLabel;
    ResultsHistogram* m_histogram;
    QTableView* m_table;
    QProgressBar* m_progress;
    QPushButton* m_exportButton;
    QPushButton* m_closeButton;
    QPushButton* m_printButton;
    QPushButton* m_pdfButton;
    QComboBox* m_paperBox;
    QTabWidget* m_pages;
    QuestionsView* m_questionsView;
    QPushButton* m_reviewButton;
    ReviewWindow* m_reviewWindow = nullptr;
    QFileSystemWatcher* m_watcher;
    QTimer* m_reloadTimer;
    QTimer* m_progressTimer;

    // Reads the log or the server on a thread of its own, and polls the log
    // for a change that no notification reports.
    BackgroundReader* m_reader;
    QString m_statusText;

    // The results server the administrator's file names; empty without one,
    // and then the window has none of the controls below.
    QString m_serverUrl;
    // The log (0) or the server (1), and the server's filters on the room
    // (machine) and the bank.
    QComboBox* m_sourceBox = nullptr;
    QLineEdit* m_machineEdit = nullptr;
    QLineEdit* m_bankEdit = nullptr;
    QTimer* m_serverRefreshTimer;
    bool fromServer() const;
    void showSource();
    // The questions page reads what the results page does: the answers file
    // beside the log, or the server with the same filters.
    void showQuestionsSource();
    // "Results server: host:port/database", with the room and the bank.
    QString serverSourceText() const;
    // What the rows come from: the log's path, or the server with the room
    // and the bank; and the title a report of them has.
    QString currentSource() const;
    QString currentTitle() const;
    // The rows on view go (and their figures), for a source that has none
    // read yet.
    void clearRows();
    // The source of the rows on view (empty for none), their title, when
    // they were read, and whether a later reading of it failed.
    QString m_shownSource;
    QString m_shownTitle;
    QDateTime m_shownReadAt;
    bool m_shownStale = false;
};

// Opens the results window on logFile, owned by owner, or brings the open
// one to the front showing logFile. Returns it.
ResultsWindow* Show_Results_Window(QWidget* owner, const QString& logFile, const QString& serverUrl = {});
