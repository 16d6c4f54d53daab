/*
 * Checks the text of a question bank and converts banks between formats, handing back printable
 * lines and an exit status. The checker loads a capped part of the file; checkBankBytes gathers
 * issues from the line scan, the format's reader and the picture check, and a stable sort puts
 * them in line order before they are counted. The converter reads all questions, has
 * convertQuestions write them in the target format in memory, and touches the output only when at
 * least one question is left to write. The checking helpers share no state: they add to the list
 * they are handed or return an optional issue.
 */
#include "bank/BankCheck.h"

#include "bank/AikenFormat.h"
#include "bank/BankFormat.h"
#include "bank/BankImport.h"
#include "bank/BankText.h"
#include "bank/GiftFormat.h"
#include "bank/PictureFile.h"
#include "bank/TrivoloBankFormat.h"
#include "lines/BankLine.h"
#include "util/FileUtils.h"
#include "util/ShortText.h"
#include "util/TextUtils.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <set>

namespace {

// The checker reads a file past the bank limit too, to report the rest of
// it, but not a huge one.
constexpr qint64 kCheckReadLimit = 16 * 1024 * 1024;

QString kindName(BankIssue::Kind kind)
{
    //: The kind of a problem in a compiler-style line "FILE:LINE: error: ...".
    return kind == BankIssue::Kind::Error ? QCoreApplication::translate("BankCheck", "error")
                                          //: The kind of a problem in a compiler-style line "FILE:LINE: warning: ...".
                                          : QCoreApplication::translate("BankCheck", "warning");
}

QString issueLine(const QString& fileName, const BankIssue& issue)
{
    const QString where
        = issue.line > 0 ? QStringLiteral("%1:%2:").arg(fileName, QString::number(issue.line)) : fileName + u':';
    // The added words set a skipped question apart, since kindName calls it a warning like the
    // others.
    const QString text = issue.kind == BankIssue::Kind::Skipped
        ? QCoreApplication::translate("BankCheck", "question skipped: %1").arg(issue.text)
        : issue.text;
    // A single arg call with all the values fills the places in one pass, so a "%2" inside a file
    // name or an issue's text stays as it is. Chained calls would replace it.
    return QStringLiteral("%1 %2: %3").arg(where, kindName(issue.kind), text);
}

// The summaries' count of skipped questions, a text of its own so that each
// language can give it the forms of its count.
QString skippedCountText(int skipped)
{
    //: The questions of a bank that were skipped, in the summaries ("2 skipped")
    return QCoreApplication::translate("BankCheck", "%n skipped", nullptr, skipped);
}

void sortByLine(std::vector<BankIssue>& issues)
{
    std::stable_sort(
        issues.begin(), issues.end(), [](const BankIssue& a, const BankIssue& b) { return a.line < b.line; });
}

// Chooses between two whole sentences in checkValueRange, so that a translator gets each one
// complete.
enum class ValueKind { Time, Weighting };

// A time or weighting value that reads: outside 0..255 only its low 8 bits
// are kept.
void checkValueRange(const QString& text, int line, ValueKind what, std::vector<BankIssue>& issues)
{
    // Text that is no whole number gives no value and no remark here: this check speaks only of
    // numbers that are read and then changed.
    const std::optional<qint32> value = parseWholeNumber(text);
    if (!value || (*value >= 0 && *value <= 255))
        return;
    const QString message = what == ValueKind::Time
        ? QCoreApplication::translate("BankCheck", "the time limit %1 keeps only its low 8 bits: the question gets %2")
        : QCoreApplication::translate("BankCheck", "the weighting %1 keeps only its low 8 bits: the question gets %2");
    // 300 gives 44 (300 - 256), and -1 gives 255, as the mask keeps the low byte of a negative
    // number too. The first arg fills %1 and the second %2.
    issues.push_back(BankIssue { line, BankIssue::Kind::Warning, message.arg(*value).arg(*value & 0xFF) });
}

// The line-by-line remarks on a Trivolo bank that the loader reads without a
// word: cut lines, prefixes out of place, odd answer counts, values cut to 8
// bits.
void checkTrivoloLines(const QStringList& rawLines, std::vector<BankIssue>& issues)
{
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        // Measured on the raw line, because the line that the checks below see has been cut
        // already.
        if (rawLines.at(i).size() > kShortTextLimit)
            issues.push_back(BankIssue { number, BankIssue::Kind::Warning,
                QCoreApplication::translate("BankCheck", "the line is %n characters long; only its first %1 are read",
                    nullptr, int(rawLines.at(i).size()))
                    .arg(kShortTextLimit) });
        // From here on the cut line is judged, so answers beyond the cut are not counted.
        const QString line = toShortText(rawLines.at(i));
        // There is no default case, so a compiler that warns about unhandled enum values can point
        // here when a line kind is added.
        switch (bankLineKind(line)) {
        case BankLineKind::Answer: {
            // From 2 up to kMaxAnswers answers, both included, the line gets no remark.
            const qsizetype count = answersAsRead(normaliseAnswerLine(line)).size();
            if (count < 2)
                issues.push_back(BankIssue { number, BankIssue::Kind::Warning,
                    QCoreApplication::translate("BankCheck",
                        "the answer line has %n answer(s); with fewer than two there is nothing to choose", nullptr,
                        int(count)) });
            else if (count > kMaxAnswers)
                issues.push_back(BankIssue { number, BankIssue::Kind::Warning,
                    QCoreApplication::translate("BankCheck",
                        "the answer line has %n answers; only the first %1 are offered", nullptr, int(count))
                        .arg(kMaxAnswers) });
            break;
        }
        case BankLineKind::Time:
            checkValueRange(lineRest(line), number, ValueKind::Time, issues);
            break;
        case BankLineKind::Weighting:
            checkValueRange(lineRest(line), number, ValueKind::Weighting, issues);
            break;
        case BankLineKind::Question:
        case BankLineKind::Picture:
            break;
        case BankLineKind::Ignored: {
            // Two ways to miss the start of a line: white space before the prefix, which trimming
            // takes away so that the line has a known kind again, and a prefix further inside,
            // which misplacedPrefix looks for. They are tested one after the other, so a line gets
            // at most one of the two remarks.
            const QString trimmed = line.trimmed();
            if (bankLineKind(trimmed) != BankLineKind::Ignored)
                issues.push_back(BankIssue { number, BankIssue::Kind::Warning,
                    QCoreApplication::translate(
                        "BankCheck", "\"%1\" is not at the start of the line; the line is ignored")
                        .arg(trimmed.left(kPrefixLength)) });
            else if (const QString inside = misplacedPrefix(line); !inside.isEmpty())
                issues.push_back(BankIssue { number, BankIssue::Kind::Warning,
                    QCoreApplication::translate(
                        "BankCheck", "\"%1\" is not at the start of the line; the line is ignored")
                        .arg(inside) });
            break;
        }
        }
    }
}

