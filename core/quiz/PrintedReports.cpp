/*
 * Builds the HTML of three reports, each by gathering column titles and rows of cell texts, laying
 * them out with table and wrapping the result with page. Titles, subtitles and cells are handed
 * over as raw text and escaped once, inside page and table. A body goes into the page as it
 * stands, so text a report puts straight into its body has to be escaped there first. The figures
 * lines are plain text for the same reason, and resultsReportHtml escapes them as it joins them.
 */
#include "quiz/PrintedReports.h"

#include "results/ResultsTableModel.h"

#include <QCoreApplication>

namespace {

// One decimal with the locale's own decimal mark: 66.666 reads "66.7 %" in English and "66,7 %" in
// German.
QString percentText(const QLocale& locale, double value)
{
    return locale.toString(value, 'f', 1) + QStringLiteral(" %");
}

// Replaces the characters HTML gives a meaning to (<, >, & and the double quote). Applying it
// twice would print the entities themselves, "&amp;amp;" for "&", so each text passes through it
// once.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString page(const QString& title, const QString& subtitle, const QString& body)
{
    // Only the heading goes through arg; the style sheet and the body are joined on with +, so a
    // "%1" inside a question or a name is not taken for a place marker. The two-argument arg fills
    // both places in one pass, which likewise keeps a "%2" in the title as text.
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><style>"
                          "h1 { font-size: 16pt; margin-bottom: 2pt; }"
                          "p.sub { color: #333333; margin-top: 0; }"
                          "table.grid { border-collapse: collapse; }"
                          "table.grid th { background-color: #dddddd; text-align: left; }"
                          "table.grid td, table.grid th { padding: 2pt 4pt; }"
                          "td.n { text-align: right; }"
                          "tr.out td { background-color: #ffd6d6; font-weight: bold; }"
                          "</style></head><body>")
        + QStringLiteral("<h1>%1</h1><p class=\"sub\">%2</p>").arg(escaped(title), escaped(subtitle)) + body
        + QStringLiteral("</body></html>");
}

// A table whose header repeats on every page; numeric columns flush right.
// widths: each column's share of the page in percent, or none.
QString table(const QStringList& titles, const std::vector<QStringList>& rows, const std::vector<bool>& numeric,
    const std::vector<bool>& standsOut = {}, const std::vector<int>& widths = {})
{
    // The thead element is what lets the header repeat on a new page, so the titles must stay
    // inside it and the rows in tbody.
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" width=\"100%\"><thead><tr>");
    for (qsizetype c = 0; c < titles.size(); ++c) {
        const auto at = static_cast<std::size_t>(c);
        // A column beyond the end of widths gets no width of its own and is left to the layout. In
        // "%1%" the second percent sign is literal: 27 gives width="27%".
        html += at < widths.size() ? QStringLiteral("<th width=\"%1%\">").arg(widths[at]) : QStringLiteral("<th>");
        html += escaped(titles.at(c)) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr></thead><tbody>");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // standsOut runs parallel to rows; when it is shorter or left out, the remaining rows are
        // plain.
        const bool out = r < standsOut.size() && standsOut[r];
        html += out ? QStringLiteral("<tr class=\"out\">") : QStringLiteral("<tr>");
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            // numeric may be shorter than the row too: a column past its end is set flush left.
            const bool right = static_cast<std::size_t>(c) < numeric.size() && numeric[static_cast<std::size_t>(c)];
            html += (right ? QStringLiteral("<td class=\"n\">") : QStringLiteral("<td>")) + escaped(rows[r].at(c))
                + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table>");
}

} // namespace

QStringList resultsFiguresLines(const ResultsFigures& figures, const QLocale& locale)
{
    // Without quizzes there is no mean, median or share to state, so this one line replaces them
    // all.
    if (figures.count == 0)
        return { QCoreApplication::translate("PrintedReports", "No quizzes to count.") };
    QStringList lines;
    //: The number of quizzes the figures are of
    lines.append(QCoreApplication::translate("PrintedReports", "Quizzes: %1").arg(figures.count));
    lines.append(QCoreApplication::translate("PrintedReports", "Mean: %1    Median: %2")
                     .arg(percentText(locale, figures.mean), percentText(locale, figures.median)));
    // The last band gets no line, and the first is labelled "100 %" here instead of by its entry
    // in kVerdictBandFloors.
    for (int band = 0; band < kVerdictBands - 1; ++band) {
        //: A band of scores: the quizzes scoring at least this percentage
        const QString floor = band == 0
            ? QStringLiteral("100 %")
            : QCoreApplication::translate("PrintedReports", "%1 % or more").arg(kVerdictBandFloors[band]);
        //: A band of scores and the share of the quizzes in it, e.g. "85 % or more: 40.0 %"
        lines.append(QCoreApplication::translate("PrintedReports", "%1: %2")
                         .arg(floor, percentText(locale, 100.0 * figures.shareAtOrAbove(band))));
    }
    return lines;
}

