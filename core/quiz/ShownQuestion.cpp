/*
 * Draws the right answer's place first, since placeAnswers lays out the choices around it; the
 * question itself is left unchanged.
 */
#include "quiz/ShownQuestion.h"

#include "quiz/QuizQuestion.h"
#include "quiz/QuizRandom.h"
#include "quiz/QuizRules.h"

ShownQuestion shownQuestion(const QuizQuestion& question, QuizRandom& random)
{
    ShownQuestion shown;
    shown.text = question.text;
    shown.answers = question.answers;
    shown.rightPlace = random.below(static_cast<int>(shown.answers.size())) + 1;
    shown.choices = placeAnswers(shown.answers, shown.rightPlace);
    return shown;
}
