// The questions page's reader of the answers file. Any bytes after the
// header: no crash, the figures of every bank within their ranges. Records
// made by the program's own writer from any texts read back whole, with
// their question's text and the wrong answer chosen as written.
#include "FuzzInput.h"
#include "results/AnswersFile.h"
#include "results/AnswersTable.h"
#include "results/QuestionStatistics.h"

#include <cmath>

namespace {

// Runs the statistics for each bank index of the table. A question may appear in them only if it
// was asked at least once.
void checkFigures(const AnswersTable& table)
{
    for (std::size_t bank = 0; bank < table.banks().size(); ++bank) {
        const BankQuestionStatistics statistics = questionStatistics(table, static_cast<int>(bank));
        for (const QuestionFigures& figures : statistics.questions) {
            FUZZ_CHECK(figures.asked > 0);
            // NaN is let through by its own test, since each comparison with it is false. The
            // margin beyond 1 leaves room for floating-point rounding.
            FUZZ_CHECK(std::isnan(figures.discrimination)
                || (figures.discrimination >= -1.000001 && figures.discrimination <= 1.000001));
        }
    }
}

void checkOwnRecords(FuzzedDataProvider& input)
{
    QList<AnswerRecord> records;
    const int count = input.ConsumeIntegralInRange<int>(1, 4);
    for (int i = 0; i < count; ++i) {
        AnswerRecord record;
        record.start = QDateTime(QDate(2026, 12, 24), QTime(9, 0));
        record.surname = takeText(input, 40);
        record.firstName = takeText(input, 40);
        record.bankFile = takeText(input, 40);
        record.bankHash = QStringLiteral("ab");
        // Numbers run from 1 and never repeat within a run, so the lookup by i + 1 below can find
        // each record's own text.
        record.questionNumber = i + 1;
        record.questionText = takeText(input, 80);
        record.chosen = takeText(input, 40);
        // Each record is a wrong answer, so its chosen text must come back through the row's
        // wrongChoice.
        record.outcome = AnswerOutcome::Wrong;
        record.pointsPossible = input.ConsumeIntegralInRange<int>(1, 99);
        record.milliseconds = input.ConsumeIntegralInRange<qint64>(0, 1'000'000);
        records.append(record);
    }
    const AnswersTable table = AnswersTable::parse(answersHeaderLine() + answersCsvRecords(records));
    FUZZ_CHECK(table.unreadableRecords().empty());
    FUZZ_CHECK(table.rows().size() == static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Rows are expected in the order the records were written, so row i is compared with
        // record i.
        const AnswerRow& row = table.rows()[static_cast<std::size_t>(i)];
        FUZZ_CHECK(table.questionText(row.bank, i + 1) == records[i].questionText);
        FUZZ_CHECK(table.text(row.wrongChoice) == records[i].chosen);
    }
    checkFigures(table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // FuzzedDataProvider takes this from the input's last byte: an odd one picks the written
    // records, an even one the raw bytes. Empty input gives false, so the header alone is parsed.
    if (input.ConsumeBool()) {
        checkOwnRecords(input);
    } else {
        const std::string bytes = input.ConsumeRemainingBytesAsString();
        // The explicit size keeps NUL bytes inside the data, where a plain C string would end at
        // the first one.
        const AnswersTable table
            = AnswersTable::parse(answersHeaderLine() + QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        checkFigures(table);
    }
    return 0;
}
