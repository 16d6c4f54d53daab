/*
 * Works out the score percentage and the texts of the two boxes; scoreTexts() also stores the
 * percentage in the counters it is given, where the verdict and the results log later find it.
 */
#include "quiz/QuizCounters.h"

qint32 percentOf(qint32 score, qint32 maxScore)
{
    if (maxScore <= 0)
        return 0;
    // 64-bit product: weightings up to 255 over 999 questions stay exact.
    return static_cast<qint32>(static_cast<qint64>(score) * 100 / maxScore);
}

ScoreTexts scoreTexts(QuizCounters& state, bool rightAfterScoring)
{
    ScoreTexts texts;
    texts.progress = QStringLiteral(" %1  /  %2").arg(state.Questions_Asked).arg(state.Questions_To_Ask);
    // From the second question on an earlier answer has been scored, so there is a score to show.
    if (rightAfterScoring || state.Questions_Asked > 1) {
        state.Percent_Score = percentOf(state.Score, state.Max_Score);
        texts.score = QStringLiteral(" %1  (%2 %)").arg(state.Score).arg(state.Percent_Score);
    } else {
        texts.score = QStringLiteral(" ");
    }
    return texts;
}
