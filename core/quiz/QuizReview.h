#pragma once

#include "quiz/AskedQuestion.h"
#include "quiz/QuizCounters.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The review of a finished quiz as the candidate reads it: for every question
// asked, in order, its number, its text, the answer chosen, the right answer,
// the points earned of the points possible and the seconds taken; at the foot
// the score and the percentage, the percentage as the results log writes it.
// When the bank gave remarks on its questions or answers (a GIFT bank's
// feedback), a last column shows the remark on each question.
// Built from the quiz session's records when a quiz ends; the review window
// shows it and copies it as text.
struct QuizReviewRow {
    QString number;
    QString question;
    QString chosen;
    QString right;
    QString points;
    QString seconds;
    // The bank's remark on the answer chosen and on the question; empty when
    // it has none.
    QString feedback;

    QStringList cells() const { return { number, question, chosen, right, points, seconds }; }
};

struct QuizReview {
    QList<QuizReviewRow> rows;
    QString foot;
    // A row has a remark: the review shows the feedback column.
    bool hasFeedback = false;

    static QStringList columnTitles();
    // The titles of the columns shown: columnTitles(), then "Feedback" when a
    // row has a remark.
    QStringList titles() const;
    // The cells shown for row, one per title.
    QStringList cellsOf(const QuizReviewRow& row) const;

    // The titles, the rows and the foot, one line each, the cells of a row
    // separated by tabs (as a spreadsheet pastes them).
    QString asText() const;
    QString asText(const QList<int>& rowIndexes) const;
};

// The answer chosen reads "no answer" when none was checked, "time ran out"
// when the countdown ended with none checked; a choice checked when the time
// ran out is the answer chosen. Seconds have one decimal in the locale's form,
// as the results log writes them.
QuizReview reviewOf(const QList<AskedQuestion>& asked, const QuizCounters& counters, const QLocale& locale);
