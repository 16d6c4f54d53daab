/*
 * Reads recorded quiz answers from a file or a results server and shows one bank's figures per
 * question in a table to sort, filter and export. Setting a source calls reload, which starts a
 * read through the background reader; finishRead takes over the answers, refills the bank box and
 * calls showBank, which hands the bank's statistics to the model. The table sees the model through
 * a proxy, so its rows must be mapped to the source before the model is asked. m_shownSource
 * records where the answers on view came from, which lets reload clear them when the source
 * changes.
 */
#include "results/QuestionsView.h"

#include "results/QuestionStatisticsModel.h"
#include "server/ResultsServer.h"
#include "server/ServerAddress.h"
#include "server/ServerResults.h"
#include "services/TApplication.h"
#include "util/BackgroundReader.h"
#include "util/TrivoloError.h"
#include "widgets/ExportFileDialog.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <new>
#include <utility>

// Carries one read's outcome from the reading function to finishRead. A non-empty error means the
// table is not used.
struct QuestionsView::ReadJob {
    AnswersTable table;
    QString error;
};

namespace {

// The questions as shown: sorted by their values, filtered by their text, a
// question most of the room got wrong shaded and bold (its note says so too,
// for those who do not see the shade).
class QuestionsProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole) {
            // Rows that do not stand out keep the base class's answer for these roles. For the
            // others text colour is set along with the background, so the text stays readable on
            // the light shade under a dark theme.
            if (!QSortFilterProxyModel::data(index, QuestionStatisticsModel::StandsOutRole).toBool())
                return QSortFilterProxyModel::data(index, role);
            if (role == Qt::BackgroundRole)
                return QColor(255, 214, 214);
            if (role == Qt::ForegroundRole)
                return QColor(Qt::black);
            QFont font;
            font.setBold(true);
            return font;
        }
        return QSortFilterProxyModel::data(index, role);
    }
};

// A bank file "a.txt" with hash "0123456789ab" gives "a.txt (01234567)". finishRead also uses this
// title to find the chosen bank again after a read.
QString bankTitleOf(const AnswerBank& bank)
{
    const QString hash = bank.hash.left(8);
    return hash.isEmpty() ? bank.file : QStringLiteral("%1 (%2)").arg(bank.file, hash);
}

} // namespace

QuestionsView::QuestionsView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Questions_View"));
    m_model = new QuestionStatisticsModel(this);
    m_proxy = new QuestionsProxy(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(QuestionStatisticsModel::SortRole);
    m_proxy->setFilterKeyColumn(QuestionTextColumn);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);

    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("Questions_Status_Label"));
    m_statusLabel->setWordWrap(true);
    m_statusLabel->hide();
    auto* bankLabel = new QLabel(tr("&Bank:"), this);
    m_bankBox = new QComboBox(this);
    m_bankBox->setObjectName(QStringLiteral("Questions_Bank_Box"));
    m_bankBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bankLabel->setBuddy(m_bankBox);
    auto* filterLabel = new QLabel(tr("F&ilter:"), this);
    m_filterEdit = new QLineEdit(this);
    m_filterEdit->setObjectName(QStringLiteral("Questions_Filter_Edit"));
    m_filterEdit->setPlaceholderText(tr("Question text"));
    m_filterEdit->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filterEdit);
    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setObjectName(QStringLiteral("Questions_Summary_Label"));
    m_summaryLabel->setWordWrap(true);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Questions_Table"));
    m_table->setAccessibleName(tr("Questions of the bank"));
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(QuestionNumberColumn, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionResizeMode(QuestionTextColumn, QHeaderView::Interactive);

    m_exportButton = new QPushButton(tr("E&xport Questions…"), this);
    m_exportButton->setObjectName(QStringLiteral("Questions_Export_Button"));

    auto* bankRow = new QHBoxLayout;
    bankRow->addWidget(bankLabel);
    bankRow->addWidget(m_bankBox, 1);
    bankRow->addWidget(filterLabel);
    bankRow->addWidget(m_filterEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_statusLabel);
    layout->addLayout(bankRow);
    layout->addWidget(m_summaryLabel);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    // The reader gets functions instead of values, so it sees the source as it is at the time of
    // asking. It is made after the widgets because reload works on them.
    m_reader
        = new BackgroundReader([this] { return currentSource(); }, [this] { runGuarded([this] { reload(); }); }, this);
    // Changes of the current bank arrive here, from the user or from setBank. Code that refills
    // the box blocks its signals and calls showBank itself.
    connect(m_bankBox, &QComboBox::currentIndexChanged, this, [this] { showBank(); });
    connect(m_filterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Blanks around the text do not count, so a filter of blanks alone shows every question.
        // The summary is written again because it counts the rows the proxy lets through.
        m_proxy->setFilterFixedString(text.trimmed());
        m_summaryLabel->setText(summaryText());
    });
    connectHandler(m_exportButton, &QPushButton::clicked, this, &QuestionsView::exportQuestions);
}