// The values a GIFT comment gives, as checkTrivoloLines checks a bank's own.
void checkQuestionValues(const std::vector<BankQuestion>& questions, std::vector<BankIssue>& issues)
{
    // Each value carries the line it was read from, so the remark points there and not at the
    // question.
    for (const BankQuestion& question : questions) {
        if (question.time)
            checkValueRange(question.time->text, question.time->line, ValueKind::Time, issues);
        if (question.weighting)
            checkValueRange(question.weighting->text, question.weighting->line, ValueKind::Weighting, issues);
    }
}

// A NUL byte ends the bank's text: the line it stands on and how many bytes
// of the file, it included, are not read; none when bytes hold none.
std::optional<BankIssue> nulByteIssue(const QByteArray& bytes, qint64 fileSize)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul < 0)
        return std::nullopt;
    const QString before = decodeBankBytes(bytes.left(nul));
    int line = 1;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before.at(i) == u'\n' || (before.at(i) == u'\r' && (i + 1 == before.size() || before.at(i + 1) != u'\n')))
            ++line;
    }
    // bytes may be only the start of a huge file, so the larger size is taken. A file of 100 bytes
    // with the NUL byte at offset 40 gives 60, the NUL byte included.
    const qint64 notRead = std::max<qint64>(fileSize, bytes.size()) - nul;
    // The count picks the plural form; the number itself may be past an
    // int's range for a huge file.
    const int forms = static_cast<int>(std::min<qint64>(notRead, std::numeric_limits<int>::max()));
    return BankIssue { line, BankIssue::Kind::Warning,
        QCoreApplication::translate("BankCheck",
            "a NUL byte ends the bank here: the last %1 byte(s) of the file, from the NUL byte on, are not read",
            nullptr, forms)
            .arg(notRead) };
}

