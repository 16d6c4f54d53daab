/*
 * Feeds question banks, mostly a few lines held in memory, through the loading steps and checks
 * what comes out. Raw bytes go through a device to readBankLines, and the lines go to
 * parseQuestionBank with the default time and weighting. The resulting bank holds the sorted
 * lines, the question records and the per-question info. A mismatch between questions and answers
 * does not stop the load: bankProblem reports it afterwards. A bad number, an oversized bank or a
 * device that will not open ends the load with an exception.
 */
#include "quiz/QuestionBank.h"

#include "bank/BankText.h"
#include "util/TrivoloError.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The buffer is handed over unopened, so readBankLines has to open it itself. The endless device
// further down arrives already open, so both states have to work.
QuestionBank loadBank(const QByteArray& bytes, int defaultTime = 5, int defaultWeighting = 1)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return parseQuestionBank(readBankLines(buffer, QStringLiteral("bank.txt")), defaultTime, defaultWeighting);
}

struct BankCase {
    const char* name;
    QByteArray bytes;
    QStringList questions;
    QStringList answers;
    // What bankProblem says about the finished bank; left empty in the rows where the two lists
    // match in number.
    QString problem;
};

TEST(QuestionBankTest, SmallBanksGiveTheirListsAndProblems)
{
    const QString noQuestions = QStringLiteral("Error : No Questions were found !");
    // The prefix takes 3 characters, so 3 + 251 = 254. Adding the closing separator would give
    // 256, and the cut at 255 leaves a single colon of it. With 252 characters the line is already
    // full and gains nothing.
    const QString a254 = QStringLiteral("A::") + QString(251, u'x');
    const QString a255 = QStringLiteral("A::") + QString(252, u'x');
    // Separator runs shrink by turning four colons into two until no four are left: five leave
    // three, six go to four and then to two. The NUL row passes its length, 21, because a
    // QByteArray made from a plain literal would stop at the NUL and never contain the second
    // question.
    const BankCase cases[] = {
        { "the example bank",
            "General knowledge, set 1\r\nQ::Which planet is closest to the sun?\r\n"
            "A::Mercury::Venus::Mars::Jupiter\r\nQ::How many legs has a spider?\r\nA::Eight::Six::Ten\r\n",
            { "Q::Which planet is closest to the sun?", "Q::How many legs has a spider?" },
            { "A::Mercury::Venus::Mars::Jupiter::", "A::Eight::Six::Ten::" }, {} },
        { "prefixes in lower case", "q::lower?\na::yes::no\n", { "q::lower?" }, { "a::yes::no::" }, {} },
        { "a prefix not at the very start", " Q::blank first\nNote Q::inside\nQ::kept\nA::1\n", { "Q::kept" },
            { "A::1::" }, {} },
        { "answers first, questions after", "A::1\nA::2\nQ::one\nQ::two\n", { "Q::one", "Q::two" },
            { "A::1::", "A::2::" }, {} },
        { "separators normalised", "Q::a\nA::Yes::No::\nQ::b\nA::Yes::::No\nQ::c\nA::x:::::y\nQ::d\nA::x::::::y\n",
            { "Q::a", "Q::b", "Q::c", "Q::d" }, { "A::Yes::No::", "A::Yes::No::", "A::x:::y::", "A::x::y::" }, {} },
        { "the added separator cut at 255", "Q::a\n" + a254.toLatin1() + "\nQ::b\n" + a255.toLatin1() + "\n",
            { "Q::a", "Q::b" }, { a254 + u':', a255 }, {} },
        { "long lines cut to 255", "Q::" + QByteArray(300, 'q') + "\nA::1\n", { "Q::" + QString(252, u'q') },
            { "A::1::" }, {} },
        { "CR LF, lone LF and lone CR", "Q::a\r\nA::1\rQ::b\nA::2", { "Q::a", "Q::b" }, { "A::1::", "A::2::" }, {} },
        { "a NUL byte ends the text", QByteArray("Q::a\nA::1\n\0Q::b\nA::2\n", 21), { "Q::a" }, { "A::1::" }, {} },
        { "a byte-order mark is not part of the first line", "\xEF\xBB\xBFQ::a\nA::1\n", { "Q::a" }, { "A::1::" }, {} },
        { "questions without answers", "Q::a\nQ::b\n", { "Q::a", "Q::b" }, {},
            "Error : The Number of Questions (2) is different to the number of sets of Answers (0) !!" },
        { "more answers than questions", "Q::a\nA::1\nA::2\nA::3\n", { "Q::a" }, { "A::1::", "A::2::", "A::3::" },
            "Error : The Number of Questions (1) is different to the number of sets of Answers (3) !!" },
        { "answers without questions", "A::1\n", {}, { "A::1::" }, noQuestions },
        { "an empty file", "", {}, {}, noQuestions },
        { "comments only", "Just a comment\n\nQ:\n", {}, {}, noQuestions },
    };
    for (const BankCase& row : cases) {
        SCOPED_TRACE(row.name);
        const QuestionBank bank = loadBank(row.bytes);
        EXPECT_EQ(bank.questionLines, row.questions);
        EXPECT_EQ(bank.answerLines, row.answers);
        // The lists are filled even when there is a problem. Missing questions take precedence
        // over unequal counts: one answer line with no question gives the "No Questions" text, not
        // a comparison of 0 with 1.
        EXPECT_EQ(bankProblem(bank), row.problem);
    }
}

