#pragma once

#include "lines/QuestionPicture.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A multiple-choice question as the readers and writers of the three bank
// formats (Trivolo's own, GIFT and Aiken) hand it on: the converter, the bank
// checker and the bank loader all go through it.

// A time limit or weighting as the file writes it; it is converted as a
// "T::"/"S::" line is, so a bad one gets that line's message.
struct BankValueText {
    QString text;
    // The line it stands on, from 1.
    int line = 0;
};

struct BankQuestion {
    // The line on which the question starts, from 1.
    int line = 0;
    // GIFT's "::title::"; written again to GIFT, not shown by the quiz.
    QString title;
    QString text;
    // The right answer first, then the others in their order in the file.
    QStringList answers;
    // One per answer, in the same order; empty where the file gives none.
    QStringList feedback;
    // Feedback on the question as a whole.
    QString generalFeedback;
    std::optional<BankValueText> time;
    std::optional<BankValueText> weighting;
    // The question's picture: an "I::" line, or the first image of a GIFT
    // text; its line is the line that names it.
    std::optional<QuestionPicture> picture;
};

// Something a reader or writer has to say about a line of the file.
struct BankIssue {
    enum class Kind {
        // A question left out because the quiz cannot ask it as written; the
        // text is the reason.
        Skipped,
        // The bank can be used, but perhaps not as its writer meant.
        Warning,
        // The bank cannot be used (Start Quiz refuses it).
        Error,
    };
    // From 1; 0 for the file as a whole.
    int line = 0;
    Kind kind = Kind::Warning;
    QString text;
};

// What a reader makes of a file.
struct BankReading {
    std::vector<BankQuestion> questions;
    std::vector<BankIssue> issues;
};

// What a writer makes of questions: the lines of the file and the questions it
// had to leave out.
struct BankWriting {
    QStringList lines;
    // The indices of the questions written, in order.
    std::vector<std::size_t> written;
    std::vector<BankIssue> issues;
};