void QuestionsView::leaveReading(QDeadlineTimer deadline)
{
    m_reader->leave(deadline);
}

bool QuestionsView::isReading() const
{
    return m_reader->isReading();
}

void QuestionsView::setAnswersFile(const QString& fileName)
{
    m_file = fileName;
    m_serverUrl.clear();
    m_reader->forgetFileRead();
    reload();
    // The polled path is worked out by a function, so it follows later changes without polling
    // being started again. It is empty while the answers come from a server or the view is hidden.
    m_reader->startPolling([this] { return fromServer() || !isVisible() ? QString() : m_file; });
}

void QuestionsView::setServerSource(const QString& url, const QString& machine, const QString& bank)
{
    // m_file keeps its value here; currentSource and reload test fromServer first.
    m_serverUrl = url;
    m_machine = machine;
    m_serverBank = bank;
    reload();
}

QString QuestionsView::currentSource() const
{
    // The separator keeps the parts apart: machine "a" with bank "bc" differs from machine "ab"
    // with bank "c". The leading word keeps a file from matching a server.
    if (fromServer())
        return QStringList { QStringLiteral("server"), m_serverUrl, m_machine, m_serverBank }.join(QChar(0x1f));
    return QStringLiteral("file") + QChar(0x1f) + m_file;
}

void QuestionsView::clearQuestions()
{
    // No question of one source ever shows under another's name.
    m_answers = AnswersTable();
    m_shownSource.clear();
    // Clearing the box would otherwise emit currentIndexChanged and run showBank, which is called
    // once below. By then the answers are empty and bank() is -1, so the table and the summary
    // empty too.
    const QSignalBlocker block(m_bankBox);
    m_bankBox->clear();
    showBank();
}

void QuestionsView::reload()
{
    // Answers of another source go at once, without waiting for the new read. Reading the same
    // source again leaves them on view until finishRead replaces them.
    if (m_shownSource != currentSource() && m_bankBox->count() > 0)
        clearQuestions();
    // A true result ends the call with no read started, though the clearing above has already
    // happened.
    if (m_reader->readAfterThis())
        return;
    if (fromServer()) {
        readServer();
        return;
    }
    if (m_file.isEmpty()) {
        // With no file set there is nothing to read, so an empty table marked missing goes
        // straight to finishRead, which writes the status and emits contentShown as after a real
        // read.
        ReadJob none;
        none.table.missing = true;
        finishRead(currentSource(), none);
        return;
    }
    m_reader->noteFileRead(m_file);
    // Both functions below share ownership of the job, so it outlives this call. The file name is
    // copied so that the reading function never touches m_file, which may change meanwhile.
    auto job = std::make_shared<ReadJob>();
    const QString fileName = m_file;
    const auto read = [job, fileName](BackgroundReader::Progress&) {
        try {
            job->table = readAnswersFile(fileName);
        } catch (const TrivoloError& error) {
            job->error = error.message();
        } catch (const std::bad_alloc&) {
            job->error = tr("Not enough memory to read the answers file");
        }
    };
    m_reader->start(read, [this, job](const QString& source) { finishRead(source, *job); });
}

void QuestionsView::readServer()
{
    auto job = std::make_shared<ReadJob>();
    const QString url = m_serverUrl;
    const QString machine = m_machine;
    const QString bank = m_serverBank;
    // The connection is made, used and closed on the reading thread.
    const auto read = [job, url, machine, bank](BackgroundReader::Progress&) {
        // The address is parsed inside the try, so a TrivoloError about it is reported in the same
        // way as one from the connection.
        try {
            ResultsServer server(parseServerAddress(url));
            job->table = serverAnswersTable(server, machine, bank);
        } catch (const TrivoloError& error) {
            job->error = error.message();
        } catch (const std::bad_alloc&) {
            job->error = tr("Not enough memory to read the answers");
        }
    };
    m_reader->start(read, [this, job](const QString& source) { finishRead(source, *job); });
}