// Each question is read once into its record, as the quiz shows it: only the
// leading prefix goes, the answer line splits into at most five answers, and
// a question whose answer line is missing has none.
TEST(QuestionBankTest, EachQuestionIsReadIntoItsRecordAsTheQuizShowsIt)
{
    const QuestionBank bank = loadBank("Q::What does Q:: mean?\nA::USA::Canada\n"
                                       "q::lower?\na::1::2::3::4::5::6::7\n"
                                       "Q::\nA::Yes::::No::\n"
                                       "Q::no answers\nT::9\n",
        5, 1);
    const struct {
        QString text;
        QStringList answers;
        // Unset when no time line applies to the question itself, which keeps "not given" apart
        // from any real number. Here T::9 follows the fourth question and belongs to that one
        // alone.
        std::optional<quint8> ownTime;
    } expected[] = {
        { "What does Q:: mean?", { "USA", "Canada" }, {} },
        { "lower?", { "1", "2", "3", "4", "5" }, {} },
        { "", { "Yes", "No" }, {} },
        { "no answers", {}, 9 },
    };
    // Stops the test on a wrong count, because the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(bank.questions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bank.questions[i].text, expected[i].text);
        EXPECT_EQ(bank.questions[i].answers, expected[i].answers);
        EXPECT_EQ(bank.questions[i].ownTime, expected[i].ownTime);
        // A plain bank gives no feedback; the loader of a GIFT bank adds it.
        EXPECT_FALSE(bank.questions[i].answerFeedback.has_value());
    }
}

TEST(QuestionBankTest, TimeAndWeightingSetTheQuestionAboveThem)
{
    // Values above the first question serve the whole bank, so question four still gets weighting
    // 3. A later line overrides them for its own question. A leading blank is accepted, $1E is
    // hexadecimal for 30, and the low byte is what is stored: 300 becomes 300 - 256 = 44 and -1
    // becomes 255.
    const QuestionBank bank = loadBank("T::20\nS::3\n"
                                       "Q::one\nA::1\n"
                                       "Q::two\nT::7\nA::2\nS:: 9\n"
                                       "Q::three\nA::3\nT::$1E\nS::300\n"
                                       "Q::four\nA::4\nT::-1\n",
        5, 1);
    struct Expected {
        int time;
        int weighting;
    };
    const Expected expected[] = { { 20, 3 }, { 7, 9 }, { 30, 44 }, { 255, 3 } };
    // Runs over the expected rows and not over info, which has many more records than this bank
    // has questions.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bank.info[i].Time_Allowed, expected[i].time);
        EXPECT_EQ(bank.info[i].Weighting, expected[i].weighting);
        EXPECT_EQ(bank.info[i].Asked, 0);
    }

    // Without lines of its own a bank takes the settings' defaults.
    const QuestionBank plain = loadBank("Q::one\nA::1\n", 12, 4);
    EXPECT_EQ(plain.info[0].Time_Allowed, 12);
    EXPECT_EQ(plain.info[0].Weighting, 4);
}

TEST(QuestionBankTest, BadNumbersStopTheLoadWithTheirText)
{
    // A trailing blank is refused although a leading one is accepted. A number too large for a
    // 32-bit integer is refused as well and does not wrap, unlike 300 or -1, which are valid
    // integers first and cut to a byte later. The message quotes the rest of the line unchanged,
    // blank included.
    const struct {
        QByteArray line;
        QString message;
    } cases[] = {
        { "T::30 ", "'30 ' is not a valid integer value" },
        { "T::", "'' is not a valid integer value" },
        { "S::ten", "'ten' is not a valid integer value" },
        { "s::1.5", "'1.5' is not a valid integer value" },
        { "T::99999999999", "'99999999999' is not a valid integer value" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line.constData());
        try {
            loadBank("Q::a\nA::1\n" + row.line + "\n");
            // Reached when no exception came; without it a load that wrongly succeeds would pass
            // unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const ConvertError& error) {
            EXPECT_EQ(error.message(), row.message);
        }
    }
}

