/*
 * Turns the answer rows of one bank into figures for each question, then gives those figures as
 * screen cells or as lines of a comma-separated file. The figures take two passes over the table:
 * the first totals each finished quiz, and the second scores each question against what is left of
 * its quiz's totals, so it cannot start before the first has ended. A figure that cannot be worked
 * out stays NaN from there on, and the output functions turn it into a dash or an empty field.
 */
#include "results/QuestionStatistics.h"

#include "results/ResultsLogLine.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"

#include <QCoreApplication>
#include <cmath>
#include <unordered_map>

namespace {

// Running sums over pairs of question score x and rest-of-quiz score y. They are enough to get the
// correlation at the end without keeping the pairs. n is a double so that the products with it are
// not done in integers.
struct Sums {
    double n = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
};

// Pearson's correlation from the sums alone. The pairs (1, 1) and (0, 0) give n = 2 and 1 for each
// other sum, so sxx = syy = sxy = 2 * 1 - 1 * 1 = 1 and the result is 1.
double correlation(const Sums& s)
{
    if (s.n < 2)
        return QuestionFigures::kNone;
    // Each of these is n squared times the variance or covariance. The factor cancels in the final
    // ratio, and it is why the threshold below grows with n squared too.
    const double sxx = s.n * s.xx - s.x * s.x;
    const double syy = s.n * s.yy - s.y * s.y;
    const double sxy = s.n * s.xy - s.x * s.y;
    // Rounding leaves a constant series a tiny variance, not zero.
    const double tiny = 1e-12 * s.n * s.n;
    // A series without spread would make the divisor zero or mere rounding noise, so there is no
    // correlation to give.
    if (sxx <= tiny || syy <= tiny)
        return QuestionFigures::kNone;
    return sxy / std::sqrt(sxx * syy);
}

} // namespace