// The job is taken by non-const reference because its table is moved out. Both ways out of the
// method emit contentShown, so a listener hears of failed reads as well.
void QuestionsView::finishRead(const QString& source, ReadJob& job)
{
    if (!job.error.isEmpty()) {
        // What was read before from the same source stays on view; the next
        // change tries again.
        if (m_shownSource != source)
            clearQuestions();
        m_statusLabel->setText(fromServer() ? tr("The results server could not be read: %1.").arg(job.error)
                                            : tr("The answers file could not be read: %1.").arg(job.error));
        m_statusLabel->show();
        emit contentShown();
        return;
    }
    // The title has to be taken before the box is cleared. It is kept instead of the index because
    // a bank's position may differ in the new answers.
    const QString chosen = m_bankBox->currentIndex() >= 0 ? m_bankBox->currentText() : QString();
    // The questions selected stay selected when the bank stays on view.
    QSet<int> selected;
    // Selected rows are remembered by question number, since sorting and new figures can move a
    // question to another row. This must happen before showBank replaces the model's statistics.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        selected.insert(m_model->question(m_proxy->mapToSource(index).row()).number);
    const QModelIndex current = m_table->currentIndex();
    // Zero stands for no current question; the restoring step below tests for a number above zero.
    const int currentNumber = current.isValid() ? m_model->question(m_proxy->mapToSource(current).row()).number : 0;
    const int currentColumn = current.column();
    m_answers = std::move(job.table);
    m_shownSource = source;
    QString status;
    // The server has no file to be missing, and no record it cannot read.
    if (m_file.isEmpty() && !fromServer())
        status = tr("No results log is set in File > Settings, so no answers are recorded.");
    else if (m_answers.missing)
        status = tr("The answers file %1 does not exist yet: no quiz has been recorded.").arg(m_file);
    else if (!m_answers.unreadableRecords().empty())
        status = tr(
            "%n record(s) of %1 could not be read.", nullptr, static_cast<int>(m_answers.unreadableRecords().size()))
                     .arg(m_file);
    m_statusLabel->setText(status);
    m_statusLabel->setVisible(!status.isEmpty());

    // The bank chosen stays chosen; else the one with the most quizzes.
    const QSignalBlocker block(m_bankBox);
    // Signals are blocked from here on because adding the first item to an empty box makes it
    // current, which would run showBank before the choice is settled.
    m_bankBox->clear();
    int best = -1;
    int bestQuizzes = -1;
    for (std::size_t i = 0; i < m_answers.banks().size(); ++i) {
        const AnswerBank& bank = m_answers.banks()[i];
        m_bankBox->addItem(bankTitleOf(bank));
        // The strict comparison keeps the earlier bank on a tie: with 3, 5 and 5 quizzes, index 1
        // wins. Starting from -1 lets a bank with no finished quizzes be chosen, and without banks
        // best stays -1.
        if (bank.quizzes > bestQuizzes) {
            best = static_cast<int>(i);
            bestQuizzes = bank.quizzes;
        }
    }
    const int kept = chosen.isEmpty() ? -1 : m_bankBox->findText(chosen);
    m_bankBox->setCurrentIndex(kept >= 0 ? kept : best);
    showBank();
    // Question numbers are matched only when the same bank is shown again, as the same number in
    // another bank would be another question.
    if (kept >= 0 && (!selected.isEmpty() || currentNumber > 0)) {
        QItemSelection selection;
        // Only rows the filter lets through are visited, so a selected question that is now hidden
        // or gone drops out of the selection.
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            const QModelIndex first = m_proxy->index(row, 0);
            const int number = m_model->question(m_proxy->mapToSource(first).row()).number;
            if (selected.contains(number))
                selection.select(first, m_proxy->index(row, QuestionColumnCount - 1));
            if (number == currentNumber)
                m_table->selectionModel()->setCurrentIndex(
                    m_proxy->index(row, currentColumn), QItemSelectionModel::NoUpdate);
        }
        // The current cell was set with NoUpdate, which leaves the selection alone; the gathered
        // rows then replace it in one step.
        m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    emit contentShown();
}

