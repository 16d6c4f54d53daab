/*
 * Spells and reads the prefixes and separators of bank lines. bankLineKind decides what a line is,
 * and the functions that strip a prefix rely on it, except answersAsWritten, which takes the
 * prefix for granted. An answer line goes through normaliseAnswerLine first, which closes its last
 * answer, and then through answersAsRead, which counts on that closing separator. The length
 * functions measure the same lines as the builders make them.
 */
#include "lines/BankLine.h"

#include "util/ShortText.h"
#include "util/TextUtils.h"

#include <QCoreApplication>

BankLineKind bankLineKind(const QString& line)
{
    // Letters compared as ASCII only: the prefixes are plain letters, and no
    // other letter's case folding may turn a comment into a question.
    if (line.size() < kPrefixLength || line.at(1) != u':' || line.at(2) != u':')
        return BankLineKind::Ignored;
    switch (line.at(0).unicode()) {
    case u'Q':
    case u'q':
        return BankLineKind::Question;
    case u'A':
    case u'a':
        return BankLineKind::Answer;
    case u'T':
    case u't':
        return BankLineKind::Time;
    case u'S':
    case u's':
        return BankLineKind::Weighting;
    case u'I':
    case u'i':
        return BankLineKind::Picture;
    default:
        return BankLineKind::Ignored;
    }
}

QString linePrefix(BankLineKind kind)
{
    switch (kind) {
    case BankLineKind::Question:
        return QStringLiteral("Q::");
    case BankLineKind::Answer:
        return QStringLiteral("A::");
    case BankLineKind::Time:
        return QStringLiteral("T::");
    case BankLineKind::Weighting:
        return QStringLiteral("S::");
    case BankLineKind::Picture:
        return QStringLiteral("I::");
    case BankLineKind::Ignored:
        break;
    }
    // An ignored line has no prefix, so makeLine gives its text back unchanged.
    return {};
}

QString answerSeparator()
{
    return QStringLiteral("::");
}

QString lineRest(const QString& line)
{
    return bankLineKind(line) == BankLineKind::Ignored ? line : line.mid(kPrefixLength);
}

QString makeLine(BankLineKind kind, const QString& rest)
{
    return linePrefix(kind) + rest;
}

QString remadeLine(const QString& was, BankLineKind kind, const QString& rest)
{
    // "q::old" with the rest "new" becomes "q::new"; a line shorter than three characters takes
    // the usual prefix.
    return (was.size() >= kPrefixLength ? was.left(kPrefixLength) : linePrefix(kind)) + rest;
}

QString questionLine(const QString& text)
{
    return makeLine(BankLineKind::Question, text);
}

QString questionTextOf(const QString& questionLine)
{
    // Only a question prefix is taken off, where lineRest takes off any: "T::5" comes back whole.
    return bankLineKind(questionLine) == BankLineKind::Question ? questionLine.mid(kPrefixLength) : questionLine;
}

QString answerLine(const QStringList& answers)
{
    return makeLine(BankLineKind::Answer, answers.join(answerSeparator()));
}

QString answersOf(const QString& answerLine)
{
    return bankLineKind(answerLine) == BankLineKind::Answer ? answerLine.mid(kPrefixLength) : answerLine;
}

QString normaliseAnswerLine(const QString& line)
{
    const QString separator = answerSeparator();
    // "A::a::::b" gains a separator and becomes "A::a::b::"; a line already closed, "A::a::b::",
    // comes out as it was. The cut comes before the doubled separators are joined, so they count
    // towards the 255 characters. A bare "A::" stays "A::" and holds no answers.
    return Replace_All(toShortText(line + separator), separator + separator, separator);
}

QStringList splitAnswers(const QString& answers)
{
    QStringList result;
    const QString separator = answerSeparator();
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = answers.indexOf(separator, from);
        if (at < 0)
            break;
        // "a::b::c" gives "a" and "b"; the search for a third separator fails and "c" is left
        // behind.
        result.append(answers.mid(from, at - from));
        from = at + separator.size();
    }
    // Tested first because resize would pad a shorter list with empty answers. The right answer
    // stands first in the line, so cutting the end keeps it.
    if (result.size() > kMaxAnswers)
        result.resize(kMaxAnswers);
    return result;
}

QStringList answersAsRead(const QString& normalisedLine)
{
    QStringList answers = answersOf(normalisedLine).split(answerSeparator());
    // The last piece is either the empty text after the closing separator or an answer the cut
    // left open. split gives at least one piece, so there is one to remove even for a line without
    // answers.
    answers.removeLast();
    return answers;
}

QStringList answersAsWritten(const QString& answerLine)
{
    QStringList answers = answerLine.mid(kPrefixLength).split(answerSeparator());
    // "A::a::b::" splits into "a", "b" and an empty piece, which goes; the empty piece inside
    // "A::a::::b" stays.
    if (answers.last().isEmpty())
        answers.removeLast();
    return answers;
}

QString misplacedPrefix(const QString& line)
{
    for (const BankLineKind kind : { BankLineKind::Question, BankLineKind::Answer }) {
        if (line.contains(linePrefix(kind)))
            return linePrefix(kind);
    }
    return {};
}

bool lineFits(qsizetype length)
{
    return length <= kShortTextLimit;
}

qsizetype questionLineLength(const QString& text)
{
    return questionLine(text).size();
}

qsizetype answerLineLengthAsRead(const QStringList& answers)
{
    // The answers "a" and "b" make "A::a::b", 7 characters, and count as 9 with the closing
    // separator.
    return answerLine(answers).size() + answerSeparator().size();
}

// No questions is tested first, since 0 and 0 would pass as equal. Only the counts are compared,
// not the order in which the lines stand.
QString pairingProblem(qsizetype questionLines, qsizetype answerLines)
{
    // Translated where the quiz has always said it.
    if (questionLines == 0)
        return QCoreApplication::translate("QuestionBank", "Error : No Questions were found !");
    if (questionLines != answerLines)
        return QCoreApplication::translate("QuestionBank",
            "Error : The Number of Questions (%1) is different to the number of sets of Answers (%2) !!")
            .arg(questionLines)
            .arg(answerLines);
    return {};
}
