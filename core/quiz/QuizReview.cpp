#include "quiz/QuizReview.h"

#include "results/ResultsLogLine.h"

namespace {

// A cell holds one line: a tab or a line break inside an answer would break
// the copied text's columns and rows.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}

QString placeText(const AskedQuestion& question, int place)
{
    if (place < 1 || place > question.choices.size())
        return {};
    return question.choices.at(place - 1);
}

} // namespace

QStringList QuizReview::columnTitles()
{
    return { QStringLiteral("No."), QStringLiteral("Question"), QStringLiteral("Your answer"),
        QStringLiteral("Right answer"), QStringLiteral("Points"), QStringLiteral("Seconds") };
}

QStringList QuizReview::titles() const
{
    QStringList titles = columnTitles();
    if (hasFeedback)
        titles.append(QStringLiteral("Feedback"));
    return titles;
}

QStringList QuizReview::cellsOf(const QuizReviewRow& row) const
{
    QStringList cells = row.cells();
    if (hasFeedback)
        cells.append(row.feedback);
    return cells;
}

QString QuizReview::asText() const
{
    QList<int> all;
    for (int i = 0; i < rows.size(); ++i)
        all.append(i);
    return asText(all);
}

QString QuizReview::asText(const QList<int>& rowIndexes) const
{
    QStringList lines { titles().join(u'\t') };
    for (int index : rowIndexes) {
        if (index >= 0 && index < rows.size())
            lines.append(cellsOf(rows.at(index)).join(u'\t'));
    }
    lines.append(foot);
    return lines.join(u'\n') + u'\n';
}

QuizReview reviewOf(const QList<AskedQuestion>& asked, const QuizCounters& counters, const QLocale& locale)
{
    QuizReview review;
    int number = 0;
    for (const AskedQuestion& question : asked) {
        ++number;
        // A question drawn but never scored (the quiz was left) is not part of it.
        if (!question.scored)
            continue;
        QuizReviewRow row;
        row.number = QString::number(number);
        row.question = oneLine(question.questionText);
        // The picture is named after the text, as the candidate saw it beside it.
        if (!question.pictureFile.isEmpty())
            row.question += QStringLiteral(" [picture: %1]").arg(oneLine(question.pictureFile));
        if (question.answered())
            row.chosen = oneLine(placeText(question, question.chosenPlace));
        else
            row.chosen = question.timedOut ? QStringLiteral("time ran out") : QStringLiteral("no answer");
        row.right = oneLine(placeText(question, question.rightPlace));
        row.points = QStringLiteral("%1 of %2").arg(question.pointsEarned).arg(question.pointsPossible);
        row.seconds = logSecondsTaken(question.milliseconds, locale);
        row.feedback = oneLine(question.feedback);
        review.hasFeedback = review.hasFeedback || !row.feedback.isEmpty();
        review.rows.append(row);
    }
    review.foot = QStringLiteral("Score: %1 of %2 points, %3%")
                      .arg(counters.Score)
                      .arg(counters.Max_Score)
                      .arg(counters.Percent_Score);
    return review;
}
