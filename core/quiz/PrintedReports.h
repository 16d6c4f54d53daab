#pragma once

#include "quiz/QuizReview.h"
#include "quiz/ResultsFigures.h"
#include "results/QuestionStatistics.h"
#include "results/ResultsRow.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

// What the results window and the review window print or save as PDF, as
// HTML for the printing window to lay out on the page: a title, a line
// saying what it is of, the figures, then a table whose header repeats on
// every page. Every text from a file is escaped. The histogram is an image
// the printing window draws; the HTML names it kHistogramImage.

inline constexpr char16_t kHistogramImage[] = u"trivolo://histogram.png";

// The figures of the results window, one line each: the number of quizzes,
// the mean and median, the share at or above each verdict band.
QStringList resultsFiguresLines(const ResultsFigures& figures, const QLocale& locale);

// The results table as shown (its rows in their order), with its figures and
// the histogram; source names the log.
QString resultsReportHtml(const QString& source, const std::vector<const ResultsRow*>& rows,
    const ResultsFigures& figures, const QLocale& locale);

// The questions view of a bank as shown; a question most of the room got
// wrong is shaded and bold, with its note.
QString questionsReportHtml(const QString& bankTitle, const QString& summary,
    const std::vector<const QuestionFigures*>& questions, const QLocale& locale);

// One candidate's review of a quiz.
QString reviewReportHtml(const QString& surname, const QString& firstName, const QuizReview& review);