TEST(QuestionBankTest, EveryQuestionOfALargeBankHasARecord)
{
    QByteArray bytes;
    for (int i = 0; i < 1500; ++i)
        bytes += "Q::" + QByteArray::number(i) + "\nA::x\n";
    // Follows the last question, so index 1499 gets 7 while index 1498 keeps the default of 1.
    // This shows that records past the first thousand are real and separately writable.
    bytes += "S::7\n";
    const QuestionBank bank = loadBank(bytes, 5, 1);
    ASSERT_EQ(bank.questionLines.size(), 1500);
    ASSERT_EQ(bank.info.size(), 1500u);
    EXPECT_EQ(bank.info[1499].Weighting, 7);
    EXPECT_EQ(bank.info[1498].Weighting, 1);
    EXPECT_TRUE(bankProblem(bank).isEmpty());

    // A small bank still has the full thousand records.
    EXPECT_EQ(loadBank("Q::a\nA::1\n").info.size(), 1000u);
}

TEST(QuestionBankTest, SizeLimitIs32758Bytes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Pads a 12-byte bank with one long line of filler up to the exact size, which makes three
    // lines in total. The file object is destroyed on return, so the bytes are flushed and the
    // file is closed before readBankFile opens it.
    auto bankOfSize = [&](qsizetype size) {
        QByteArray bytes = "Q::a\r\nA::1\r\n";
        bytes += QByteArray(size - bytes.size(), 'c');
        const QString path = folder.filePath(QString::number(size));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    EXPECT_EQ(readBankFile(bankOfSize(32758)).size(), 3);
    try {
        readBankFile(bankOfSize(32759));
        ADD_FAILURE() << "a bank of 32,759 bytes was read";
    } catch (const TrivoloError& error) {
        EXPECT_EQ(error.message(), "Text greater than 32K");
    }
}

// A device with no end, counting what is read from it.
class EndlessDevice : public QIODevice {
public:
    qint64 served = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Hands out at most 4096 bytes per call however much is asked for. The final check relies
        // on this: reading may pass the limit by one such piece at most.
        const qint64 n = qMin<qint64>(maxSize, 4096);
        std::fill(data, data + n, 'x');
        served += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    // A sequential device has no total size to ask for, so the reader has to notice the limit
    // while reading.
    bool isSequential() const override { return true; }
};

// A file that exists but will not open.
class LockedDevice : public QIODevice {
public:
    // The base class is not called, so the device also stays closed afterwards.
    bool open(OpenMode) override { return false; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(QuestionBankTest, AHugeBankIsRefusedWithoutReadingItWhole)
{
    EndlessDevice device;
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_THROW(readBankLines(device, QStringLiteral("huge.txt")), TrivoloError);
    EXPECT_LE(device.served, kBankSizeLimit + 4096);
}

TEST(QuestionBankTest, ABankThatWillNotOpenNamesTheFile)
{
    LockedDevice device;
    try {
        readBankLines(device, QStringLiteral("quizqst.txt"));
        ADD_FAILURE() << "read";
    } catch (const TrivoloError& error) {
        EXPECT_EQ(error.message(), "Cannot open file quizqst.txt");
    }
}

TEST(QuestionBankTest, LegacyAndUtf8BanksReadTheSameAccents)
{
    const QString expected = QString::fromUtf8("Q::Où est Québec ? « € » – Ÿ");
    // The bytes F9 and E9 do not form valid UTF-8 here, so the text is read as Windows-1252, where
    // 80, 96 and 9F are the euro sign, the dash and Ÿ. The literal is split after \xe9 because the
    // letters "bec" are hexadecimal digits and would be taken into the escape.
    EXPECT_EQ(decodeBankBytes("Q::O\xf9 est Qu\xe9"
                              "bec ? \xab \x80 \xbb \x96 \x9f"),
        expected);
    EXPECT_EQ(decodeBankBytes(expected.toUtf8()), expected);
    EXPECT_EQ(decodeBankBytes("\xEF\xBB\xBF" + expected.toUtf8()), expected);
    // Two byte-order marks in a row are both dropped; one left behind would keep the line from
    // starting with its prefix.
    EXPECT_EQ(decodeBankBytes("\xEF\xBB\xBF\xEF\xBB\xBF" + expected.toUtf8()), expected);
    // A UTF-8 sequence cut off at the end is not UTF-8: the bytes are read as
    // Windows-1252 characters.
    EXPECT_EQ(decodeBankBytes("Q::caf\xc3"), QString::fromUtf8("Q::cafÃ"));
}

} // namespace
