#pragma once

#include "lines/QuestionPicture.h"

#include <QString>
#include <QStringList>
#include <optional>

// One question of a loaded bank, read once from its question line and its
// answer line when the bank is loaded: everything the quiz shows of it and
// needs to ask it. The quiz session and Try Question show it as it stands;
// nothing reads the bank's lines again to ask it.
struct QuizQuestion {
    // The question as shown: its line without the leading prefix.
    QString text;
    // The answers offered, in file order (the right one first), at most five.
    QStringList answers;
    // The bank's remark on the question, shown once it has been answered;
    // empty when the bank gives none.
    QString feedback;
    // A remark for each answer in the order of its answer line (the right
    // answer first), shown once that answer has been chosen; none for a bank
    // that gives no feedback at all, as a plain bank never does.
    std::optional<QStringList> answerFeedback;
    // The picture an "I::" line gives it; none where it has none.
    std::optional<QuestionPicture> picture;
    // The time limit and the weighting the bank itself gives it (its own line
    // or the bank-wide one); none where the settings' default applies. The
    // converter writes these.
    std::optional<quint8> ownTime;
    std::optional<quint8> ownWeighting;
};
