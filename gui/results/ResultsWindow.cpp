/*
 * Shows logged quizzes in a sortable, filtered table with figures and a histogram, beside a page
 * of question statistics, and exports, prints or reviews what is on view. A reading goes from
 * reload through startBackgroundRead to a thread that fills a ReadJob, and comes back through
 * finishBackgroundRead to showContent or showReadError. The m_shown fields say which source the
 * rows on view came from and when, which may differ from the source now chosen; clearRows, reload
 * and the error path rely on that difference. The figures, the export and the printed report are
 * all taken from the filtered rows, not from the whole log.
 */
#include "results/ResultsWindow.h"

#include "quiz/PrintedReports.h"
#include "quiz/QuizAnswers.h"
#include "quiz/ResultsFigures.h"
#include "results/AnswersFile.h"
#include "results/AnswersTable.h"
#include "results/QuestionsView.h"
#include "results/ResultDates.h"
#include "results/ResultsCsv.h"
#include "results/ResultsFilterModel.h"
#include "results/ResultsHistogram.h"
#include "results/ResultsReport.h"
#include "results/ResultsTableModel.h"
#include "results/ReviewWindow.h"
#include "server/Outbox.h"
#include "server/ResultsServer.h"
#include "server/ServerAddress.h"
#include "server/ServerResults.h"
#include "services/TApplication.h"
#include "util/BackgroundReader.h"
#include "util/FileUtils.h"
#include "util/GivenUpThreads.h"
#include "util/TrivoloError.h"
#include "widgets/ExportFileDialog.h"
#include "widgets/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <new>
#include <utility>

// What one reading brings back. The reading thread fills it and the window's handler takes it over
// afterwards; the two share ownership, so it outlives whichever lets go first. An empty error
// means that content is good.
struct ResultsWindow::ReadJob {
    ResultsLogContent content;
    QString error;
    // The title of the rows read.
    QString title;
};