BankQuestionStatistics questionStatistics(const AnswersTable& table, int bank)
{
    BankQuestionStatistics statistics;
    // An unknown bank gives empty statistics with zero counts, which looks the same as a bank
    // without any quizzes.
    if (bank < 0 || static_cast<std::size_t>(bank) >= table.banks().size())
        return statistics;
    statistics.quizzes = table.banks()[static_cast<std::size_t>(bank)].quizzes;
    statistics.unfinishedQuizzes = table.banks()[static_cast<std::size_t>(bank)].unfinishedQuizzes;

    // Each finished quiz's points, earned and possible.
    std::vector<double> earned(static_cast<std::size_t>(table.quizCount()), 0.0);
    // Both vectors are indexed by a row's quiz, so each quiz index has to be below quizCount().
    std::vector<double> possible(earned.size(), 0.0);
    int largestNumber = 0;
    for (const AnswerRow& row : table.rows()) {
        // The second pass must skip exactly the same rows. A row let through there alone could
        // index past the end of items, or have its points subtracted from a total they were not
        // added to.
        if (row.bank != bank || row.unfinished || row.question <= 0)
            continue;
        earned[static_cast<std::size_t>(row.quiz)] += row.pointsEarned;
        possible[static_cast<std::size_t>(row.quiz)] += row.pointsPossible;
        largestNumber = std::max(largestNumber, row.question);
    }

    struct Item {
        int asked = 0;
        int right = 0;
        double score = 0;
        int scored = 0;
        double seconds = 0;
        Sums sums;
    };
    // Indexed by question number itself, so slot 0 stays unused. Without any matching row there is
    // just that slot, and the last loop does not run.
    std::vector<Item> items(static_cast<std::size_t>(largestNumber) + 1);
    // (question, wrong answer) -> times chosen, and the order first seen.
    std::unordered_map<qint64, int> wrongCounts;
    std::unordered_map<qint64, int> wrongFirstSeen;
    for (const AnswerRow& row : table.rows()) {
        if (row.bank != bank || row.unfinished || row.question <= 0)
            continue;
        Item& item = items[static_cast<std::size_t>(row.question)];
        ++item.asked;
        item.seconds += row.seconds;
        if (row.outcome == AnswerOutcome::Right)
            ++item.right;
        if (row.wrongChoice >= 0) {
            // Question in the high 32 bits, text id in the low 32: question 3 with text 5 gives 3
            // * 4294967296 + 5 = 12884901893. The second loop below takes the key apart the same
            // way.
            const qint64 key = (qint64(row.question) << 32) | quint32(row.wrongChoice);
            ++wrongCounts[key];
            // The size before insertion serves as the sequence number: 0 for the first pair, 1 for
            // the next new one. A pair already present keeps its first number.
            wrongFirstSeen.try_emplace(key, static_cast<int>(wrongFirstSeen.size()));
        }
        // A question worth no points still counts as asked, with its seconds and its wrong answer,
        // but has no share to add to the facility. That is why scored is kept apart from asked.
        if (row.pointsPossible <= 0)
            continue;
        const double x = double(row.pointsEarned) / row.pointsPossible;
        item.score += x;
        ++item.scored;
        // The quiz total includes this question, which would correlate with itself if left in.
        // With 7 of 10 points in the quiz and 2 of 2 here, x is 1 and y is (7 - 2) / 8 = 0.625.
        const double restPossible = possible[static_cast<std::size_t>(row.quiz)] - row.pointsPossible;
        // A quiz with no other points has no rest to compare with. Its score already counts for
        // the facility, so n can be smaller than scored.
        if (restPossible <= 0)
            continue;
        const double y = (earned[static_cast<std::size_t>(row.quiz)] - row.pointsEarned) / restPossible;
        Sums& s = item.sums;
        s.n += 1;
        s.x += x;
        s.y += y;
        s.xx += x * x;
        s.yy += y * y;
        s.xy += x * y;
    }

    // Text id and count of the leading wrong answer for each question. The starting count of 0
    // loses to any real one, and the id -1 remains where no wrong answer was chosen.
    std::vector<std::pair<int, int>> commonWrong(items.size(), { -1, 0 });
    std::vector<int> commonWrongSeen(items.size(), 0);
    // The map's order is unspecified, so ties are settled by the first-seen number; otherwise
    // equal counts could give different answers from run to run.
    for (const auto& [key, count] : wrongCounts) {
        const auto question = static_cast<std::size_t>(key >> 32);
        const int text = static_cast<int>(key & 0xffffffff);
        const int seen = wrongFirstSeen[key];
        auto& best = commonWrong[question];
        if (count > best.second || (count == best.second && seen < commonWrongSeen[question])) {
            best = { text, count };
            commonWrongSeen[question] = seen;
        }
    }

    // Counting upwards puts the questions in number order. Numbers that were not asked are
    // skipped, which also keeps the division by asked below from being by zero.
    for (int number = 1; number <= largestNumber; ++number) {
        const Item& item = items[static_cast<std::size_t>(number)];
        if (item.asked == 0)
            continue;
        QuestionFigures figures;
        figures.number = number;
        figures.text = table.questionText(bank, number);
        figures.asked = item.asked;
        figures.right = item.right;
        if (item.scored > 0)
            figures.facility = item.score / item.scored;
        figures.discrimination = correlation(item.sums);
        figures.meanSeconds = item.seconds / item.asked;
        const auto& [wrongText, wrongCount] = commonWrong[static_cast<std::size_t>(number)];
        if (wrongText >= 0) {
            figures.commonWrong = table.text(wrongText);
            figures.commonWrongCount = wrongCount;
        }
        statistics.questions.push_back(std::move(figures));
    }
    return statistics;
}

QString questionColumnTitle(int column)
{
    switch (column) {
    case QuestionNumberColumn:
        //: The column of the question's number in the bank
        return QCoreApplication::translate("QuestionStatistics", "No.");
    case QuestionTextColumn:
        return QCoreApplication::translate("QuestionStatistics", "Question");
    case QuestionAskedColumn:
        return QCoreApplication::translate("QuestionStatistics", "Asked");
    case QuestionFacilityColumn:
        return QCoreApplication::translate("QuestionStatistics", "Facility");
    case QuestionDiscriminationColumn:
        return QCoreApplication::translate("QuestionStatistics", "Discrimination");
    case QuestionSecondsColumn:
        return QCoreApplication::translate("QuestionStatistics", "Mean seconds");
    case QuestionWrongColumn:
        return QCoreApplication::translate("QuestionStatistics", "Wrong answer chosen most");
    case QuestionNoteColumn:
        return QCoreApplication::translate("QuestionStatistics", "Note");
    default:
        return {};
    }
}

