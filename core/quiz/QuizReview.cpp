#include "quiz/QuizReview.h"

#include "results/ResultsLogLine.h"

#include <QCoreApplication>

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
    //: The column of the question's number in the quiz
    return { QCoreApplication::translate("QuizReview", "No."), QCoreApplication::translate("QuizReview", "Question"),
        QCoreApplication::translate("QuizReview", "Your answer"),
        QCoreApplication::translate("QuizReview", "Right answer"), QCoreApplication::translate("QuizReview", "Points"),
        QCoreApplication::translate("QuizReview", "Seconds") };
}

QStringList QuizReview::titles() const
{
    QStringList titles = columnTitles();
    if (hasFeedback)
        titles.append(QCoreApplication::translate("QuizReview", "Feedback"));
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
            //: Added after a question's text; %1 is the file name of its picture
            row.question
                += QCoreApplication::translate("QuizReview", " [picture: %1]").arg(oneLine(question.pictureFile));
        if (question.answered())
            row.chosen = oneLine(placeText(question, question.chosenPlace));
        else
            row.chosen = question.timedOut ? QCoreApplication::translate("QuizReview", "time ran out")
                                           : QCoreApplication::translate("QuizReview", "no answer");
        row.right = oneLine(placeText(question, question.rightPlace));
        //: Points earned of the points the question could give
        row.points = QCoreApplication::translate("QuizReview", "%1 of %2")
                         .arg(question.pointsEarned)
                         .arg(question.pointsPossible);
        row.seconds = logSecondsTaken(question.milliseconds, locale);
        row.feedback = oneLine(question.feedback);
        review.hasFeedback = review.hasFeedback || !row.feedback.isEmpty();
        review.rows.append(row);
    }
    review.foot = QCoreApplication::translate("QuizReview", "Score: %1 of %n points, %2%", nullptr, counters.Max_Score)
                      .arg(counters.Score)
                      .arg(counters.Percent_Score);
    return review;
}
