/*
 * Defines the one program-wide table of question feedback, empty at start.
 */
#include "quiz/QuestionFeedback.h"

std::vector<QuestionFeedback> QuestionFeedbackTable;
