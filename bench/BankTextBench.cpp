// Times the reading of GIFT banks of the size limit whose one question is
// hostile HTML or Markdown, by --check (checkBankFile) and by the import of
// Start Quiz (importBank), and prints each in milliseconds against the goal
// of 100 ms. The text is as long as the bank allows.
//
//   bank_text_bench [repetitions, default 5]

#include "BestTime.h"
#include "bank/BankCheck.h"
#include "bank/BankImport.h"
#include "bank/BankText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// A one-question GIFT bank of at most the size limit: format, then unit
// repeated, then the answer block.
QByteArray bankOf(const QByteArray& format, const QByteArray& unit)
{
    const QByteArray block = "{=a ~b}\n";
    QByteArray bank = format;
    while (bank.size() + unit.size() + block.size() <= kBankSizeLimit)
        bank += unit;
    return bank + block;
}

} // namespace

int main(int argc, char** argv)
{
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    struct Case {
        const char* name;
        QByteArray bank;
    };
    const Case cases[] = {
        { "[markdown] \"*ab* \" repeated", bankOf("[markdown]", "*ab* ") },
        { "[markdown] \"*a\" repeated", bankOf("[markdown]", "*a") },
        { "[markdown] \"**a_\" repeated", bankOf("[markdown]", "**a_") },
        { "[markdown] \"[a](\" repeated", bankOf("[markdown]", "[a](") },
        { "[markdown] \"> \" nested", bankOf("[markdown]", "> ") },
        { "[markdown] \"- \" nested", bankOf("[markdown]", "- ") },
        { "[markdown] \"<ul>\" nested (inline HTML)", bankOf("[markdown]", "<ul>") },
        { "[html] \"<b>ab</b> \" repeated", bankOf("[html]", "<b>ab</b> ") },
        { "[html] \"<b>a\" repeated (never closed)", bankOf("[html]", "<b>a") },
        { "[html] \"<div>\" nested", bankOf("[html]", "<div>") },
        { "[html] \"<ul>\" nested", bankOf("[html]", "<ul>") },
        { "[html] \"<li><ul>\" nested", bankOf("[html]", "<li><ul>") },
        { "[html] \"<table><tr><td>\" nested", bankOf("[html]", "<table><tr><td>") },
        { "[html] \"a < b \" repeated", bankOf("[html]", "a < b ") },
        { "default \"x < 1 &amp; \" repeated", bankOf("", "x < 1 &amp; ") },
    };
    QTemporaryDir folder;
    std::printf("%-40s %7s %12s %12s  goal 100 ms\n", "case", "bytes", "--check ms", "import ms");
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("bench.gift"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(c.bank) != c.bank.size())
            return 1;
        file.close();
        int status = -1;
        const double check = bestMs(repetitions, [&] { status = checkBankFile(path).exitStatus; });
        const QString text = decodeBankBytes(c.bank);
        std::size_t questions = 0;
        const double import = bestMs(repetitions, [&] { questions = importBank(text, path).feedback.size(); });
        std::printf("%-40s %7lld %12.2f %12.2f  %s (status %d, %zu question)\n", c.name,
            static_cast<long long>(c.bank.size()), check, import, std::max(check, import) < 100 ? "ok" : "OVER", status,
            questions);
    }
    return 0;
}
