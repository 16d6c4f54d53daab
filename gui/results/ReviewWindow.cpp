/*
 * Shows a quiz review as a read-only table with a foot line, and passes the same review on as
 * clipboard text, a print preview or a PDF. setReview keeps a copy in m_review and fills the table
 * from it. Copied text and reports are built from that copy, not from the cells, so a change to
 * the cells alone would not reach them. setCandidate only stores the names, so it has to be called
 * before the report is printed or saved.
 */
#include "results/ReviewWindow.h"

#include "quiz/PrintedReports.h"
#include "results/ResultsReport.h"
#include "services/TApplication.h"
#include "widgets/ExportFileDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

ReviewWindow::ReviewWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Review_Window"));
    setWindowTitle(tr("Review Last Quiz"));
    setSizeGripEnabled(true);
    setAttribute(Qt::WA_KeyboardFocusChange);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("Review_Table"));
    m_table->setAccessibleName(tr("Questions asked"));
    m_table->setColumnCount(static_cast<int>(QuizReview::columnTitles().size()));
    m_table->setHorizontalHeaderLabels(QuizReview::columnTitles());
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab moves on to the next control instead of from cell to cell, so the keyboard can leave the
    // table.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(true);
    // This call sets the mode of every column, so it comes before the one that stretches column 1;
    // the other way round the stretch would be lost.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // The question takes the width the window has to spare, and the rows
    // grow and shrink with the wrapped texts as the window is resized.
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->installEventFilter(this);

    m_foot = new QLabel(this);
    m_foot->setObjectName(QStringLiteral("Review_Foot"));
    m_foot->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* buttons = new QDialogButtonBox(this);
    m_copyAll = buttons->addButton(tr("Copy &All"), QDialogButtonBox::ActionRole);
    m_copyAll->setObjectName(QStringLiteral("Review_Copy_Button"));
    QPushButton* print = buttons->addButton(tr("&Print…"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("Review_Print_Button"));
    print->setAutoDefault(false);
    QPushButton* pdf = buttons->addButton(tr("Save P&DF…"), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("Review_Pdf_Button"));
    pdf->setAutoDefault(false);
    connectHandler(print, &QPushButton::clicked, this, &ReviewWindow::printReview);
    connectHandler(pdf, &QPushButton::clicked, this, &ReviewWindow::savePdf);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("Review_Close_Button"));
    // Enter in the table closes the window, as in a message box.
    m_copyAll->setAutoDefault(false);
    close->setDefault(true);
    // m_review is read at the click, so this copies the review then on view, whatever rows are
    // selected.
    connect(m_copyAll, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(m_review.asText()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_foot);
    layout->addWidget(buttons);
    resize(760, 420);
}

void ReviewWindow::setReview(const QuizReview& review)
{
    m_review = review;
    // Old cells go first, since a row of the new review with fewer cells would otherwise keep
    // earlier text in the rest.
    m_table->clearContents();
    // The feedback column comes and goes with the bank's remarks.
    m_table->setColumnCount(static_cast<int>(review.titles().size()));
    // Labels reach only columns that exist, so the count is set before them.
    m_table->setHorizontalHeaderLabels(review.titles());
    m_table->setRowCount(static_cast<int>(review.rows.size()));
    for (int row = 0; row < review.rows.size(); ++row) {
        const QStringList cells = review.cellsOf(review.rows.at(row));
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            // Numbers, points and seconds line up on the right.
            if (column == 0 || column == 4 || column == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item from here and deletes it when the contents are cleared or
            // the rows go.
            m_table->setItem(row, column, item);
        }
    }
    m_table->resizeColumnsToContents();
    // Long questions and answers wrap instead of widening the table past the
    // window.
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_table->setColumnWidth(column, std::min(m_table->columnWidth(column), 280));
    // Wrapped text sets the height of a row, so this waits until the widths are final.
    m_table->resizeRowsToContents();
    // Making the cell current also selects its row, so Ctrl+C straight afterwards copies the first
    // question alone.
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(0, 1);
    m_foot->setText(review.foot);
    m_foot->setAccessibleName(review.foot);
}

void ReviewWindow::setCandidate(const QString& surname, const QString& firstName)
{
    m_surname = surname;
    m_firstName = firstName;
}

QString ReviewWindow::reportHtml() const
{
    return reviewReportHtml(m_surname, m_firstName, m_review);
}

void ReviewWindow::printReview()
{
    ResultsReport(reportHtml()).preview(this, ResultsReport::defaultPageSize(QLocale::system()), windowTitle());
}

void ReviewWindow::setNextPdfFileName(std::optional<QString> fileName)
{
    ExportFileDialog::setNextFileName(std::move(fileName));
}

void ReviewWindow::savePdf()
{
    const QString fileName = ExportFileDialog::fileName(
        this, tr("Save PDF"), QStringLiteral("review.pdf"), ExportFileDialog::filter(ExportFileDialog::Kind::Pdf));
    // An empty name means the choice was cancelled, and nothing is written.
    if (fileName.isEmpty())
        return;
    ResultsReport(reportHtml()).savePdf(fileName, ResultsReport::defaultPageSize(QLocale::system()));
}

void ReviewWindow::clearReview()
{
    // An empty review takes the same path, so m_review is emptied along with the table; the
    // candidate's names stay.
    setReview({});
}

QString ReviewWindow::selectedText() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection need not list rows from top to bottom: picking row 4 and then row 0 still
    // copies 0 before 4.
    std::sort(rows.begin(), rows.end());
    return rows.isEmpty() ? m_review.asText() : m_review.asText(rows);
}

bool ReviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectedText());
        // The table must not see this key as well, as its own copy would replace the text with
        // that of the current cell.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