// The feedback that a format without any leaves out of the questions
// written, with one warning.
std::optional<BankIssue> feedbackLostIssue(
    const std::vector<BankQuestion>& questions, const BankWriting& writing, BankFormat to)
{
    if (to == BankFormat::Gift)
        return std::nullopt;
    int lost = 0;
    int firstLine = 0;
    // written holds indexes into questions. Going through it leaves out the questions that the
    // writer skipped, which have an issue of their own.
    for (const std::size_t index : writing.written) {
        const BankQuestion& question = questions[index];
        const bool hasFeedback = !question.generalFeedback.isEmpty()
            || std::any_of(
                question.feedback.begin(), question.feedback.end(), [](const QString& f) { return !f.isEmpty(); });
        // lost++ runs only for a question with feedback, and its old value 0 marks the first of
        // them, whose line the one warning takes.
        if (hasFeedback && lost++ == 0)
            firstLine = question.line;
    }
    if (lost == 0)
        return std::nullopt;
    return BankIssue { firstLine, BankIssue::Kind::Warning,
        to == BankFormat::Aiken
            ? QCoreApplication::translate(
                "BankCheck", "%n question(s) lose their feedback: Aiken has no place for it", nullptr, lost)
            : QCoreApplication::translate(
                "BankCheck", "%n question(s) lose their feedback: a Trivolo bank has no place for it", nullptr, lost) };
}

// Every picture the questions name, checked as the quiz checks it before
// showing it; one that cannot be shown is an error on the line that names it.
// Returns how many it found.
int checkPictures(const std::vector<BankQuestion>& questions, const QString& bankFile,
    const PictureDecodeCheck& decodes, std::vector<BankIssue>& issues)
{
    int found = 0;
    // The folder is made absolute, so a bank given by its bare name has its pictures looked up in
    // the current directory.
    const QString folder = QFileInfo(bankFile).absolutePath();
    // Keyed by line and file name: a picture that several questions share through one line is read
    // and reported once, while a file named on two lines is reported on both.
    std::set<std::pair<int, QString>> checked;
    for (const BankQuestion& question : questions) {
        if (!question.picture)
            continue;
        const QuestionPicture& picture = *question.picture;
        // A picture that has no line of its own is reported on its question's line.
        const int line = picture.line > 0 ? picture.line : question.line;
        if (!checked.insert({ line, picture.file }).second)
            continue;
        const PictureFileReading reading = readPictureFile(folder, picture.file, bool(decodes));
        // The decoder gets only a picture that passed the file rules. It is tested first because
        // calling an empty std::function throws.
        const QString problem
            = reading.problem.isEmpty() && decodes ? decodes(reading.bytes, reading.format) : reading.problem;
        if (!problem.isEmpty()) {
            issues.push_back(BankIssue { line, BankIssue::Kind::Error, pictureProblemText(picture.file, problem) });
            ++found;
        }
    }
    return found;
}

