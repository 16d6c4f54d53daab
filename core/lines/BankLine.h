#pragma once

#include <QString>
#include <QStringList>

// The grammar of a Trivolo bank's lines: each line's kind, told by its
// prefix, and for each kind of line the text that makes it and the reading
// that gives that text back. The loader, the three bank formats, the editor's
// document, the bank checker and the editor's counters all read and write
// bank lines through here, so a prefix or a separator is spelt nowhere else.

// The kinds of bank line, told by the first three characters in either case;
// the prefix must stand at the very start of the line.
enum class BankLineKind { Question, Answer, Time, Weighting, Picture, Ignored };

// Every prefix is this long: a letter and the separator.
inline constexpr qsizetype kPrefixLength = 3;

// At most this many answers are offered; the right one is always among them.
inline constexpr int kMaxAnswers = 5;

BankLineKind bankLineKind(const QString& line);

// The prefix that makes a line of kind ("Q::", "A::", "T::", "S::", "I::");
// empty for an ignored line.
QString linePrefix(BankLineKind kind);

// The separator between the answers of an answer line, and between a
// picture's file and its alternative text.
QString answerSeparator();

// The text after a line's prefix (the value of a time or weighting line, a
// picture's text); the line as it stands when it has no prefix.
QString lineRest(const QString& line);

// A line of kind holding rest after its prefix, as lineRest reads it back.
QString makeLine(BankLineKind kind, const QString& rest);

// A line that replaces was with rest, keeping the prefix as was writes it
// ("q::" stays lower case); the usual prefix of kind where was has none.
QString remadeLine(const QString& was, BankLineKind kind, const QString& rest);

// A question line, and the question as shown: the line without its leading
// prefix ("Q::" or "q::"). The rest is shown as written, a "Q::" inside it
// included.
QString questionLine(const QString& text);
QString questionTextOf(const QString& questionLine);

// An answer line holding answers, the right one first, each but the last
// followed by a separator.
QString answerLine(const QStringList& answers);
// The answers of an answer line without its leading prefix, separators kept.
QString answersOf(const QString& answerLine);

// An answer line with one separator added at its end and every run of four
// colons brought down to two, so it ends with "::" and holds no empty answers.
// The loader stores answer lines so.
QString normaliseAnswerLine(const QString& line);

// The answers, in file order: each text that a "::" ends; a last piece with no
// separator after it is dropped, and only the first five are kept.
QStringList splitAnswers(const QString& answers);

// Every answer of a normalised answer line, the sixth and later too: each
// text a separator ends (a last piece without one, left by the 255 cut, is
// dropped, as the quiz drops it).
QStringList answersAsRead(const QString& normalisedLine);

// The answers of an answer line as its author wrote them, the line not cut:
// the pieces between the separators, an empty one left where the author
// wrote one, and one empty piece after a closing separator dropped.
QStringList answersAsWritten(const QString& answerLine);

// The prefix of a question or answer line that a line which is not one holds
// further in ("Note Q::x"); empty when it holds none.
QString misplacedPrefix(const QString& line);

// The line-length rule: the quiz reads the first 255 characters of a line
// (kShortTextLimit), and cuts an answer line after adding its closing
// separator.
bool lineFits(qsizetype length);
qsizetype questionLineLength(const QString& text);
qsizetype answerLineLengthAsRead(const QStringList& answers);

// Why questions and answer lines that do not pair up cannot be used, as the
// error box says it; empty when they pair. A bank without questions cannot be
// used either.
QString pairingProblem(qsizetype questionLines, qsizetype answerLines);
