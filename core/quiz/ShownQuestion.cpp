/*
 * Turns a bank's question line and answer line at one index into display text and ordered choices.
 */
#include "quiz/ShownQuestion.h"

#include "quiz/QuestionBank.h"
#include "quiz/QuizRandom.h"
#include "quiz/QuizRules.h"

ShownQuestion shownQuestion(const QuestionBank& bank, int index, QuizRandom& random)
{
    ShownQuestion shown;
    shown.text = questionTextOf(bank.questionLines.value(index));
    shown.answers = splitAnswers(answersOf(bank.answerLines.value(index)));
    // Drawn first, since placeAnswers takes it; the 1 added makes places count from 1.
    shown.rightPlace = random.below(static_cast<int>(shown.answers.size())) + 1;
    shown.choices = placeAnswers(shown.answers, shown.rightPlace);
    return shown;
}