// The pictures a format without any leaves out, with one warning and their
// count.
std::optional<BankIssue> picturesLostIssue(
    const std::vector<BankQuestion>& questions, const BankWriting& writing, BankFormat to)
{
    // Pictures are lost only in Aiken, while feedback is lost in a Trivolo bank too; hence a check
    // apart from feedbackLostIssue.
    if (to != BankFormat::Aiken)
        return std::nullopt;
    int lost = 0;
    int firstLine = 0;
    for (const std::size_t index : writing.written)
        if (questions[index].picture && lost++ == 0)
            firstLine = questions[index].line;
    if (lost == 0)
        return std::nullopt;
    return BankIssue { firstLine, BankIssue::Kind::Warning,
        QCoreApplication::translate(
            "BankCheck", "%n question(s) lose their picture: Aiken has no place for it", nullptr, lost) };
}

} // namespace

// The steps do not stop one another: a bank over the size limit is still scanned for its other
// problems, up to kCheckReadLimit. The order in which the steps add their issues shows only among
// issues of the same line, because of the stable sort at the end.
BankCheckReport checkBankBytes(
    const QByteArray& bytes, qint64 fileSize, const QString& fileName, const PictureDecodeCheck& decodes)
{
    BankCheckReport report;
    std::vector<BankIssue>& issues = report.issues;
    if (bytes.size() > kBankSizeLimit)
        issues.push_back(BankIssue { 0, BankIssue::Kind::Error,
            QCoreApplication::translate("BankCheck",
                "the file holds more than %n bytes; Start Quiz refuses it with \"Text greater than 32K\"", nullptr,
                int(kBankSizeLimit)) });
    // The bytes are cut to the limit here, so the real file size goes along for the count of bytes
    // not read.
    if (const std::optional<BankIssue> nul = nulByteIssue(bytes.left(kCheckReadLimit), fileSize))
        issues.push_back(*nul);
    const QString text = decodeBankBytes(bytes.left(kCheckReadLimit));
    const ImportedBank bank = importBank(text, fileName);
    int questions = 0;
    // A Trivolo bank is gone through twice: checkTrivoloLines looks at the raw lines for what the
    // reader takes without a word, then readTrivoloBank adds its own issues. For the other formats
    // importBank has already collected the issues.
    if (bank.format == BankFormat::Trivolo) {
        checkTrivoloLines(splitTextLines(text), issues);
        const BankReading reading = readTrivoloBank(bank.lines);
        issues.insert(issues.end(), reading.issues.begin(), reading.issues.end());
        questions = static_cast<int>(reading.questions.size());
        report.pictureErrors = checkPictures(reading.questions, fileName, decodes, issues);
    } else {
        issues.insert(issues.end(), bank.issues.begin(), bank.issues.end());
        checkQuestionValues(bank.questions, issues);
        report.pictureErrors = checkPictures(bank.questions, fileName, decodes, issues);
        questions = static_cast<int>(bank.feedback.size());
    }
    // Sorting comes before the test for an empty bank, so that "No Questions" ends the list
    // although its line is 0. A Trivolo bank gets no such issue at this place.
    sortByLine(issues);
    if (bank.format != BankFormat::Trivolo && questions == 0)
        issues.push_back(BankIssue {
            0, BankIssue::Kind::Error, QCoreApplication::translate("BankCheck", "Error : No Questions were found !") });
    report.format = bank.format;
    report.questions = questions;
    return report;
}

// Works in memory only, for the command-line converter and for the editor's document alike.
BankConversion convertQuestions(const std::vector<BankQuestion>& questions, BankFormat to)
{
    BankConversion conversion;
    switch (to) {
    case BankFormat::Gift:
        conversion.writing = writeGiftBank(questions);
        break;
    case BankFormat::Aiken:
        conversion.writing = writeAikenBank(questions);
        break;
    case BankFormat::Trivolo:
        conversion.writing = writeTrivoloBank(questions);
        break;
    }
    // A copy, to which the losses are added; writing.issues keeps just what the writer said. The
    // two loss checks read writing.written, so they can only run after the writer.
    conversion.issues = conversion.writing.issues;
    if (const std::optional<BankIssue> lost = feedbackLostIssue(questions, conversion.writing, to))
        conversion.issues.push_back(*lost);
    if (const std::optional<BankIssue> lost = picturesLostIssue(questions, conversion.writing, to))
        conversion.issues.push_back(*lost);
    sortByLine(conversion.issues);
    return conversion;
}

