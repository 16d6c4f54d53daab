#pragma once

#include "bank/BankQuestion.h"

#include <QStringList>

// The GIFT format of the learning platforms, its multiple-choice subset:
//
//     // Trivolo: T::30 S::2
//     ::Capitals::What is the capital of France? {
//         =Paris#Right.
//         ~Berlin#That is Germany's.
//         ####Paris has been the capital since 987.
//     }
//
// The comment line "// Trivolo: T::n S::n" right above a question carries its
// time limit and weighting, which GIFT has no field for; the platforms ignore
// comments.

// The questions of a GIFT file's lines, following the platforms' importer:
// questions are separated by blank lines; "//" comment lines and "$CATEGORY:"
// lines are no questions (a question right under a "$CATEGORY:" line, with
// no blank line between, is dropped as the platforms drop it, but skipped
// with its reason here); the escapes \~ \= \# \{ \} \: \\ \n are resolved
// before anything is split; an optional "::title::" and "[html]", "[plain]",
// "[markdown]" or "[moodle]" text format; one answer block "{...}" with
// "=right" and "~wrong" answers, "#feedback" after an answer, "####general
// feedback" and "%n%" weights; a block that does not end the text leaves
// "_____" in its place; text over several lines is joined with blanks. HTML
// and Markdown become the text a browser shows (see RichText.h); an answer
// takes the question's format unless it names its own, and so does each
// feedback. {T}, {TRUE}, {F} and {FALSE} give the two answers "True" and
// "False".
//
// A question with exactly one fully right answer (weight 100) and two to five
// answers is kept, its right answer first and the others in their order;
// answers with partial credit count as wrong. Everything else (essays,
// numerical, matching and short-answer questions, descriptions, several or no
// right answers, more than five answers) is skipped with its reason. A kept
// question with no text is warned about.
BankReading readGiftBank(const QStringList& lines);

// The lines of a GIFT file holding questions, as the platforms' exporter
// writes them: the title when there is one, the text, then "{", one line per
// answer ("=" for the right one, "~" for the others, "#" and its feedback),
// the general feedback, "}" and a blank line; "~ = # { } :" and "\" are
// escaped. A text that would read back as markup or a comment is marked
// "[plain]". A question with fewer than two answers is skipped: GIFT would
// read it as another kind of question.
BankWriting writeGiftBank(const std::vector<BankQuestion>& questions);