QString resultsReportHtml(const QString& source, const std::vector<const ResultsRow*>& rows,
    const ResultsFigures& figures, const QLocale& locale)
{
    QStringList titles;
    for (int column = 0; column < ResultsRow::ColumnCount; ++column)
        titles.append(ResultsTableModel::columnTitle(column));
    // Cells are gathered over the same column numbers as the titles above, which keeps each text
    // under its heading; a change to one loop must be made to the other.
    std::vector<QStringList> cells;
    cells.reserve(rows.size());
    for (const ResultsRow* row : rows) {
        QStringList line;
        for (int column = 0; column < ResultsRow::ColumnCount; ++column)
            line.append(row->fieldText(column));
        cells.push_back(line);
    }
    QString figuresHtml;
    // Each line is escaped before its <br> is added, so the break stays markup while the text
    // cannot become any.
    for (const QString& line : resultsFiguresLines(figures, locale))
        figuresHtml += escaped(line) + QStringLiteral("<br>");
    // An outer table without the grid class sets the figures on the left and the histogram on the
    // right. The image source must stay exactly kHistogramImage, the name by which the picture is
    // found.
    const QString body = QStringLiteral("<table width=\"100%\"><tr><td valign=\"top\">%1</td>"
                                        "<td align=\"right\"><img src=\"%2\" width=\"300\"></td></tr></table><br>")
                             .arg(figuresHtml, QString::fromUtf16(kHistogramImage))
        + table(titles, cells, { false, false, false, false, false, true, true });
    //: The title of the printed results report
    return page(QCoreApplication::translate("PrintedReports", "Results"), source, body);
}

QString questionsReportHtml(const QString& bankTitle, const QString& summary,
    const std::vector<const QuestionFigures*>& questions, const QLocale& locale)
{
    QStringList titles;
    for (int column = 0; column < QuestionColumnCount; ++column)
        titles.append(questionColumnTitle(column));
    std::vector<QStringList> cells;
    std::vector<bool> standsOut;
    for (const QuestionFigures* figures : questions) {
        QStringList line;
        for (int column = 0; column < QuestionColumnCount; ++column)
            line.append(questionCellText(*figures, column, locale));
        cells.push_back(line);
        // Pushed in the same turn as the row's cells, so the flag at an index belongs to the row
        // at that index.
        standsOut.push_back(figures->mostGotItWrong());
    }
    // Both lists go by column number: the flags mark the columns set flush right, and the eight
    // widths add up to 100. A new or moved column needs its entry in each.
    const QString body = QStringLiteral("<p>%1</p>").arg(escaped(summary))
        + table(titles, cells, { true, false, true, true, true, true, false, false }, standsOut,
            { 4, 27, 7, 8, 14, 9, 16, 15 });
    //: The title of the printed report on the questions of a bank
    return page(QCoreApplication::translate("PrintedReports", "Questions"),
        QCoreApplication::translate("PrintedReports", "Bank: %1").arg(bankTitle), body);
}

QString reviewReportHtml(const QString& surname, const QString& firstName, const QuizReview& review)
{
    std::vector<QStringList> cells;
    for (const QuizReviewRow& row : review.rows)
        cells.push_back(review.cellsOf(row));
    // The empty braces stand for standsOut, so no row is shaded; they are needed to reach the
    // widths that follow.
    const QString body
        = table(review.titles(), cells, { true, false, false, false, true, true }, {}, { 4, 36, 18, 18, 8, 8 })
        + QStringLiteral("<p><b>%1</b></p>").arg(escaped(review.foot));
    //: The title of the printed review of one candidate's quiz
    const QString title = QCoreApplication::translate("PrintedReports", "Review of the quiz");
    //: %1 is the surname, %2 the first name
    const QString candidate = QCoreApplication::translate("PrintedReports", "%1, %2").arg(surname, firstName);
    return page(title, candidate, body);
}
