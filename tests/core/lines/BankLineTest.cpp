/*
 * Checks the functions that build, classify, split and measure single lines of a question bank,
 * and the sorting of a whole list of them. A line starts with a letter and two colons, and that
 * prefix alone decides its kind. Answer lines are normally passed through normaliseAnswerLine
 * before they are split, because splitting counts an answer when a separator closes it. The last
 * test sends a mixed list through sortBankLines and follows each value to the question it belongs
 * to.
 */
#include "lines/BankLine.h"

#include "lines/QuestionPicture.h"
#include "lines/SortedBankLines.h"
#include "util/ShortText.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Each kind of line: what its maker writes, the kind the reader tells from
// it, and the reader giving the value back.
TEST(BankLineTest, EachKindOfLineReadsBackWhatMadeIt)
{
    // The 4 is the number of the line in the bank. It is not written into the text, so
    // pictureOfLine has to be given it again for the two pictures to compare equal.
    const QuestionPicture picture { QStringLiteral("maps/europe.png"), QStringLiteral("A map"), 4 };
    const struct {
        const char* name;
        QString line;
        BankLineKind kind;
        QString expectedLine;
        // Gets the finished line and tells whether the matching reader recovers the original
        // value. Nothing is trimmed on the way: the weighting " 2" keeps its blank.
        std::function<bool(const QString&)> readsBack;
    } cases[] = {
        { "question", questionLine(QStringLiteral("Which planet?")), BankLineKind::Question,
            QStringLiteral("Q::Which planet?"),
            [](const QString& line) { return questionTextOf(line) == QStringLiteral("Which planet?"); } },
        { "answers", answerLine({ QStringLiteral("Mercury"), QStringLiteral("Venus") }), BankLineKind::Answer,
            QStringLiteral("A::Mercury::Venus"),
            [](const QString& line) {
                // answerLine writes no closing separator. Without the normalising step Venus would
                // be left unclosed and splitAnswers would drop it.
                return splitAnswers(answersOf(normaliseAnswerLine(line)))
                    == QStringList { QStringLiteral("Mercury"), QStringLiteral("Venus") };
            } },
        { "time", makeLine(BankLineKind::Time, QStringLiteral("20")), BankLineKind::Time, QStringLiteral("T::20"),
            [](const QString& line) { return lineRest(line) == QStringLiteral("20"); } },
        { "weighting", makeLine(BankLineKind::Weighting, QStringLiteral(" 2")), BankLineKind::Weighting,
            QStringLiteral("S:: 2"), [](const QString& line) { return lineRest(line) == QStringLiteral(" 2"); } },
        { "picture with its text", pictureLine(picture), BankLineKind::Picture,
            QStringLiteral("I::maps/europe.png::A map"),
            [picture](const QString& line) { return pictureOfLine(line, 4) == picture; } },
        { "picture alone", pictureLine({ QStringLiteral("a.png"), {}, 1 }), BankLineKind::Picture,
            QStringLiteral("I::a.png"),
            [](const QString& line) {
                return pictureOfLine(line, 1) == QuestionPicture { QStringLiteral("a.png"), {}, 1 };
            } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.line, row.expectedLine);
        EXPECT_EQ(bankLineKind(row.line), row.kind);
        EXPECT_TRUE(row.readsBack(row.line));
    }
}

TEST(BankLineTest, TheKindIsToldByThePrefixAtTheStartInEitherCase)
{
    // Both colons are needed and must directly follow the first character: "Q::" is a question
    // with no text, while "Q:" and a line with a leading blank are ignored.
    const struct {
        const char* line;
        BankLineKind kind;
    } cases[] = {
        { "q::lower", BankLineKind::Question },
        { "a::1", BankLineKind::Answer },
        { "t::5", BankLineKind::Time },
        { "s::5", BankLineKind::Weighting },
        { "i::x.png", BankLineKind::Picture },
        { "Q::", BankLineKind::Question },
        { " Q::blank first", BankLineKind::Ignored },
        { "Note Q::inside", BankLineKind::Ignored },
        { "Q:", BankLineKind::Ignored },
        { "X::other", BankLineKind::Ignored },
        // Only ASCII letters fold: the long s is no weighting line.
        { "\xC5\xBF::5", BankLineKind::Ignored },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        // The long s is two bytes of UTF-8, which have to be decoded into one character before the
        // prefix is compared.
        EXPECT_EQ(bankLineKind(QString::fromUtf8(row.line)), row.kind);
    }
}

TEST(BankLineTest, AnswerLinesSplitIntoAtMostFiveAnswers)
{
    // An answer counts once a separator follows it, so "kept::dropped" yields one answer and text
    // with no separator yields none. The search takes the first two colons it meets: in "x:::y::"
    // the third colon stays with the next answer, giving ":y".
    const struct {
        QString answers;
        QStringList expected;
    } cases[] = {
        { "Mercury::Venus::Mars::Jupiter::", { "Mercury", "Venus", "Mars", "Jupiter" } },
        { "Only::", { "Only" } },
        { "", {} },
        { "no separator", {} },
        { "kept::dropped", { "kept" } },
        { "1::2::3::4::5::6::7::", { "1", "2", "3", "4", "5" } },
        { "x:::y::", { "x", ":y" } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answers.toStdString());
        EXPECT_EQ(splitAnswers(row.answers), row.expected);
    }
}

