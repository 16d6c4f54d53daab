/*
 * Checks what loadBank returns for a bank file on disk: the parsed bank, the lines made from it, a
 * problem text and a message on skipped questions. The tests write their banks into a temporary
 * folder through the fixture and pass the path on with a default time limit and weighting. A bank
 * that cannot be used comes back as text in the problem field, so the checks read that field and
 * expect no exception.
 */
#include "bank/BankLoad.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class BankLoadTest : public ::testing::Test {
protected:
    // The local QFile closes when the function returns, so the bytes are written out before the
    // caller hands the path to loadBank.
    QString write(const QString& name, const QByteArray& contents) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(BankLoadTest, AGiftBankComesWithItsFeedbackAndWhatWasSkipped)
{
    const LoadedBank loaded = loadBank(write(QStringLiteral("bank.gift"),
                                           "::Capital::What is the capital of France? {\n"
                                           "  ~Berlin#That is Germany's.\n"
                                           "  =Paris#Right.\n"
                                           "  ####Paris since 987.\n"
                                           "}\n"
                                           "\n"
                                           "Essay: describe Paris. {}\n"
                                           "\n"
                                           "The sun rises in the east.{T}\n"),
        7, 2);
    EXPECT_TRUE(loaded.problem.isEmpty()) << loaded.problem.toStdString();
    EXPECT_EQ(loaded.skippedMessage, "1 question of the bank was skipped:\nLine 7: an essay question");
    ASSERT_EQ(loaded.bank.questionLines.size(), 2);
    EXPECT_EQ(loaded.lines.size(), loaded.bank.questionLines.size() + loaded.bank.answerLines.size());
    // The feedback of each question lines up with its question, the right
    // answer's first as in its answer line.
    ASSERT_EQ(loaded.bank.questions.size(), 2u);
    EXPECT_EQ(loaded.bank.questions[0].feedback, "Paris since 987.");
    EXPECT_TRUE(loaded.bank.questions[1].feedback.isEmpty());
    EXPECT_EQ(loaded.bank.questions[0].answerFeedback, QStringList({ "Right.", "That is Germany's." }));
    // The defaults apply to questions without a limit or weighting of their own.
    ASSERT_GE(loaded.bank.info.size(), 2u);
    EXPECT_EQ(loaded.bank.info[0].Time_Allowed, 7);
    EXPECT_EQ(loaded.bank.info[0].Weighting, 2);
}

TEST_F(BankLoadTest, AMissingOrEmptyBankIsAProblemToReportNotAnError)
{
    // The first path is never created and the second names a file of no bytes; both must give the
    // same text.
    for (const QString& path :
        { folder.filePath(QStringLiteral("none.txt")), write(QStringLiteral("empty.txt"), "") }) {
        const LoadedBank loaded = loadBank(path, 5, 1);
        EXPECT_EQ(loaded.problem, "Error : No Questions were found !");
        EXPECT_TRUE(loaded.skippedMessage.isEmpty());
        EXPECT_TRUE(loaded.lines.isEmpty());
    }
    const LoadedBank unpaired = loadBank(write(QStringLiteral("unpaired.txt"), "Q::One?\nA::yes::no\nQ::Two?\n"), 5, 1);
    EXPECT_EQ(
        unpaired.problem, "Error : The Number of Questions (2) is different to the number of sets of Answers (1) !!");
}

} // namespace
