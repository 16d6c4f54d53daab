// The command-line tools on raw bytes as a bank file, under each kind of file
// name and to each format: --check ends with its summary line and status 0 or
// 1, and says "can use it" exactly when the status is 0; --convert writes a
// file exactly when it converts a question, and what it writes to Trivolo's
// own format passes --check with as many questions as it converted.
#include "FuzzInput.h"
#include "bank/BankCheck.h"
#include "bank/BankText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

int convertedCount(const BankToolResult& result)
{
    static const QRegularExpression count(QStringLiteral(": (\\d+) question\\(s\\) converted from "));
    const QRegularExpressionMatch match = count.match(result.output.value(result.output.size() - 1));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int checkedCount(const BankToolResult& result)
{
    static const QRegularExpression count(QStringLiteral(" bank, (\\d+) question\\(s\\), "));
    const QRegularExpressionMatch match = count.match(result.output.value(result.output.size() - 1));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > static_cast<std::size_t>(kBankSizeLimit) + 1)
        return 0;
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    static const char* const names[] = { "in.txt", "in.gift", "in.aiken" };
    static const BankFormat formats[] = { BankFormat::Trivolo, BankFormat::Gift, BankFormat::Aiken };
    const QString in = folder.filePath(QLatin1String(names[data[0] % 3]));
    const BankFormat to = formats[(data[0] / 3) % 3];
    {
        QFile file(in);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1))
            == static_cast<qint64>(size - 1));
    }

    const BankToolResult check = checkBankFile(in);
    FUZZ_CHECK(check.exitStatus == 0 || check.exitStatus == 1);
    FUZZ_CHECK(checkedCount(check) >= 0);
    FUZZ_CHECK(check.output.last().endsWith(QStringLiteral("Start Quiz can use it")) == (check.exitStatus == 0));

    const QString out = folder.filePath(QStringLiteral("out.txt"));
    QFile::remove(out);
    const BankToolResult convert = convertBankFile(in, out, to);
    const int converted = convertedCount(convert);
    FUZZ_CHECK((convert.exitStatus == 0) == (converted > 0));
    FUZZ_CHECK(QFile::exists(out) == (converted > 0));
    if (converted > 0 && to == BankFormat::Trivolo && QFileInfo(out).size() <= kBankSizeLimit) {
        // Usable, but for pictures the bank names that are not there.
        const BankToolResult again = checkBankFile(out);
        FUZZ_CHECK(
            again.exitStatus == 0 || std::all_of(again.output.begin(), again.output.end() - 1, [](const QString& line) {
                return !line.contains(QStringLiteral(": error: "))
                    || line.contains(QStringLiteral(": error: the picture \""));
            }));
        FUZZ_CHECK(checkedCount(again) == converted);
    }
    QFile::remove(in);
    return 0;
}