// Each way out leaves at least one line of output. Status 2 is given only before any check has
// run, when the file cannot be opened or read.
BankToolResult checkBankFile(const QString& fileName, const PictureDecodeCheck& decodes)
{
    BankToolResult result;
    // Opened without waiting, so a FIFO in the bank's place is refused at
    // once instead of blocking until some program writes into it.
    QFile file;
    // InOutError has a handler of its own, placed first, with a fixed text; other errors bring
    // their own message.
    try {
        openRegularFileForReading(file, fileName);
    } catch (const InOutError&) {
        // One arg call fills both places marked %1.
        result.output.append(QCoreApplication::translate("BankCheck", "%1: error: Cannot open file %1").arg(fileName));
        result.exitStatus = 2;
        return result;
    } catch (const TrivoloError& error) {
        result.output.append(QCoreApplication::translate("BankCheck", "%1: error: %2").arg(fileName, error.message()));
        result.exitStatus = 2;
        return result;
    }
    // However large the file is, no more than 16 MiB and one byte are loaded. file.size() tells
    // checkBankBytes about the rest.
    const QByteArray bytes = file.read(kCheckReadLimit + 1);
    // No bytes alone is no failure, as the file may be empty; the error state must say so too.
    // Bytes that arrived before an error are still checked.
    if (bytes.isEmpty() && file.error() != QFileDevice::NoError) {
        result.output.append(QCoreApplication::translate("BankCheck", "%1: error: Cannot read file %1").arg(fileName));
        result.exitStatus = 2;
        return result;
    }

    const BankCheckReport report = checkBankBytes(bytes, file.size(), fileName, decodes);
    const std::vector<BankIssue>& issues = report.issues;
    const BankFormat format = report.format;
    const int questions = report.questions;
    const int pictureErrors = report.pictureErrors;

    int errors = 0;
    int warnings = 0;
    for (const BankIssue& issue : issues) {
        result.output.append(issueLine(fileName, issue));
        // A skipped question counts as a warning here, and the summary gives the skipped ones once
        // more as a number of their own.
        ++(issue.kind == BankIssue::Kind::Error ? errors : warnings);
    }
    // One error of any kind gives status 1, a picture's included; warnings leave it at 0. The
    // verdict compares the two counts: 3 errors with 3 from pictures means that only pictures are
    // missing, 3 with 2 from pictures leaves another error, and the bank counts as refused.
    result.exitStatus = errors > 0 ? 1 : 0;
    // Start Quiz asks a question whose picture cannot be shown without it.
    const QString verdict = errors == 0 ? QCoreApplication::translate("BankCheck", "Start Quiz can use it")
        : errors == pictureErrors       ? QCoreApplication::translate(
                    "BankCheck", "Start Quiz asks the questions without the pictures that cannot be shown")
                                  : QCoreApplication::translate("BankCheck", "Start Quiz would refuse it");
    //: The checker's summary: file, format, the counts of questions, skipped
    //: questions, errors and warnings, then the verdict.
    result.output.append(
        QCoreApplication::translate("BankCheck", "%1: %2 bank, %3, %4, %5, %6: %7")
            .arg(fileName, bankFormatName(format),
                QCoreApplication::translate("BankCheck", "%n question(s)", nullptr, questions),
                skippedCountText(skippedCount(issues)),
                QCoreApplication::translate("BankCheck", "%n error(s)", nullptr, errors),
                QCoreApplication::translate("BankCheck", "%n warning(s)", nullptr, warnings), verdict));
    return result;
}