void QuestionsView::setBank(int bank)
{
    // The work is done by the box's signal, which runs showBank. Setting the index already current
    // emits nothing and so recomputes nothing.
    m_bankBox->setCurrentIndex(bank);
}

int QuestionsView::bank() const
{
    // The box is filled in the order of m_answers.banks(), so its index is also the bank's index
    // there; -1 means no bank.
    return m_bankBox->currentIndex();
}

QString QuestionsView::bankTitle() const
{
    return m_bankBox->currentText();
}

const BankQuestionStatistics& QuestionsView::statistics() const
{
    // These figures cover the whole bank, including questions the filter hides.
    return m_model->statistics();
}

void QuestionsView::showBank()
{
    // The model must be filled first: the column widths and the summary are both taken from what
    // it then holds.
    m_model->setStatistics(questionStatistics(m_answers, bank()));
    m_table->resizeColumnsToContents();
    // Long questions would push the figures out of sight: a width of 500 is cut to 320, while 200
    // stays 200.
    m_table->setColumnWidth(QuestionTextColumn, std::min(m_table->columnWidth(QuestionTextColumn), 320));
    m_summaryLabel->setText(summaryText());
}

QString QuestionsView::summaryText() const
{
    const BankQuestionStatistics& statistics = m_model->statistics();
    if (bank() < 0)
        return tr("No questions to count.");
    // Hard questions are counted over the whole bank, so this number does not change as the filter
    // is typed.
    int hard = 0;
    for (const QuestionFigures& figures : statistics.questions)
        hard += figures.mostGotItWrong() ? 1 : 0;
    const int questions = static_cast<int>(statistics.questions.size());
    const QString quizzesPart = tr("%n finished quiz(zes)", nullptr, statistics.quizzes);
    const QString questionsPart = tr("%n question(s)", nullptr, questions);
    QStringList sentences;
    // A row count that differs from the bank's means the filter hides something: 40 questions with
    // 12 let through add "(12 shown)".
    if (m_proxy->rowCount() != questions)
        //: %1 is the finished quizzes, %2 the questions counted, %n the questions the filter shows
        sentences.append(tr("%1, %2 (%n shown).", nullptr, m_proxy->rowCount()).arg(quizzesPart, questionsPart));
    else
        //: %1 is the finished quizzes, %2 the questions counted: "4 finished quizzes, 3 questions."
        sentences.append(tr("%1, %2.").arg(quizzesPart, questionsPart));
    if (statistics.unfinishedQuizzes > 0)
        //: Quizzes of the bank left unfinished
        sentences.append(tr("%n left unfinished, not counted.", nullptr, statistics.unfinishedQuizzes));
    sentences.append(tr("%n question(s) most of the room got wrong (is/are) marked.", nullptr, hard));
    return sentences.join(u' ');
}

// Returns the questions in the order on screen, without those filtered out. The pointers refer to
// figures the model holds, so use them before the next read or change of bank.
std::vector<const QuestionFigures*> QuestionsView::shownQuestions() const
{
    std::vector<const QuestionFigures*> questions;
    const int shown = m_proxy->rowCount();
    questions.reserve(static_cast<std::size_t>(shown));
    for (int row = 0; row < shown; ++row)
        questions.push_back(&m_model->question(m_proxy->mapToSource(m_proxy->index(row, 0)).row()));
    return questions;
}

void QuestionsView::setNextExportFileName(std::optional<QString> fileName)
{
    // The name is handed to a static function of the dialog class, so it is not tied to one view.
    ExportFileDialog::setNextFileName(std::move(fileName));
}

void QuestionsView::exportQuestions()
{
    const QString fileName = ExportFileDialog::fileName(this, tr("Export Questions"), QStringLiteral("questions.csv"),
        ExportFileDialog::filter(ExportFileDialog::Kind::Csv));
    // An empty name ends the export before anything is written.
    if (fileName.isEmpty())
        return;
    // The export follows the table's current filter and sort order, not the whole bank.
    exportQuestionStatisticsCsv(fileName, shownQuestions());
}