namespace {

// The macro marks the text for translation but leaves it in English, so noteOf can give either
// form from the same constant.
const char* const kMostGotItWrong = QT_TRANSLATE_NOOP("QuestionStatistics", "most got it wrong");
const char* const kBetterGotItWrong = QT_TRANSLATE_NOOP("QuestionStatistics", "better candidates got it wrong more");

// The note in English for the exported file, translated for the screen and
// the printed report.
QString noteOf(const QuestionFigures& figures, bool translated)
{
    const auto text = [translated](const char* english) {
        return translated ? QCoreApplication::translate("QuestionStatistics", english) : QString::fromUtf8(english);
    };
    QStringList notes;
    if (figures.mostGotItWrong())
        notes.append(text(kMostGotItWrong));
    // Comparisons with NaN are false, so a question with an undefined discrimination gets no note
    // here, and likewise for the facility in mostGotItWrong().
    if (figures.discrimination < 0)
        notes.append(text(kBetterGotItWrong));
    return notes.join(QStringLiteral("; "));
}

// Both values go into one arg() call, so a "%2" inside the answer's own text is left as it stands.
// Two chained calls would replace it with the count.
QString wrongText(const QuestionFigures& figures)
{
    if (figures.commonWrongCount == 0)
        return {};
    //: A wrong answer and the number of times it was chosen, e.g. "Paris (3×)"
    return QCoreApplication::translate("QuestionStatistics", "%1 (%2×)")
        .arg(figures.commonWrong, QString::number(figures.commonWrongCount));
}

} // namespace

QString questionCellText(const QuestionFigures& figures, int column, const QLocale& locale)
{
    const QString none = QStringLiteral("–");
    switch (column) {
    case QuestionNumberColumn:
        return QString::number(figures.number);
    case QuestionTextColumn:
        return figures.text;
    case QuestionAskedColumn:
        return QString::number(figures.asked);
    case QuestionFacilityColumn:
        // The facility is kept as a share from 0 to 1, so 2 of 3 right shows as 67 %. The exported
        // file has the share itself, 0.667.
        return std::isnan(figures.facility) ? none
                                            : locale.toString(100.0 * figures.facility, 'f', 0) + QStringLiteral(" %");
    case QuestionDiscriminationColumn:
        return std::isnan(figures.discrimination) ? none : locale.toString(figures.discrimination, 'f', 2);
    case QuestionSecondsColumn:
        return std::isnan(figures.meanSeconds) ? none : locale.toString(figures.meanSeconds, 'f', 1);
    case QuestionWrongColumn:
        return wrongText(figures);
    case QuestionNoteColumn:
        return noteOf(figures, true);
    default:
        return {};
    }
}

// The pointers must not be null, and the order and choice of questions are the caller's. Unlike
// the screen, a missing figure becomes an empty field, so that a column of numbers holds no
// dashes.
QByteArray questionStatisticsCsv(const std::vector<const QuestionFigures*>& questions)
{
    QByteArray out("Question,Question text,Asked,Right,Facility,Discrimination,Mean seconds,"
                   "Wrong answer chosen most,Times chosen,Note\r\n");
    const auto number = [](double value, int decimals) {
        return std::isnan(value) ? QString() : QString::number(value, 'f', decimals);
    };
    for (const QuestionFigures* figures : questions) {
        // The texts as spreadsheets are to take them, never as formulas; the
        // figures (a discrimination may be negative) as numbers.
        const QStringList fields { QString::number(figures->number), spreadsheetTextField(figures->text),
            QString::number(figures->asked), QString::number(figures->right), number(figures->facility, 3),
            number(figures->discrimination, 3), number(figures->meanSeconds, 1),
            spreadsheetTextField(figures->commonWrong),
            figures->commonWrongCount > 0 ? QString::number(figures->commonWrongCount) : QString(),
            noteOf(*figures, false) };
        out += csvLine(fields);
    }
    return out;
}

// The inner error's message becomes the reason in the new one, which adds the file name.
// Exceptions of other types pass through unchanged.
void exportQuestionStatisticsCsv(const QString& fileName, const std::vector<const QuestionFigures*>& questions)
{
    try {
        writeWholeFile(fileName, questionStatisticsCsv(questions), StreamTargets::WriteInto);
    } catch (const TrivoloError& error) {
        throw TrivoloError(QCoreApplication::translate("QuestionStatistics", "Unable to write to %1 (%2)")
                               .arg(fileName, error.message()));
    }
}
