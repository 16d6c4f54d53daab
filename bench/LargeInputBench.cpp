// Times the readers on inputs of size n and 2n and prints how the time grows:
// a ratio near 2 is linear, near 4 quadratic.
//
//   large_input_bench [repetitions, default 5]
//
// Inputs: one bank line of 10 MB (decoding and line splitting), a bank of
// 32,758 bytes of colon runs (loading, answer lines), a settings file of 1 MB
// of random bytes (the eleven reads and eleven writes of one start and close),
// an administrator's file of 10,000 to 40,000 fixed keys (read, and asked for
// every restriction and some keys).

#include "BestTime.h"
#include "bank/BankText.h"
#include "quiz/QuestionBank.h"
#include "settings/AdminConfig.h"
#include "settings/IniFile.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void report(const char* what, qint64 size, double small, double large)
{
    std::printf("%-44s n=%10lld  %9.2f ms  2n: %9.2f ms  ratio %.2f\n", what, static_cast<long long>(size), small,
        large, large / small);
}

QByteArray garbage(qsizetype size)
{
    QRandomGenerator random(7);
    QByteArray bytes(size, Qt::Uninitialized);
    const char meaningful[] = "[]=;\r\n ";
    for (char& byte : bytes) {
        const quint32 draw = random.bounded(512);
        byte = draw < 256 ? char(draw) : meaningful[draw % (sizeof meaningful - 1)];
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    const auto longLine = [&](qsizetype size) {
        const QByteArray bytes = "Q::" + QByteArray(size, 'w') + "\xe9\r\nA::yes\r\n";
        return bestMs(repetitions, [&] { (void)splitBankLines(decodeBankBytes(bytes)); });
    };
    constexpr qsizetype kLine = 10 * 1024 * 1024;
    report("bank line: decode and split", kLine, longLine(kLine), longLine(2 * kLine));
    report("bank line: decode and split", 2 * kLine, longLine(2 * kLine), longLine(4 * kLine));

    const auto colons = [&](qsizetype size) {
        QByteArray bytes;
        while (bytes.size() < size)
            bytes += "A::" + QByteArray(250, ':') + "\n::::\n";
        bytes.truncate(size);
        return bestMs(repetitions, [&] {
            QStringList lines = splitBankLines(decodeBankBytes(bytes));
            (void)parseQuestionBank(lines, 5, 1);
        });
    };
    report("bank of separators: split and sort", kBankSizeLimit, colons(kBankSizeLimit), colons(2 * kBankSizeLimit));

    QTemporaryDir folder;
    const auto settings = [&](qsizetype size) {
        const QString path = folder.filePath(QString::number(size));
        const QByteArray bytes = garbage(size);
        return bestMs(repetitions, [&] {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            file.close();
            IniFile ini(path);
            for (int key = 0; key < 11; ++key)
                (void)ini.readInteger("quiz", QStringLiteral("key%1").arg(key), 1);
            for (int key = 0; key < 11; ++key)
                ini.writeInteger("quiz", QStringLiteral("key%1").arg(key), key);
        });
    };
    constexpr qsizetype kSettings = 1024 * 1024;
    report("settings garbage: 11 reads, 11 writes", kSettings, settings(kSettings), settings(2 * kSettings));

    // The administrator's file of n fixed keys of one group, read and asked
    // for every restriction and a few keys, as a start does.
    const auto adminFile = [&](qsizetype keys) {
        QByteArray bytes = "[Action Restrictions]\nsettings=false\n[quiz][$i]\n";
        for (qsizetype key = 0; key < keys; ++key)
            bytes += "Key_" + QByteArray::number(key) + "[$i]=" + QByteArray::number(key) + '\n';
        return bestMs(repetitions, [&] {
            const AdminConfig admin = AdminConfig::fromContents(bytes, QStringLiteral("trivolo.ini"));
            for (const AdminConfig::Action action : AdminConfig::allActions())
                (void)admin.restrictionReason(action);
            for (int key = 0; key < 30; ++key)
                (void)admin.immutableValue(QStringLiteral("quiz"), QStringLiteral("key_%1").arg(key * 997));
        });
    };
    for (const qsizetype keys : { 10000, 20000 })
        report("administrator's file: read, restrictions", keys, adminFile(keys), adminFile(2 * keys));
    return 0;
}
