#include "quiz/QuizRules.h"

#include "quiz/QuizRandom.h"

#include <QCoreApplication>
#include <algorithm>

QStringList placeAnswers(const QStringList& answers, int correctNum)
{
    QStringList choices;
    qsizetype nextWrong = 1;
    // With answers A, B, C and correctNum 2 the choices become B, A, C: nextWrong starts past the
    // right answer and moves only when a wrong one is placed.
    for (qsizetype k = 1; k <= answers.size(); ++k)
        choices.append(k == correctNum ? answers.at(0) : answers.value(nextWrong++));
    return choices;
}

int drawQuestion(std::vector<QuestionInfo>& table, int questionCount, QuizRandom& random)
{
    // Drawing among the unasked ones is the same as drawing again until an
    // unasked one comes up, but ends even when none is left.
    std::vector<int> unasked;
    // The table can hold more records than the bank has questions, so the draw must not run over
    // its whole size.
    const int count = std::min(questionCount, static_cast<int>(table.size()));
    for (int i = 0; i < count; ++i) {
        if (!table[static_cast<std::size_t>(i)].Asked)
            unasked.push_back(i);
    }
    if (unasked.empty())
        return -1;
    const int index = unasked[static_cast<std::size_t>(random.below(static_cast<int>(unasked.size())))];
    table[static_cast<std::size_t>(index)].Asked = 1;
    return index;
}

QStringList introductionLines(int questionsToAsk, int questionCount, const QString& nextCaption)
{
    return {
        QStringLiteral(" "),
        //: The first of three lines; the next one goes on "out of a set of ... questions."
        QCoreApplication::translate(
            "QuizRules", "You will now be asked %n questions at random", nullptr, questionsToAsk),
        QCoreApplication::translate("QuizRules", "out of a set of %n questions. ", nullptr, questionCount),
        //: %1 is the caption of the button, "Go to the First Question"
        QCoreApplication::translate("QuizRules", "Please press the \"%1\" button to start the Quiz.  Good Luck !")
            .arg(nextCaption),
    };
}

int verdictBandOf(int percentScore)
{
    // Only an exact 100 is perfect; the other bands are "or more".
    if (percentScore == 100)
        return 0;
    // The floors fall from band to band, so the first one reached is the best: 80 misses 85 and
    // gets band 2.
    for (int band = 1; band < kVerdictBands - 1; ++band) {
        if (percentScore >= kVerdictBandFloors[band])
            return band;
    }
    return kVerdictBands - 1;
}

Verdict verdictFor(int percentScore)
{
    // The rows stand in band order and must change together with kVerdictBandFloors; the texts are
    // only marked for translation here and translated at each call.
    static const char* const verdicts[kVerdictBands][2] = {
        { QT_TRANSLATE_NOOP("QuizRules", "The Quiz is now over - and you got a perfect score !"),
            QT_TRANSLATE_NOOP("QuizRules", "Keep up the superb work !") },
        { QT_TRANSLATE_NOOP("QuizRules", "The Quiz is now over - and you scored extremely well !"),
            QT_TRANSLATE_NOOP("QuizRules", "Keep up the excellent work !") },
        { QT_TRANSLATE_NOOP("QuizRules", "The Quiz is now over - and you scored very well !"),
            QT_TRANSLATE_NOOP("QuizRules", "Keep up the great work !") },
        { QT_TRANSLATE_NOOP("QuizRules", "The Quiz is now over - and you scored well !"),
            QT_TRANSLATE_NOOP("QuizRules", "Keep up the good work !") },
        { QT_TRANSLATE_NOOP("QuizRules", "The Quiz is now over - and you didn't score very well !"),
            QT_TRANSLATE_NOOP("QuizRules", "More work is needed !") },
        { QT_TRANSLATE_NOOP("QuizRules", "The Quiz is now over - and you scored badly !"),
            QT_TRANSLATE_NOOP("QuizRules", "A lot more work is needed !") },
    };
    const auto& verdict = verdicts[verdictBandOf(percentScore)];
    return { QCoreApplication::translate("QuizRules", verdict[0]),
        QCoreApplication::translate("QuizRules", verdict[1]) };
}
