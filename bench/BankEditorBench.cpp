// Times a keystroke in the question bank editor on a Trivolo bank of the size
// limit (32,758 bytes): the edit itself (one step of the document's undo
// stack), the check that the problem list shows (the same checker as
// --check), and the save's bytes. The editor checks once typing pauses, so a
// keystroke costs the edit; the check runs at most once per pause. Try
// Question reads the whole bank as Start Quiz does before it shows one.
//
//   bank_editor_bench [keystrokes, default 500]

#include "bank/BankDocument.h"
#include "bank/BankQuestionTableModel.h"
#include "bank/BankText.h"
#include "bank/QuestionTrial.h"
#include "quiz/QuizRandom.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int keystrokes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;

    QByteArray bank = "A bank of the size limit\r\n\r\n";
    for (int i = 0; bank.size() < kBankSizeLimit - 120; ++i)
        bank += "Q::Question number " + QByteArray::number(i) + ", which is long enough?\r\nT::20\r\nA::Right "
            + QByteArray::number(i) + "::Wrong::Also wrong::No\r\n\r\n";
    BankDocument document;
    document.openBytes(bank, QStringLiteral("bank.txt"));
    BankQuestionTableModel model(document);
    const int question = document.questionCount() / 2;

    QElapsedTimer clock;
    clock.start();
    QString text = document.question(question).text;
    double worstEdit = 0;
    for (int i = 0; i < keystrokes; ++i) {
        QElapsedTimer one;
        one.start();
        text += QChar(u'a' + i % 26);
        document.setQuestionText(question, text);
        worstEdit = std::max(worstEdit, one.nsecsElapsed() / 1e6);
    }
    const double editMs = clock.nsecsElapsed() / 1e6 / keystrokes;

    constexpr int kChecks = 20;
    clock.restart();
    for (int i = 0; i < kChecks; ++i)
        model.setIssues(document.check().issues);
    const double checkMs = clock.nsecsElapsed() / 1e6 / kChecks;

    clock.restart();
    for (int i = 0; i < kChecks; ++i)
        (void)document.bytes();
    const double bytesMs = clock.nsecsElapsed() / 1e6 / kChecks;

    QuizRandom random;
    random.seed(1);
    clock.restart();
    for (int i = 0; i < kChecks; ++i)
        (void)trialOfQuestion(document, question, 5, 1, random);
    const double tryMs = clock.nsecsElapsed() / 1e6 / kChecks;

    std::printf("bank: %lld bytes, %d questions\n", static_cast<long long>(bank.size()), document.questionCount());
    std::printf("edit per keystroke: %.3f ms (worst %.3f ms) over %d keystrokes\n", editMs, worstEdit, keystrokes);
    std::printf("check of the whole bank (problem list): %.3f ms\n", checkMs);
    std::printf("bytes of the bank (save, autosave): %.3f ms\n", bytesMs);
    std::printf("keystroke with the check after it: %.3f ms\n", editMs + checkMs);
    std::printf("Try Question (the bank read as Start Quiz reads it): %.3f ms\n", tryMs);
    return 0;
}