// The order is read, convert, list the issues, write, sum up. The output is not opened before the
// questions are converted, so a bank that cannot be read or yields no question leaves an existing
// output as it was.
BankToolResult convertBankFile(const QString& inFileName, const QString& outFileName, BankFormat to)
{
    BankToolResult result;
    QString text;
    try {
        QFile file;
        openRegularFileForReading(file, inFileName);
        text = readBankText(file, inFileName);
    } catch (const TrivoloError& error) {
        result.output.append(
            QCoreApplication::translate("BankCheck", "%1: error: %2").arg(inFileName, error.message()));
        result.exitStatus = 1;
        return result;
    }
    const BankFormat from = detectBankFormat(splitTextLines(text), inFileName);
    BankReading reading = readBankQuestions(text, from);
    BankConversion conversion = convertQuestions(reading.questions, to);
    const BankWriting& writing = conversion.writing;
    // Only the issues are moved out of reading. Its questions are needed further down, where
    // writing.written indexes them.
    std::vector<BankIssue> issues = std::move(reading.issues);
    issues.insert(issues.end(), conversion.issues.begin(), conversion.issues.end());
    // Pictures are named from the bank's folder: a bank written elsewhere
    // finds them only once they are copied beside it.
    if (to != BankFormat::Aiken && outFileName != QStringLiteral("-")
        && QFileInfo(outFileName).absolutePath() != QFileInfo(inFileName).absolutePath()) {
        // The first written question with a picture gives the line of one warning for all. The
        // folders above are compared as absolute paths with links unresolved, so a link to the
        // bank's own folder counts as another folder.
        const auto withPicture = std::find_if(writing.written.begin(), writing.written.end(),
            [&reading](std::size_t index) { return reading.questions[index].picture.has_value(); });
        if (withPicture != writing.written.end())
            issues.push_back(BankIssue { reading.questions[*withPicture].line, BankIssue::Kind::Warning,
                QCoreApplication::translate(
                    "BankCheck", "the pictures are named from the folder of %1; copy them beside %2")
                    .arg(inFileName, outFileName) });
    }
    sortByLine(issues);
    for (const BankIssue& issue : issues)
        result.output.append(issueLine(inFileName, issue));

    const int converted = static_cast<int>(writing.written.size());
    // issues holds what the reader and the writer reported, so questions skipped at either stage
    // are counted.
    const int skipped = skippedCount(issues);
    if (converted == 0) {
        result.output.append(
            QCoreApplication::translate("BankCheck", "%1: no question could be converted; %2 not written")
                .arg(inFileName, outFileName));
        result.exitStatus = 1;
        return result;
    }
    // The output is UTF-8 with an LF after every line, the last one included, whatever the input
    // used.
    QByteArray bytes;
    for (const QString& line : writing.lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    // "-" is the standard output; a FIFO or a device is written into, never
    // replaced by a file; a failed write keeps the old file.
    const bool toStandardOutput = outFileName == QStringLiteral("-");
    // Set before the write is tried, so that the message of a failed write goes to the standard
    // error too.
    result.messagesToStandardError = toStandardOutput;
    try {
        if (toStandardOutput)
            writeToStream(1, bytes, QCoreApplication::translate("BankCheck", "the standard output"));
        else
            writeWholeFile(outFileName, bytes, StreamTargets::WriteInto);
    } catch (const TrivoloError& error) {
        result.output.append(QCoreApplication::translate("BankCheck", "%1: error: cannot write the file: %2")
                                 .arg(outFileName, error.message()));
        result.exitStatus = 1;
        return result;
    }
    // Only a warning, as the file is already written and the status stays 0. The limit counts
    // bytes, so a letter that takes two bytes in UTF-8 counts twice.
    if (to == BankFormat::Trivolo && bytes.size() > kBankSizeLimit)
        result.output.append(QCoreApplication::translate("BankCheck",
            "%1: warning: the file holds %n bytes; Start Quiz reads a bank of at most %2", nullptr, int(bytes.size()))
                                 .arg(outFileName, QString::number(kBankSizeLimit)));
    //: %4 is the count of skipped questions ("2 skipped")
    result.output.append(
        QCoreApplication::translate("BankCheck", "%1: %n question(s) converted from %2 to %3, %4", nullptr, converted)
            .arg(outFileName, bankFormatName(from), bankFormatName(to), skippedCountText(skipped)));
    return result;
}
