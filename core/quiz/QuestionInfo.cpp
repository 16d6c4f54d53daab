/*
 * Builds the starting table by copying one prepared record, 1000 times or more; a default of 300
 * is stored as 44.
 */
#include "quiz/QuestionInfo.h"

#include <algorithm>

std::vector<QuestionInfo> initialQuestionInfo(int questionCount, int defaultTimeAllowed, int defaultWeighting)
{
    QuestionInfo record;
    record.Time_Allowed = static_cast<quint8>(defaultTimeAllowed & 0xFF);
    record.Weighting = static_cast<quint8>(defaultWeighting & 0xFF);
    return std::vector<QuestionInfo>(static_cast<std::size_t>(std::max(questionCount, kQuestionInfoRecords)), record);
}
