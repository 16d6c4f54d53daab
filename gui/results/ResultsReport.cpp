/*
 * Turns a report's HTML, with an optional histogram picture, into pages. Each way out comes down
 * to printTo: pdf runs it on a PDF writer in memory, savePdf writes those bytes to a file, and
 * preview hands it over as a callback. A fresh text document is built for each run, so the report
 * itself stays unchanged.
 */
#include "results/ResultsReport.h"

#include "quiz/PrintedReports.h"
#include "results/PrintPreviewLoader.h"
#include "results/ResultsHistogram.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"
#include "widgets/MessageBoxes.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <memory>

namespace {

// The page's own margins are left to the text document, which lays the
// report out with 2 cm all round and numbers the pages at the foot.
const QMarginsF kNoMargins(0, 0, 0, 0);

// The picture is added under the name kHistogramImage, so that a reference to it in the HTML is
// met from memory; a null picture adds nothing.
std::unique_ptr<QTextDocument> documentOf(const QString& html, const QImage& histogram)
{
    auto document = std::make_unique<QTextDocument>();
    if (!histogram.isNull())
        document->addResource(QTextDocument::ImageResource, QUrl(QString::fromUtf16(kHistogramImage)), histogram);
    QFont font = document->defaultFont();
    font.setPointSizeF(9);
    document->setDefaultFont(font);
    document->setHtml(html);
    return document;
}

} // namespace

ResultsReport::ResultsReport(QString html, QImage histogram)
    : m_html(std::move(html))
    , m_histogram(std::move(histogram))
{
}

void ResultsReport::printTo(QPagedPaintDevice& device) const
{
    // QTextDocument::print lays a copy out on the device's page, numbering
    // the pages.
    documentOf(m_html, m_histogram)->print(&device);
}

QByteArray ResultsReport::pdf(const QPageSize& pageSize) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer has a block of its own so that it is gone before the buffer is closed and the
        // bytes are returned.
        QPdfWriter writer(&buffer);
        //: The title a saved PDF report gives itself
        writer.setTitle(tr("Trivolo report"));
        writer.setCreator(QStringLiteral("Trivolo"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, kNoMargins, QPageLayout::Millimeter));
        printTo(writer);
    }
    buffer.close();
    return bytes;
}

void ResultsReport::savePdf(const QString& fileName, const QPageSize& pageSize) const
{
    try {
        // The PDF is complete in memory before the writing starts; the catch below only adds the
        // file's name to the reason.
        writeWholeFile(fileName, pdf(pageSize), StreamTargets::WriteInto);
    } catch (const TrivoloError& error) {
        throw TrivoloError(tr("Unable to write to %1 (%2)").arg(fileName, error.message()));
    }
}

void ResultsReport::preview(QWidget* parent, const QPageSize& pageSize, const QString& title) const
{
    PrintPreviewRequest request;
    request.parent = parent;
    request.pageSize = pageSize;
    request.documentName = title;
    request.windowTitle = tr("Print Preview: %1").arg(title);
    // The callback holds a pointer to this report, which must therefore outlive the preview.
    request.paintPages = [this](QPagedPaintDevice& device) { printTo(device); };
    QString whyNot;
    if (!showPrintPreview(request, whyNot))
        Show_Error_Box(whyNot);
}

QImage ResultsReport::histogramImage(const ResultsFigures& figures)
{
    // Never shown, only rendered. The colours are set for the very palette roles paintEvent reads,
    // and the font in pixels, so that the user's theme and screen do not reach the paper.
    ResultsHistogram histogram;
    QPalette palette = histogram.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(40, 90, 160));
    histogram.setPalette(palette);
    histogram.setAutoFillBackground(true);
    QFont font = histogram.font();
    font.setPixelSize(22);
    histogram.setFont(font);
    histogram.setFigures(figures);
    histogram.resize(600, 250);
    QImage image(histogram.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    histogram.render(&image);
    return image;
}

// Canada is tested by name because its measurement system is metric: fr_CA gives Letter, en_GB
// gives A4.
QPageSize ResultsReport::defaultPageSize(const QLocale& locale)
{
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem
        || locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}