ResultsWindow::ResultsWindow(QWidget* owner, const QString& serverUrl)
    : QWidget(owner, Qt::Window)
    , m_locale(QLocale::system())
{
    setObjectName(QStringLiteral("ResultsWindow"));
    setWindowTitle(tr("Results"));

    m_model = new ResultsTableModel(this);
    m_proxy = new ResultsFilterModel(m_model, this);

    m_fileLabel = new QLabel(this);
    m_fileLabel->setObjectName(QStringLiteral("Results_File_Label"));
    m_fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("Results_Status_Label"));
    m_statusLabel->setWordWrap(true);
    m_statusLabel->hide();
    m_serverLabel = new QLabel(this);
    m_serverLabel->setObjectName(QStringLiteral("Results_Server_Label"));
    m_serverLabel->setWordWrap(true);
    m_serverLabel->hide();

    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    m_filterEdit = new QLineEdit(this);
    m_filterEdit->setObjectName(QStringLiteral("Results_Filter_Edit"));
    m_filterEdit->setPlaceholderText(tr("Name or date"));
    m_filterEdit->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filterEdit);
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("Results_Count_Label"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Results_Progress"));
    // Thousandths, the scale on which the reader reports its progress.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(160);
    m_progress->hide();

    m_figuresLabel = new QLabel(this);
    m_figuresLabel->setObjectName(QStringLiteral("Results_Figures_Label"));
    m_figuresLabel->setWordWrap(true);
    m_figuresLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_histogram = new ResultsHistogram(this);
    m_histogram->setObjectName(QStringLiteral("Results_Histogram"));

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Results_Table"));
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(-1, Qt::AscendingOrder); // the log's own order until a header is clicked
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Rows of one height: the view then lays out a million rows at once.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);

    m_exportButton = new QPushButton(tr("&Export…"), this);
    m_exportButton->setObjectName(QStringLiteral("Results_Export_Button"));
    m_closeButton = new QPushButton(tr("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("Results_Close_Button"));
    auto* paperLabel = new QLabel(tr("P&aper:"), this);
    m_paperBox = new QComboBox(this);
    m_paperBox->setObjectName(QStringLiteral("Results_Paper_Box"));
    m_paperBox->addItem(QStringLiteral("A4"), static_cast<int>(QPageSize::A4));
    //: The paper size used in North America
    m_paperBox->addItem(tr("Letter"), static_cast<int>(QPageSize::Letter));
    // The index follows the order of the two addItem calls above: 0 is A4, 1 is Letter.
    m_paperBox->setCurrentIndex(ResultsReport::defaultPageSize(m_locale).id() == QPageSize::Letter ? 1 : 0);
    paperLabel->setBuddy(m_paperBox);
    m_printButton = new QPushButton(tr("&Print…"), this);
    m_printButton->setObjectName(QStringLiteral("Results_Print_Button"));
    m_printButton->setToolTip(tr("The page on view in a print preview, to print"));
    m_pdfButton = new QPushButton(tr("Save P&DF…"), this);
    m_pdfButton->setObjectName(QStringLiteral("Results_Pdf_Button"));
    m_pdfButton->setToolTip(tr("The page on view as a PDF file"));
    m_questionsView = new QuestionsView(this);

    auto* refreshAction = new QAction(tr("Refre&sh"), this);
    refreshAction->setObjectName(QStringLiteral("Results_Refresh_Action"));
    // The button shows the action's icon text, which by default drops the
    // access key.
    refreshAction->setIconText(refreshAction->text());
    refreshAction->setShortcut(QKeySequence::Refresh);
    refreshAction->setShortcutContext(Qt::WindowShortcut);
    refreshAction->setToolTip(tr("Read the results again (F5)"));
    addAction(refreshAction);
    connectHandler(refreshAction, &QAction::triggered, this, &ResultsWindow::refresh);
    m_serverRefreshTimer = new QTimer(this);
    m_serverRefreshTimer->setObjectName(QStringLiteral("Results_Server_Refresh_Timer"));
    m_serverRefreshTimer->setInterval(kServerRefreshMilliseconds);
    connectHandler(m_serverRefreshTimer, &QTimer::timeout, this, &ResultsWindow::refresh);

    auto* filterRow = new QHBoxLayout;
    // The source and the server's filters hold for both pages.
    auto* sourceRow = new QHBoxLayout;
    m_serverUrl = serverUrl;
    // Without a server address these controls are never made and their pointers stay null, so code
    // elsewhere must ask fromServer() or test the pointer before it uses them.
    if (!m_serverUrl.isEmpty()) {
        // Every room of the school at once, from the server the quizzes go to.
        m_sourceBox = new QComboBox(this);
        m_sourceBox->setObjectName(QStringLiteral("Results_Source_Box"));
        // The order matters: fromServer() takes index 1 to be the server.
        m_sourceBox->addItems({ tr("Results log"), tr("Results server") });
        m_sourceBox->setAccessibleName(tr("Results from"));
        m_machineEdit = new QLineEdit(this);
        m_machineEdit->setObjectName(QStringLiteral("Results_Machine_Edit"));
        m_machineEdit->setPlaceholderText(tr("Room (machine)"));
        m_machineEdit->setAccessibleName(tr("Room (machine)"));
        m_machineEdit->setClearButtonEnabled(true);
        m_bankEdit = new QLineEdit(this);
        m_bankEdit->setObjectName(QStringLiteral("Results_Bank_Edit"));
        m_bankEdit->setPlaceholderText(tr("Bank"));
        m_bankEdit->setAccessibleName(tr("Bank"));
        m_bankEdit->setClearButtonEnabled(true);
        sourceRow->addWidget(m_sourceBox);
        sourceRow->addWidget(m_machineEdit, 1);
        sourceRow->addWidget(m_bankEdit, 1);
        auto* refreshButton = new QToolButton(this);
        refreshButton->setObjectName(QStringLiteral("Results_Refresh_Button"));
        refreshButton->setDefaultAction(refreshAction);
        sourceRow->addWidget(refreshButton);
        sourceRow->addStretch(1);
        // Connected only after the items are added, since adding the first one changes the current
        // index and would call reload before m_reader exists.
        connect(m_sourceBox, &QComboBox::currentIndexChanged, this, [this] {
            showSource();
            showQuestionsSource();
            reload();
        });
        const auto filtersChanged = [this] {
            showQuestionsSource();
            reload();
        };
        // On Enter or on leaving the field, not at each letter, so that typing a room's name does
        // not start a reading per keystroke.
        connect(m_machineEdit, &QLineEdit::editingFinished, this, filtersChanged);
        connect(m_bankEdit, &QLineEdit::editingFinished, this, filtersChanged);
        // Sets the label and hides the filters for the log, which is the source at the start. It
        // needs the file label and the refresh timer, both made above.
        showSource();
    }
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filterEdit, 1);
    filterRow->addWidget(m_progress);
    filterRow->addWidget(m_countLabel);
    auto* figuresRow = new QHBoxLayout;
    figuresRow->addWidget(m_figuresLabel, 1);
    figuresRow->addWidget(m_histogram, 1);
    m_reviewButton = new QPushButton(tr("Re&view…"), this);
    m_reviewButton->setObjectName(QStringLiteral("Results_Review_Button"));
    m_reviewButton->setToolTip(tr("The answers of the quiz selected, to read, print or save as PDF"));
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(m_reviewButton);
    exportRow->addStretch(1);
    exportRow->addWidget(m_exportButton);
    auto* resultsPage = new QWidget(this);
    auto* resultsLayout = new QVBoxLayout(resultsPage);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->addLayout(figuresRow);
    resultsLayout->addLayout(filterRow);
    resultsLayout->addWidget(m_table, 1);
    resultsLayout->addLayout(exportRow);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("Results_Pages"));
    m_pages->addTab(resultsPage, tr("&Results"));
    m_pages->addTab(m_questionsView, tr("&Questions"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(paperLabel);
    buttons->addWidget(m_paperBox);
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_pdfButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fileLabel);
    layout->addWidget(m_statusLabel);
    layout->addWidget(m_serverLabel);
    layout->addLayout(sourceRow);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    m_watcher = new QFileSystemWatcher(this);
    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setSingleShot(true);
    // A quiz's append, or a copy over the log, comes as a burst of events.
    m_reloadTimer->setInterval(150);
    // The first callback names the source now chosen, in the same form that finishBackgroundRead
    // gets back and stores as m_shownSource; the second lets the reader ask for a reading of its
    // own accord.
    m_reader
        = new BackgroundReader([this] { return currentSource(); }, [this] { runGuarded([this] { reload(); }); }, this);
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(50);

    // The figures and the count describe the rows shown, so they are worked out again with each
    // change of the filter.
    connect(m_filterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_proxy->setFilterText(text);
        updateFigures();
    });
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { scheduleReload(); });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { scheduleReload(); });
    connectHandler(m_reloadTimer, &QTimer::timeout, this, &ResultsWindow::reload);
    // The bar is moved by polling the reader 20 times a second on the window's own thread; the
    // reading thread touches no widget.
    connect(m_progressTimer, &QTimer::timeout, this, [this] {
        if (m_reader->isReading())
            m_progress->setValue(m_reader->permille());
    });
    // Ends what startBackgroundRead began when it showed the progress, whether the reading
    // succeeded or not. Both calls do no harm when the bar was never shown.
    connect(m_reader, &BackgroundReader::readingEnded, this, [this] {
        m_progressTimer->stop();
        m_progress->hide();
    });
    connectHandler(m_exportButton, &QPushButton::clicked, this, &ResultsWindow::exportResults);
    connectHandler(m_printButton, &QPushButton::clicked, this, &ResultsWindow::Print_ButtonClick);
    connectHandler(m_reviewButton, &QPushButton::clicked, this, &ResultsWindow::Review_ButtonClick);
    connectHandler(m_pdfButton, &QPushButton::clicked, this, &ResultsWindow::Pdf_ButtonClick);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    resize(860, 600);
}

