#pragma once

#include "quiz/ResultsFigures.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// A report of the results window or the review window (see PrintedReports)
// laid out on pages through Qt's print support: shown in a print preview,
// from which it goes to a printer, or saved as a PDF file. A4 or Letter, with
// margins of 2 cm and the page numbers at the foot.
class ResultsReport {
    Q_DECLARE_TR_FUNCTIONS(ResultsReport)

public:
    explicit ResultsReport(QString html, QImage histogram = {});
    const QString& html() const { return m_html; }

    // Lays the report out on device's pages.
    void printTo(QPagedPaintDevice& device) const;

    // The report as a PDF of that page size.
    QByteArray pdf(const QPageSize& pageSize) const;
    // Saves it through writeWholeFile: an existing file is replaced whole or
    // not at all. Throws TrivoloError "Unable to write to <name> (<reason>)".
    void savePdf(const QString& fileName, const QPageSize& pageSize) const;

    // The print preview, modal, starting with pageSize; its Print button
    // offers the printers. It comes from the print module, opened at the
    // first preview; one that cannot be opened is told in an error box.
    void preview(QWidget* parent, const QPageSize& pageSize, const QString& title) const;

    // The histogram of the figures drawn for paper: dark on white.
    static QImage histogramImage(const ResultsFigures& figures);

    // Letter where the locale's paper is (the United States and Canada), A4
    // elsewhere.
    static QPageSize defaultPageSize(const QLocale& locale);

private:
    QString m_html;
    QImage m_histogram;
};