// The text may contain its own prefix, so the three leading characters are taken off and nothing
// else. Removing each "A::" from "A::USA::Canada::" would leave "USCanada::", one answer where
// there were two.
TEST(BankLineTest, OnlyTheLeadingPrefixIsRemoved)
{
    EXPECT_EQ(questionTextOf("Q::What does Q:: mean?"), "What does Q:: mean?");
    EXPECT_EQ(questionTextOf("q::lower case?"), "lower case?");
    EXPECT_EQ(questionTextOf("Q::"), "");
    // An answer ending in a capital A keeps it and stays apart from the next.
    EXPECT_EQ(splitAnswers(answersOf("A::USA::Canada::")), QStringList({ "USA", "Canada" }));
    EXPECT_EQ(splitAnswers(answersOf("a::yes::no::")), QStringList({ "yes", "no" }));
}

// The three readings of an answer line: as the quiz offers it, every answer
// the loader reads, and the answers as the author wrote them.
TEST(BankLineTest, AnAnswerLineIsReadAsTheQuizTheConverterAndTheEditorNeedIt)
{
    // The four colons enclose an empty answer. Normalising collapses them, so the first two
    // readings lose it: the quiz stops at five answers and the loader's reading gives six.
    // Splitting the line as written keeps the empty one and gives seven.
    const QString line = QStringLiteral("A::1::::2::3::4::5::6");
    EXPECT_EQ(splitAnswers(answersOf(normaliseAnswerLine(line))), QStringList({ "1", "2", "3", "4", "5" }));
    EXPECT_EQ(answersAsRead(normaliseAnswerLine(line)), QStringList({ "1", "2", "3", "4", "5", "6" }));
    EXPECT_EQ(answersAsWritten(line), QStringList({ "1", "", "2", "3", "4", "5", "6" }));
    // The closing separator ends the last answer and does not add an empty one after it.
    EXPECT_EQ(answersAsWritten(QStringLiteral("A::yes::no::")), QStringList({ "yes", "no" }));
    // A new line keeps the prefix its old line wrote.
    EXPECT_EQ(remadeLine(QStringLiteral("a::old"), BankLineKind::Answer, QStringLiteral("new")), "a::new");
    EXPECT_EQ(remadeLine(QString(), BankLineKind::Answer, QStringLiteral("new")), "A::new");
    // The question prefix is reported although an answer prefix stands before it in the line.
    EXPECT_EQ(misplacedPrefix(QStringLiteral("Note A::x Q::y")), "Q::");
    EXPECT_EQ(misplacedPrefix(QStringLiteral("Note T::5")), "");
}

// The quiz reads 255 characters of a line, and an answer line's closing
// separator counts: at 253 characters of answers it still fits.
TEST(BankLineTest, TheLineLengthRuleAtItsEdges)
{
    const qsizetype limit = kShortTextLimit;
    EXPECT_TRUE(lineFits(limit));
    EXPECT_FALSE(lineFits(limit + 1));
    // The length includes the three characters of the prefix, so the longest question text is
    // three short of the limit.
    EXPECT_EQ(questionLineLength(QString(limit - 3, u'q')), limit);
    EXPECT_TRUE(lineFits(questionLineLength(QString(limit - 3, u'q'))));
    EXPECT_FALSE(lineFits(questionLineLength(QString(limit - 2, u'q'))));

    // With a limit of 255 the second answer gets 148 characters: 3 for the prefix, 100, 2 for the
    // separator between, 148 and 2 for the closing one make exactly 255.
    const QStringList fits { QString(100, u'a'), QString(limit - 3 - 2 - 2 - 100, u'b') };
    const QStringList cut { QString(100, u'a'), QString(limit - 3 - 2 - 2 - 100 + 1, u'b') };
    EXPECT_EQ(answerLineLengthAsRead(fits), limit);
    EXPECT_TRUE(lineFits(answerLineLengthAsRead(fits)));
    EXPECT_FALSE(lineFits(answerLineLengthAsRead(cut)));
    // What the rule predicts is what the loader reads.
    EXPECT_EQ(answersAsRead(normaliseAnswerLine(answerLine(fits))), fits);
    // One character more makes 256, so the cut takes the last colon. The second answer is then no
    // longer closed and is lost whole, not shortened.
    EXPECT_EQ(answersAsRead(normaliseAnswerLine(answerLine(cut))), QStringList { cut.first() });
}

TEST(BankLineTest, TheValuesAndPicturesOfABankGoToTheQuestionAboveThem)
{
    // T::9 and the first picture stand above any question. The time is then kept twice, as the
    // bank's time and as the first question's own. Letters keep the case they were written in, and
    // answer lines come out with their closing separator.
    const SortedBankLines sorted = sortBankLines({ QStringLiteral("T::9"), QStringLiteral("I::all.png"),
        QStringLiteral("Q::one"), QStringLiteral("S::300"), QStringLiteral("A::1"), QStringLiteral("Q::two"),
        QStringLiteral("t::4"), QStringLiteral("i::own.png::Own"), QStringLiteral("a::2::") });
    EXPECT_EQ(sorted.questionLines, QStringList({ "Q::one", "Q::two" }));
    EXPECT_EQ(sorted.answerLines, QStringList({ "A::1::", "a::2::" }));
    EXPECT_EQ(sorted.ownTime, (std::vector<std::optional<quint8>> { 9, 4 }));
    // Weightings are stored as a byte, so 300 becomes 44. The second question has no weighting
    // line and stays unset, and does not inherit the 44.
    EXPECT_EQ(sorted.ownWeighting, (std::vector<std::optional<quint8>> { 300 & 0xFF, std::nullopt }));
    EXPECT_EQ(sorted.bankTime, 9);
    ASSERT_EQ(sorted.pictures.size(), 2u);
    EXPECT_EQ(sorted.pictures[0], (QuestionPicture { QStringLiteral("all.png"), {}, 2 }));
    EXPECT_EQ(sorted.pictures[1], (QuestionPicture { QStringLiteral("own.png"), QStringLiteral("Own"), 8 }));
}

} // namespace