ResultsWindow::~ResultsWindow()
{
    // A reading under way is waited for about a second at most, both pages'
    // together: one still blocked then (on another program's lock, on a
    // server gone silent) is given up and ends on its own, touching nothing
    // of the window's.
    const QDeadlineTimer deadline(GivenUpThreads::kLeaveWaitMilliseconds);
    // The deadline is a point in time, not a span: what the first wait uses up is missing from the
    // second.
    m_reader->leave(deadline);
    m_questionsView->leaveReading(deadline);
}

void ResultsWindow::keyPressEvent(QKeyEvent* event)
{
    // Reaches the window only when the control with the focus has no use
    // for the key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // On a window set to delete itself on closing this also ends the object, so nothing of it
        // is used afterwards.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Makes fileName the log of both pages and reads it. The path is made absolute once, so that a
// later change of working directory cannot move it and the watcher gets a full folder path. An
// empty name stays empty, which the rest of the class takes as no log being set.
void ResultsWindow::setLogFile(const QString& fileName)
{
    m_logFile = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    showSource();
    m_reader->forgetFileRead();
    // Asked for anew through the callback, so a switch of source needs no restart of the polling;
    // an empty path stands for no file to poll.
    reload();
    // The server is read when asked (the source or a filter chosen anew).
    m_reader->startPolling([this] { return fromServer() ? QString() : m_logFile; });
    showQuestionsSource();
}

// Builds on the label's text, so showSource() must have put the server's line there first, and
// uses the filter fields, which exist only with a server. With room R1 and no bank it gives the
// label's text followed by ", room R1".
QString ResultsWindow::serverSourceText() const
{
    QString text = m_fileLabel->text();
    const QString machine = m_machineEdit->text().trimmed();
    const QString bank = m_bankEdit->text().trimmed();
    if (!machine.isEmpty())
        text = tr("%1, room %2").arg(text, machine);
    if (!bank.isEmpty())
        text = tr("%1, bank %2").arg(text, bank);
    return text;
}

// Hands the Questions page the same source, with the filters trimmed as in currentSource(), so
// that both pages speak of the same quizzes. For the log, the answers file is found from the log's
// own path.
void ResultsWindow::showQuestionsSource()
{
    if (fromServer())
        m_questionsView->setServerSource(m_serverUrl, m_machineEdit->text().trimmed(), m_bankEdit->text().trimmed());
    else
        m_questionsView->setAnswersFile(answersFilePathBeside(m_logFile));
}

// False too when no server address was given, for then there is no source box; the pointer test
// must come first.
bool ResultsWindow::fromServer() const
{
    return m_sourceBox && m_sourceBox->currentIndex() == 1;
}

// Reads both pages again, for F5, the button and the server timer alike. The timer runs only while
// the server is the source, but F5 works for the log as well.
void ResultsWindow::refresh()
{
    reload();
    m_questionsView->reload();
}

// Brings the label, the filter fields and the refresh timer in line with the source chosen; it
// reads nothing, so callers follow it with reload(). Starting a running timer begins its interval
// afresh.
void ResultsWindow::showSource()
{
    // The log tells of its changes; the server is asked again now and then.
    if (fromServer())
        m_serverRefreshTimer->start();
    else
        m_serverRefreshTimer->stop();
    if (m_machineEdit) {
        m_machineEdit->setVisible(fromServer());
        m_bankEdit->setVisible(fromServer());
    }
    if (fromServer()) {
        // An address that does not read is shown without its password.
        m_fileLabel->setText(tr("Results server: %1").arg(shownServerAddress(m_serverUrl)));
        return;
    }
    m_fileLabel->setText(
        m_logFile.isEmpty() ? tr("No results log is set in File > Settings.") : tr("Results log: %1").arg(m_logFile));
}

void ResultsWindow::scheduleReload()
{
    // Each event starts the single-shot timer over, so a burst ends in one reading: events at 0,
    // 40 and 90 ms reload once, at 240 ms.
    m_reloadTimer->start();
}

// A key to compare, not a text to show. The first word keeps log and server apart, and the unit
// separator keeps the fields apart: room "a" with bank "bc" must not equal room "ab" with bank
// "c".
QString ResultsWindow::currentSource() const
{
    if (fromServer())
        return QStringList { QStringLiteral("server"), m_serverUrl, m_machineEdit->text().trimmed(),
            m_bankEdit->text().trimmed() }
            .join(QChar(0x1f));
    return QStringLiteral("log") + QChar(0x1f) + m_logFile;
}

// The source as the user reads it. It is noted when a reading starts and goes on view with that
// reading's rows, so that a report names where its rows came from.
QString ResultsWindow::currentTitle() const
{
    if (fromServer())
        return serverSourceText();
    return m_logFile.isEmpty() ? tr("No results log") : m_logFile;
}

// Resets the rows and everything said about them together. An invalid m_shownReadAt afterwards
// means that no reading is on view, which showReadError tests.
void ResultsWindow::clearRows()
{
    // No row of one source ever shows under another's name.
    m_model->setRows({});
    m_shownSource.clear();
    m_shownTitle = currentTitle();
    m_shownReadAt = QDateTime();
    m_shownStale = false;
    updateFigures();
}

// The one entry to a reading: the timers, the buttons, a new source and the reader all come
// through here. Rows of another source go first, before any return, so that they vanish at once
// even when the new reading has to wait for the one under way.
void ResultsWindow::reload()
{
    // This reading covers the events still waiting in the timer.
    m_reloadTimer->stop();
    if (m_shownSource != currentSource() && m_model->rowCount() > 0)
        clearRows();
    // The log changed again while it was being read.
    if (m_reader->readAfterThis())
        return;
    if (fromServer()) {
        startBackgroundRead(false);
        return;
    }
    // With no log set there is nothing to wait for: empty content goes through the same path as a
    // reading, which also clears the watcher and tells the listeners.
    if (m_logFile.isEmpty()) {
        m_shownSource = currentSource();
        m_shownTitle = currentTitle();
        showContent({});
        return;
    }
    // Never read here: the read waits for the log's lock, which another
    // program may hold for seconds.
    startBackgroundRead(m_reader->noteFileRead(m_logFile) >= kBackgroundReadBytes);
}

// Starts one reading of the source now chosen. All that the thread needs is copied here into its
// closure, since the fields may be edited, or the window closed, while it runs; neither reading
// closure holds the window. Failures come back as text in the job.
void ResultsWindow::startBackgroundRead(bool showProgress)
{
    auto job = std::make_shared<ReadJob>();
    job->title = currentTitle();
    BackgroundReader::Read read;
    const QString fileName = m_logFile;
    const QLocale locale = m_locale;
    if (fromServer()) {
        // The connection is made, used and closed on the reading thread.
        const QString url = m_serverUrl;
        const QString machine = m_machineEdit->text().trimmed();
        const QString bank = m_bankEdit->text().trimmed();
        read = [job, url, machine, bank, locale](BackgroundReader::Progress&) {
            try {
                ResultsServer server(parseServerAddress(url));
                job->content = serverResultsContent(server.quizzes(machine, bank), locale);
            } catch (const TrivoloError& error) {
                job->error = error.message();
            } catch (const std::bad_alloc&) {
                job->error = tr("Not enough memory to read the results");
            }
        };
    } else {
        read = [job, fileName, locale](BackgroundReader::Progress& progress) {
            try {
                job->content = readResultsLog(fileName, locale, [&progress](qint64 done, qint64 total) {
                    // Done times 1000 over total: 300 of 1200 bytes gives 250. A total of zero, as
                    // for an empty file, reports 0 rather than dividing by it. The value returned
                    // is false once the reading is cancelled, which tells the reading to stop.
                    progress.setPermille(total > 0 ? static_cast<int>(done * 1000 / total) : 0);
                    return !progress.cancelled();
                });
            } catch (const TrivoloError& error) {
                job->error = error.message();
            } catch (const std::bad_alloc&) {
                job->error = tr("Not enough memory to read the log");
            }
        };
    }
    // This handler does use the window, unlike the reading closure. Its hold on the job keeps the
    // content alive until it has been put on view.
    m_reader->start(std::move(read), [this, job](const QString& source) { finishBackgroundRead(source, *job); });
    if (showProgress) {
        m_progress->setValue(0);
        m_progress->show();
        m_progressTimer->start();
    }
}

bool ResultsWindow::isReading() const
{
    return m_reader->isReading();
}

// Takes the source as the reader gives it back, not currentSource(), since the choice may have
// moved on in the meantime. On an error the m_shown fields are left alone, because showReadError
// judges by them whether the old rows may stay.
void ResultsWindow::finishBackgroundRead(const QString& source, ReadJob& job)
{
    if (job.error.isEmpty()) {
        // Set before showContent, which ends with contentShown: whoever listens may ask for a
        // report at once and must find the title and time of the new rows.
        m_shownSource = source;
        m_shownTitle = job.title;
        m_shownReadAt = QDateTime::currentDateTime();
        m_shownStale = false;
        showContent(std::move(job.content));
    } else {
        showReadError(job.error);
    }
}

// Puts a finished reading on view and carries the user's selection over to it. The order matters:
// the keys of the selected rows are taken from the old rows, then the rows are replaced, then the
// keys are looked up among the new ones.
void ResultsWindow::showContent(ResultsLogContent content)
{
    if (content.missing)
        m_statusText = tr("The results log does not exist yet: no quiz has been logged.");
    else
        m_statusText = unreadableLinesText(content.unreadableLines);
    m_statusLabel->setText(m_statusText);
    m_statusLabel->setVisible(!m_statusText.isEmpty());
    showOutbox();
    // The rows selected stay selected when they are read again, found by
    // their fields (a row of the server moves when an earlier quiz comes in
    // late); the sort is the model's own and stays.
    const auto keyOf = [this](int shownRow) {
        const ResultsRow& row = m_proxy->shownRow(shownRow);
        QStringList fields;
        for (int column = 0; column < ResultsRow::ColumnCount; ++column)
            fields << row.fieldText(column);
        return fields.join(QChar(0x1f));
    };
    // Rows here are counted in the proxy, the table's model, so the position includes sort and
    // filter.
    QSet<QString> selected;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        selected.insert(keyOf(index.row()));
    const QModelIndex current = m_table->currentIndex();
    const QString currentKey = current.isValid() ? keyOf(current.row()) : QString();
    m_model->setRows(std::move(content.rows));
    // Without a selection or a current cell the pass over all rows, which builds a key for each,
    // is spared.
    if (!selected.isEmpty() || !currentKey.isEmpty()) {
        QItemSelection selection;
        QModelIndex newCurrent;
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            const QString key = keyOf(row);
            if (selected.contains(key))
                selection.select(m_proxy->index(row, 0), m_proxy->index(row, ResultsRow::ColumnCount - 1));
            // The column is kept, so the keyboard cursor stays in its cell. An empty currentKey
            // matches no row, for a key always holds the separators.
            if (!newCurrent.isValid() && key == currentKey)
                newCurrent = m_proxy->index(row, current.column());
        }
        // NoUpdate moves the current cell without touching the selection; the selection is then
        // replaced as a whole. Rows no longer there simply drop out of it.
        if (newCurrent.isValid())
            m_table->selectionModel()->setCurrentIndex(newCurrent, QItemSelectionModel::NoUpdate);
        m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    // After the new rows are in, as the figures count what the proxy now shows.
    updateFigures();
    watch();
    emit contentShown();
}

// Looks into the outbox folder anew on every call, after good and failed readings alike, so the
// line follows what is still waiting. An empty line hides the label.
void ResultsWindow::showOutbox()
{
    // For the room's teacher: what waits (also in memory only), what was set
    // aside, and why.
    const Outbox outbox(Outbox::defaultFolder());
    const QString line = outboxStatusLine(outbox);
    m_serverLabel->setText(line);
    m_serverLabel->setToolTip(outboxStatusDetails(outbox, outbox.problem()));
    m_serverLabel->setVisible(!line.isEmpty());
}

void ResultsWindow::showReadError(const QString& message)
{
    // The rows read before from the same source stay on view, marked with
    // when they were read; the next change tries again. Rows of any other
    // source go.
    QString text = (fromServer() ? tr("The results server could not be read: %1.")
                                 : tr("The results log could not be read: %1."))
                       .arg(message);
    // A different source, or no reading at all yet, leaves nothing worth keeping. Otherwise the
    // rows stay; those of the server are flagged stale, and report() then prints the time they
    // were read.
    if (m_shownSource != currentSource() || !m_shownReadAt.isValid()) {
        clearRows();
    } else if (fromServer() && m_model->rowCount() > 0) {
        m_shownStale = true;
        //: %1 says why the server could not be read, %2 is the time of the reading shown
        text = tr("%1 The rows shown are those it gave at %2.")
                   .arg(text, m_locale.toString(m_shownReadAt, QLocale::ShortFormat));
    }
    m_statusLabel->setText(text);
    m_statusLabel->show();
    showOutbox();
    // Watching is set up again even after a failure, so that the log's next change starts a new
    // attempt.
    watch();
    emit contentShown();
}

// Works out the count, the figures and the histogram from the rows the filter lets through. Rows
// without a percentage are counted in the label but left out of the figures: 10 rows shown, 2 of
// them without one, give figures over 8.
void ResultsWindow::updateFigures()
{
    const int shown = m_proxy->rowCount();
    const int all = m_model->rowCount();
    m_countLabel->setText(rowCountText(shown, all));
    std::vector<int> percentages;
    percentages.reserve(static_cast<std::size_t>(shown));
    for (int row = 0; row < shown; ++row) {
        const int percent = m_proxy->shownRow(row).percent();
        if (percent != ResultsRow::kNoPercent)
            percentages.push_back(percent);
    }
    const ResultsFigures figures = resultsFigures(std::move(percentages));
    m_histogram->setFigures(figures);
    m_figuresLabel->setText(resultsFiguresLines(figures, m_locale).join(u'\n'));
}

// Rebuilds the watch from nothing after each reading. The folder is watched besides the file, so
// that a log which does not exist yet is noticed when it appears; a folder that is missing too is
// left out.
void ResultsWindow::watch()
{
    // A removed or replaced file drops out of the watcher: the folder's
    // events bring it back once it is there again.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    if (m_logFile.isEmpty())
        return;
    const QFileInfo info(m_logFile);
    if (info.exists())
        m_watcher->addPath(m_logFile);
    if (info.absoluteDir().exists())
        m_watcher->addPath(info.absolutePath());
}

void ResultsWindow::setNextExportFileName(std::optional<QString> fileName)
{
    ExportFileDialog::setNextFileName(std::move(fileName));
}

void ResultsWindow::exportResults()
{
    const QString fileName = ExportFileDialog::fileName(this, tr("Export Results"), QStringLiteral("results.csv"),
        ExportFileDialog::filter(ExportFileDialog::Kind::Csv));
    if (fileName.isEmpty())
        return;
    // Gathered only once the name is chosen, since the pointers lead into the model and a reading
    // that ends while the dialog is open would replace its rows. The order and the filter are
    // those of the table.
    std::vector<const ResultsRow*> rows;
    const int shown = m_proxy->rowCount();
    rows.reserve(static_cast<std::size_t>(shown));
    for (int row = 0; row < shown; ++row)
        rows.push_back(&m_proxy->shownRow(row));
    exportResultsCsv(fileName, rows);
}

// Goes to the same place as setNextExportFileName, so the name set last serves whichever dialog
// asks next.
void ResultsWindow::setNextPdfFileName(std::optional<QString> fileName)
{
    ExportFileDialog::setNextFileName(std::move(fileName));
}

// Read from the item's data, not its text, so a translated "Letter" makes no difference.
QPageSize ResultsWindow::pageSize() const
{
    return QPageSize(static_cast<QPageSize::PageSizeId>(m_paperBox->currentData().toInt()));
}

// Builds the report of the page on view. The rows are named by the title noted with their reading,
// not by the source now chosen, and the notes on age and filter are wrapped around it in turn.
ResultsReport ResultsWindow::report() const
{
    if (m_pages->currentWidget() == m_questionsView) {
        return ResultsReport(questionsReportHtml(
            m_questionsView->bankTitle(), m_questionsView->summaryText(), m_questionsView->shownQuestions(), m_locale));
    }
    std::vector<const ResultsRow*> rows;
    const int shown = m_proxy->rowCount();
    rows.reserve(static_cast<std::size_t>(shown));
    for (int row = 0; row < shown; ++row)
        rows.push_back(&m_proxy->shownRow(row));
    // The rows say where they come from (the server's, of which room and
    // bank, and when they were read if a later reading failed).
    QString source = m_shownTitle.isEmpty() ? currentTitle() : m_shownTitle;
    if (m_shownStale)
        //: %1 is the results server, %2 the time its rows were read
        source = tr("%1, as read at %2").arg(source, m_locale.toString(m_shownReadAt, QLocale::ShortFormat));
    // The two-argument arg fills both places in one pass, so a "%1" typed into the filter is
    // printed as it stands.
    if (!m_proxy->filterText().isEmpty())
        //: %1 is the results log, %2 the filter's text
        source = tr("%1, filtered by “%2”").arg(source, m_proxy->filterText());
    return ResultsReport(resultsReportHtml(source, rows, m_histogram->figures(), m_locale),
        ResultsReport::histogramImage(m_histogram->figures()));
}

void ResultsWindow::Print_ButtonClick()
{
    // The temporary report lives until the end of this statement, and so for as long as preview()
    // runs. The tab's text loses its access key mark: "&Results" becomes "Results".
    report().preview(this, pageSize(), m_pages->tabText(m_pages->currentIndex()).remove(u'&'));
}

// Finds the answers behind the current row and shows them. The log line holds no answers itself:
// they come from the answers file beside the log, narrowed first by name and then by the line's
// date and start.
void ResultsWindow::Review_ButtonClick()
{
    // The current cell counts here, not the selection, so one quiz is taken even when several rows
    // are selected.
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        Show_Information_Box(tr("Select the quiz to review in the table first."));
        return;
    }
    const ResultsRow& row = m_proxy->shownRow(current.row());
    const QString surname = row.fieldText(ResultsRow::Surname);
    const QString firstName = row.fieldText(ResultsRow::FirstName);
    const QString answers = answersFilePathBeside(m_logFile);
    QList<AnswerRecord> quiz;
    if (!answers.isEmpty() && QFileInfo::exists(answers)) {
        // Read under the shared lock, waiting for an append at most as long
        // as an append waits.
        // Matched by the line's own texts: the log may have been written
        // under other regional settings than this machine's.
        quiz = quizOfLogLine(candidateAnswerRecords(readFileShared(answers), surname, firstName),
            row.fieldText(ResultsRow::Date), row.fieldText(ResultsRow::Start), ResultDates(m_locale));
    }
    // A missing answers file and a quiz not found in it both end here, as the list is empty in
    // either case.
    if (quiz.isEmpty()) {
        Show_Information_Box(tr("No answers of %1 %2's quiz are recorded in %3.").arg(firstName, surname, answers));
        return;
    }
    // Made at the first review and filled anew for later ones; as a child of this window it is
    // destroyed along with it.
    if (!m_reviewWindow)
        m_reviewWindow = new ReviewWindow(this);
    m_reviewWindow->setWindowTitle(tr("Review: %1, %2").arg(surname, firstName));
    m_reviewWindow->setReview(reviewOfRecords(quiz, m_locale));
    m_reviewWindow->setCandidate(surname, firstName);
    m_reviewWindow->show();
    m_reviewWindow->raise();
}

void ResultsWindow::Pdf_ButtonClick()
{
    const QString fileName = ExportFileDialog::fileName(this, tr("Save PDF"),
        m_pages->currentWidget() == m_questionsView ? QStringLiteral("questions.pdf") : QStringLiteral("results.pdf"),
        ExportFileDialog::filter(ExportFileDialog::Kind::Pdf));
    if (fileName.isEmpty())
        return;
    // The report is built after the dialog has closed, from the rows on view at that moment. Its
    // page is chosen by the same test as the suggested file name above.
    report().savePdf(fileName, pageSize());
}

// Keeps one window at a time. The pointer turns null by itself when a closed window is deleted, so
// the next call makes a new one; a different owner also means a new one, as the parent is given at
// construction. serverUrl is used only when a window is made, while the log file is set, and read,
// on each call.
ResultsWindow* Show_Results_Window(QWidget* owner, const QString& logFile, const QString& serverUrl)
{
    static QPointer<ResultsWindow> window;
    if (!window || window->parentWidget() != owner) {
        delete window;
        window = new ResultsWindow(owner, serverUrl);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->setLogFile(logFile);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
