// The editor's bank document on raw bytes and a run of edits chosen by the
// input, pictures and each answer's feedback among them: a Trivolo bank
// opened and not edited gives back its bytes as they were; after any edits
// the question count follows the adds and deletes; undoing every edit gives
// back the bytes as they were, and redoing them all the bytes after the
// edits; the checker takes every state.
#include "FuzzInput.h"
#include "bank/BankDocument.h"
#include "bank/BankText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    FuzzedDataProvider input(data, size);
    static const char* const names[] = { "bank.txt", "bank.gift", "bank.aiken" };
    const QString fileName = QLatin1String(names[input.ConsumeIntegralInRange<int>(0, 2)]);
    const int edits = input.ConsumeIntegralInRange<int>(0, 8);
    std::vector<std::uint8_t> steps = input.ConsumeBytes<std::uint8_t>(static_cast<std::size_t>(edits) * 3);
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), static_cast<qsizetype>(rest.size()));

    BankDocument document;
    document.openBytes(bytes, fileName);
    const QByteArray opened = document.bytes();
    if (document.format() == BankFormat::Trivolo)
        FUZZ_CHECK(opened == bytes);
    (void)document.check();

    for (std::size_t i = 0; i + 2 < steps.size(); i += 3) {
        const int count = document.questionCount();
        const int index = count == 0 ? 0 : steps[i + 1] % count;
        const QString text = QStringLiteral("t%1\u00e9").arg(steps[i + 2]);
        switch (steps[i] % 12) {
        case 0:
            document.setQuestionText(index, text);
            break;
        case 1:
            document.setAnswer(index, steps[i + 2] % 5, text);
            break;
        case 2:
            document.setRightAnswer(index, steps[i + 2] % 5);
            break;
        case 3:
            document.setTime(index, steps[i + 2] % 3 == 0 ? std::nullopt : std::optional<int>(steps[i + 2]));
            break;
        case 4:
            document.setWeighting(index, steps[i + 2] % 3 == 0 ? std::nullopt : std::optional<int>(steps[i + 2]));
            break;
        case 5: {
            BankQuestion question;
            question.text = text;
            question.answers = QStringList { QStringLiteral("a"), QStringLiteral("b") };
            question.feedback = QStringList(2, QString());
            document.insertQuestion(steps[i + 1] % (count + 1), question);
            FUZZ_CHECK(document.questionCount() == count + 1);
            break;
        }
        case 6:
            document.removeQuestion(index);
            FUZZ_CHECK(document.questionCount() == std::max(0, count - 1));
            break;
        case 7:
            document.moveQuestion(index, steps[i + 2] % 2 == 0);
            FUZZ_CHECK(document.questionCount() == count);
            break;
        case 9:
            document.setPictureFile(index, steps[i + 2] % 3 == 0 ? QString() : text + QStringLiteral(".png"));
            break;
        case 10:
            document.setPictureAlt(index, text);
            break;
        case 11:
            document.setAnswerFeedback(index, steps[i + 2] % 5, text);
            break;
        default:
            document.duplicateQuestion(index);
            FUZZ_CHECK(document.questionCount() == (count == 0 ? 0 : count + 1));
            break;
        }
    }
    const QByteArray edited = document.bytes();
    (void)document.check();
    while (document.canUndo())
        document.undo();
    FUZZ_CHECK(document.bytes() == opened);
    FUZZ_CHECK(!document.isModified());
    while (document.canRedo())
        document.redo();
    FUZZ_CHECK(document.bytes() == edited);
    return 0;
}
