#include "bank/GiftFormat.h"

#include "bank/RichText.h"
#include "lines/BankLine.h"
#include "util/TextUtils.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace {

// An escaped character is held, until the question has been split, as one of
// these noncharacters, so no splitting step can take it for syntax. The
// noncharacters an input may hold itself are dropped first.
constexpr char16_t kEscapedBase = 0xFDD0;
constexpr char16_t kEscapedLast = 0xFDEF;
const QString kEscapable = QStringLiteral("\\~=#{}:n");

QString hideEscapes(const QString& text)
{
    QString hidden;
    hidden.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= kEscapedBase && c.unicode() <= kEscapedLast)
            continue;
        if (c == u'\\' && i + 1 < text.size()) {
            const qsizetype which = kEscapable.indexOf(text.at(i + 1));
            if (which >= 0) {
                hidden.append(QChar(char16_t(kEscapedBase + which)));
                ++i;
                continue;
            }
        }
        hidden.append(c);
    }
    return hidden;
}

QString restoreEscapes(const QString& text)
{
    QString restored = text;
    for (QChar& c : restored) {
        const char16_t code = c.unicode();
        if (code >= kEscapedBase && code < kEscapedBase + kEscapable.size()) {
            const QChar original = kEscapable.at(code - kEscapedBase);
            c = original == u'n' ? QChar(u'\n') : original;
        }
    }
    return restored;
}

enum class TextFormat { Moodle, Html, Plain, Markdown };

// Takes a leading "[html]", "[plain]", "[markdown]" or "[moodle]" off text;
// fallback when there is none.
TextFormat takeFormat(QString& text, TextFormat fallback)
{
    static const std::pair<QString, TextFormat> kFormats[] = {
        { QStringLiteral("[moodle]"), TextFormat::Moodle },
        { QStringLiteral("[html]"), TextFormat::Html },
        { QStringLiteral("[plain]"), TextFormat::Plain },
        { QStringLiteral("[markdown]"), TextFormat::Markdown },
    };
    for (const auto& [tag, format] : kFormats) {
        if (text.startsWith(tag)) {
            text = text.mid(tag.size()).trimmed();
            return format;
        }
    }
    return fallback;
}

// The text as the platform shows it, on one line: escapes restored, markup
// turned into text as a browser shows it, line breaks into blanks. The
// platform's own format takes HTML too; text without "<" or "&" reads the
// same either way.
QString shownText(const QString& hidden, TextFormat format, QList<RichTextImage>* images = nullptr)
{
    QList<RichTextImage> found;
    QString text = restoreEscapes(hidden);
    switch (format) {
    case TextFormat::Html:
        text = plainTextOfHtml(text, found);
        break;
    case TextFormat::Moodle:
        if (text.contains(u'<') || text.contains(u'&'))
            text = plainTextOfHtml(text, found);
        break;
    case TextFormat::Markdown:
        text = plainTextOfMarkdown(text, found);
        break;
    case TextFormat::Plain:
        break;
    }
    static const QRegularExpression lineBreak(QStringLiteral("\\s*[\\r\\n\\x{2028}\\x{2029}]+\\s*"));
    text.replace(lineBreak, QStringLiteral(" "));
    if (images)
        *images = std::move(found);
    return text.trimmed();
}

// The platforms export a question's own files as "@@PLUGINFILE@@/name", kept
// beside the bank; a "src" is a URL, so "%20" stands for a blank.
const QString kPluginFile = QStringLiteral("@@PLUGINFILE@@/");

QuestionPicture pictureOfImage(const RichTextImage& image, int line)
{
    QString source = image.source.trimmed();
    if (source.startsWith(kPluginFile)) {
        source = source.mid(kPluginFile.size());
        // Their exporter may add "?time=..." to the name.
        const qsizetype query = source.indexOf(u'?');
        if (query >= 0)
            source.truncate(query);
    }
    QuestionPicture picture;
    picture.file = QUrl::fromPercentEncoding(source.toUtf8());
    picture.alt = image.alt.simplified();
    picture.line = line;
    return picture;
}

// Text as HTML that reads back as the same text: markup characters as
// entities, and each blank after another as a no-break space, which the HTML
// reader reads as a blank without running it into the one before.
QString htmlOfText(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (c == u'"')
            out += QStringLiteral("&quot;");
        else if (c == u' ' && i > 0 && text.at(i - 1) == u' ')
            out += QStringLiteral("&#160;");
        else
            out += c;
    }
    return out;
}

// The "[html]" text of a question with its picture after the text.
QString htmlWithPicture(const QString& text, const QuestionPicture& picture)
{
    QString image
        = QStringLiteral("<img src=\"") + QString::fromLatin1(QUrl::toPercentEncoding(picture.file, "/")) + u'"';
    if (!picture.alt.isEmpty())
        image += QStringLiteral(" alt=\"") + htmlOfText(picture.alt) + u'"';
    image += u'>';
    // Blanks other than the space (a tab kept from a code block) are run
    // together by HTML outside preformatted text.
    const bool preformatted = std::any_of(text.begin(), text.end(), [](QChar c) { return c == u'\t' || c == u'\f'; });
    if (preformatted) {
        QString kept = text;
        kept.replace(u'&', QStringLiteral("&amp;"))
            .replace(u'<', QStringLiteral("&lt;"))
            .replace(u'>', QStringLiteral("&gt;"));
        return QStringLiteral("[html]<pre>") + kept + QStringLiteral("</pre>") + image;
    }
    return QStringLiteral("[html]") + htmlOfText(text) + image;
}

// A feedback text as shown: in the format its own tag names, else in the
// question's.
QString shownFeedback(QString hidden, TextFormat questionFormat)
{
    hidden = hidden.trimmed();
    const TextFormat format = takeFormat(hidden, questionFormat);
    return shownText(hidden, format);
}

// One answer of a multiple-choice block.
struct GiftAnswer {
    QString text;
    QString feedback;
    bool right = false;
};

// A leading "%n%" weight, in percent; none when the answer has none.
std::optional<double> takeWeight(QString& answer)
{
    static const QRegularExpression weight(QStringLiteral("^%(-?[0-9]+(?:\\.[0-9]*)?)%"));
    const QRegularExpressionMatch match = weight.match(answer);
    if (!match.hasMatch())
        return std::nullopt;
    answer = answer.mid(match.capturedLength()).trimmed();
    return match.captured(1).toDouble();
}

// The answer text and its feedback: the text after the first "#".
std::pair<QString, QString> splitFeedback(const QString& answer)
{
    const qsizetype hash = answer.indexOf(u'#');
    if (hash < 0)
        return { answer.trimmed(), QString() };
    return { answer.left(hash).trimmed(), answer.mid(hash + 1).trimmed() };
}

struct Block {
    int line = 0;
    QStringList text;
    // The line of each line of text, from 1.
    std::vector<int> textLines;
    QStringList comments;
    std::vector<int> commentLines;
};

class GiftQuestionReader {
public:
    explicit GiftQuestionReader(BankReading& reading)
        : m_reading(reading)
    {
    }

    void read(const Block& block);

private:
    void skip(int line, const QString& reason)
    {
        m_reading.issues.push_back(BankIssue { line, BankIssue::Kind::Skipped, reason });
    }
    bool readValues(const Block& block, BankQuestion& question);
    bool readChoices(const QString& answers, TextFormat format, int line, BankQuestion& question);
    bool readTrueFalse(const QString& answers, TextFormat format, BankQuestion& question);

    BankReading& m_reading;
};

bool GiftQuestionReader::readValues(const Block& block, BankQuestion& question)
{
    static const QRegularExpression marker(QStringLiteral("^//\\s*Trivolo:(.*)$"));
    for (qsizetype i = 0; i < block.comments.size(); ++i) {
        const QRegularExpressionMatch match = marker.match(block.comments.at(i));
        if (!match.hasMatch())
            continue;
        const QStringList items = match.captured(1).split(u' ', Qt::SkipEmptyParts);
        for (const QString& item : items) {
            // The comment's values are time and weighting lines, their
            // letters in any case.
            const BankLineKind kind = bankLineKind(item.left(kPrefixLength).toUpper());
            const BankValueText value { item.mid(kPrefixLength), block.commentLines[static_cast<std::size_t>(i)] };
            if (kind != BankLineKind::Time && kind != BankLineKind::Weighting)
                continue;
            if (!parseWholeNumber(value.text)) {
                skip(block.line,
                    QCoreApplication::translate("GiftFormat", "'%1' is not a valid integer value (line %2)")
                        .arg(value.text, QString::number(value.line)));
                return false;
            }
            (kind == BankLineKind::Time ? question.time : question.weighting) = value;
        }
    }
    return true;
}

bool GiftQuestionReader::readTrueFalse(const QString& answers, TextFormat format, BankQuestion& question)
{
    QStringList parts = answers.split(u'#');
    const QString value = parts.first().trimmed().toLower();
    bool right = false;
    if (value == QStringLiteral("t") || value == QStringLiteral("true"))
        right = true;
    else if (value != QStringLiteral("f") && value != QStringLiteral("false"))
        return false;
    // "{TRUE#shown for a wrong answer#shown for the right one}".
    const QString wrongFeedback = parts.size() > 1 ? shownFeedback(parts.at(1), format) : QString();
    const QString rightFeedback = parts.size() > 2 ? shownFeedback(parts.at(2), format) : QString();
    const QString yes = QStringLiteral("True");
    const QString no = QStringLiteral("False");
    question.answers = right ? QStringList { yes, no } : QStringList { no, yes };
    question.feedback = QStringList { rightFeedback, wrongFeedback };
    return true;
}

bool GiftQuestionReader::readChoices(const QString& answers, TextFormat format, int line, BankQuestion& question)
{
    QString marked = answers;
    marked.replace(u'=', QStringLiteral("~="));
    // Nothing before the first marker, and nothing between two markers
    // ("~~"), is no answer.
    const QStringList pieces = marked.split(u'~');
    std::vector<GiftAnswer> choices;
    // Whether any answer is marked "=" or carries a "%n%" weight.
    bool weighted = false;
    for (QString piece : pieces) {
        piece = piece.trimmed();
        if (piece.isEmpty())
            continue;
        GiftAnswer choice;
        double weight = 0;
        if (piece.startsWith(u'=')) {
            weight = 100;
            weighted = true;
            piece = piece.mid(1).trimmed();
        }
        if (const std::optional<double> given = takeWeight(piece)) {
            weight = *given;
            weighted = true;
        }
        choice.right = weight == 100;
        auto [text, feedback] = splitFeedback(piece);
        const TextFormat answerFormat = takeFormat(text, format);
        choice.text = shownText(text, answerFormat);
        // The platform reads an answer's feedback in the question's format
        // unless the feedback names its own.
        choice.feedback = shownFeedback(feedback, format);
        choices.push_back(std::move(choice));
    }
    // An answer of a weight alone ("~%50%") has nothing to show.
    if (std::any_of(choices.begin(), choices.end(), [](const GiftAnswer& a) { return a.text.isEmpty(); })) {
        //: Why a question is skipped; completes "question skipped: ".
        skip(line, QCoreApplication::translate("GiftFormat", "an empty answer"));
        return false;
    }
    const auto rightCount = std::count_if(choices.begin(), choices.end(), [](const GiftAnswer& a) { return a.right; });
    if (rightCount == 0) {
        skip(line,
            weighted
                ? QCoreApplication::translate("GiftFormat", "no answer is fully right (partial credit counts as wrong)")
                : QCoreApplication::translate("GiftFormat", "no answer is marked right (=)"));
        return false;
    }
    if (rightCount > 1) {
        skip(line, QCoreApplication::translate("GiftFormat", "several right answers"));
        return false;
    }
    if (choices.size() < 2) {
        skip(line, QCoreApplication::translate("GiftFormat", "fewer than two answers"));
        return false;
    }
    if (choices.size() > static_cast<std::size_t>(kMaxAnswers)) {
        skip(line,
            QCoreApplication::translate(
                "GiftFormat", "%n answers, more than the quiz offers (%1)", nullptr, int(choices.size()))
                .arg(kMaxAnswers));
        return false;
    }
    std::stable_partition(choices.begin(), choices.end(), [](const GiftAnswer& a) { return a.right; });
    for (const GiftAnswer& choice : choices) {
        question.answers.append(choice.text);
        question.feedback.append(choice.feedback);
    }
    return true;
}

void GiftQuestionReader::read(const Block& block)
{
    QString text = hideEscapes(block.text.join(u'\n')).trimmed();
    if (text.isEmpty())
        return;
    if (text.startsWith(QStringLiteral("$CATEGORY:"))) {
        // The platforms' importer takes the whole block for the category
        // line and drops the question under it.
        if (block.text.size() > 1)
            skip(block.textLines[1],
                QCoreApplication::translate("GiftFormat",
                    "the question stands right under the \"$CATEGORY:\" line %1 with no blank line "
                    "between, so it is read as part of that line (the platforms drop it too)")
                    .arg(block.line));
        return;
    }
    const int line = block.line;
    BankQuestion question;
    question.line = line;

    if (text.startsWith(QStringLiteral("::"))) {
        text = text.mid(2);
        const qsizetype end = text.indexOf(QStringLiteral("::"));
        if (end >= 0) {
            question.title = shownText(text.left(end), TextFormat::Plain);
            text = text.mid(end + 2).trimmed();
        }
    }

    const qsizetype open = text.indexOf(u'{');
    if (open < 0) {
        skip(line, QCoreApplication::translate("GiftFormat", "a description (no answer block)"));
        return;
    }
    const qsizetype close = text.indexOf(u'}', open);
    if (close < 0) {
        skip(line, QCoreApplication::translate("GiftFormat", "the answer block has no closing \"}\""));
        return;
    }
    if (text.indexOf(u'{', close) >= 0) {
        skip(line, QCoreApplication::translate("GiftFormat", "more than one answer block"));
        return;
    }
    QString answers = text.mid(open + 1, close - open - 1).trimmed();
    QString questionText
        = close == text.size() - 1 ? text.left(open) : text.left(open) + QStringLiteral("_____") + text.mid(close + 1);
    questionText = questionText.trimmed();
    const TextFormat format = takeFormat(questionText, TextFormat::Moodle);
    QList<RichTextImage> images;
    question.text = shownText(questionText, format, &images);
    if (!images.isEmpty())
        question.picture = pictureOfImage(images.first(), line);

    const qsizetype general = answers.indexOf(QStringLiteral("####"));
    if (general >= 0) {
        question.generalFeedback = shownFeedback(answers.mid(general + 4), format);
        answers = answers.left(general).trimmed();
    }

    if (answers.isEmpty()) {
        skip(line, QCoreApplication::translate("GiftFormat", "an essay question"));
        return;
    }
    if (answers.startsWith(u'#')) {
        skip(line, QCoreApplication::translate("GiftFormat", "a numerical question"));
        return;
    }
    if (answers.contains(u'~')) {
        if (!readChoices(answers, format, line, question))
            return;
    } else if (answers.contains(u'=') && answers.contains(QStringLiteral("->"))) {
        skip(line, QCoreApplication::translate("GiftFormat", "a matching question"));
        return;
    } else if (!readTrueFalse(answers, format, question)) {
        skip(line, QCoreApplication::translate("GiftFormat", "a short-answer question"));
        return;
    }
    if (!readValues(block, question))
        return;
    if (question.text.isEmpty() && !question.picture)
        m_reading.issues.push_back(BankIssue { line, BankIssue::Kind::Warning,
            QCoreApplication::translate("GiftFormat", "the question has no text to show") });
    if (images.size() > 1)
        m_reading.issues.push_back(BankIssue { line, BankIssue::Kind::Warning,
            QCoreApplication::translate("GiftFormat",
                "the question holds %n pictures; the quiz shows the first, \"%1\"", nullptr, int(images.size()))
                .arg(question.picture->file) });
    m_reading.questions.push_back(std::move(question));
}

// The platforms' exporter escapes these; "\" first, so no escape is doubled.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (QStringLiteral("\\~=#{}:").contains(c))
            out.append(u'\\');
        if (c == u'\n') {
            out.append(QStringLiteral("\\n"));
            continue;
        }
        out.append(c);
    }
    return out;
}

bool startsWithFormat(const QString& text)
{
    for (const char* tag : { "[moodle]", "[html]", "[plain]", "[markdown]" })
        if (text.startsWith(QLatin1String(tag)))
            return true;
    return false;
}

// "[plain]" for a text that would read as naming its own format.
QString ownFormat(const QString& text)
{
    return startsWithFormat(text) ? QStringLiteral("[plain]") : QString();
}

// A text the platform's default format would read as markup.
bool looksLikeMarkup(const QString& text)
{
    return text.contains(u'<') || text.contains(u'&');
}

} // namespace

BankReading readGiftBank(const QStringList& lines)
{
    BankReading reading;
    GiftQuestionReader reader(reading);
    Block block;
    for (qsizetype i = 0; i <= lines.size(); ++i) {
        const QString line = i < lines.size() ? lines.at(i) : QString();
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            if (!block.text.isEmpty())
                reader.read(block);
            block = Block {};
            continue;
        }
        if (trimmed.startsWith(QStringLiteral("//"))) {
            block.comments.append(trimmed);
            block.commentLines.push_back(static_cast<int>(i + 1));
            continue;
        }
        if (block.text.isEmpty())
            block.line = static_cast<int>(i + 1);
        block.text.append(line);
        block.textLines.push_back(static_cast<int>(i + 1));
    }
    return reading;
}

BankWriting writeGiftBank(const std::vector<BankQuestion>& questions)
{
    BankWriting writing;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        const BankQuestion& question = questions[index];
        if (question.answers.size() < 2) {
            writing.issues.push_back(BankIssue { question.line, BankIssue::Kind::Skipped,
                QCoreApplication::translate(
                    "GiftFormat", "fewer than two answers, which GIFT reads as another kind of question") });
            continue;
        }
        // "[plain]" keeps a text that holds markup characters, or would open
        // a comment or name a format, as it is; the answers and feedback
        // take the question's format.
        bool plain = question.text.startsWith(QStringLiteral("//")) || startsWithFormat(question.text)
            || looksLikeMarkup(question.text) || looksLikeMarkup(question.generalFeedback);
        for (qsizetype i = 0; i < question.answers.size(); ++i)
            plain = plain || looksLikeMarkup(question.answers.at(i)) || looksLikeMarkup(question.feedback.value(i));
        // A picture is an image in an HTML text; the answers and feedback,
        // which would take that format, name their own.
        const bool html = question.picture.has_value();
        const auto formatOf
            = [html](const QString& text) { return html ? QStringLiteral("[plain]") : ownFormat(text); };

        writing.written.push_back(index);
        QStringList values;
        if (question.time)
            values.append(makeLine(BankLineKind::Time, question.time->text));
        if (question.weighting)
            values.append(makeLine(BankLineKind::Weighting, question.weighting->text));
        if (!values.isEmpty())
            writing.lines.append(QStringLiteral("// Trivolo: ") + values.join(u' '));

        QString head;
        if (!question.title.isEmpty())
            head = QStringLiteral("::") + escaped(question.title) + QStringLiteral("::");
        if (html)
            writing.lines.append(
                head + escaped(htmlWithPicture(question.text, *question.picture)) + QStringLiteral("{"));
        else
            writing.lines.append(
                head + (plain ? QStringLiteral("[plain]") : QString()) + escaped(question.text) + QStringLiteral("{"));
        for (qsizetype i = 0; i < question.answers.size(); ++i) {
            const QString& answer = question.answers.at(i);
            // A leading "%" would read as a weight.
            QString line = QStringLiteral("\t") + (i == 0 ? u'=' : u'~')
                + (answer.startsWith(u'%') ? QStringLiteral("[plain]") : formatOf(answer)) + escaped(answer);
            const QString feedback = question.feedback.value(i);
            if (!feedback.isEmpty())
                line += u'#' + formatOf(feedback) + escaped(feedback);
            writing.lines.append(line);
        }
        if (!question.generalFeedback.isEmpty())
            writing.lines.append(
                QStringLiteral("\t####") + formatOf(question.generalFeedback) + escaped(question.generalFeedback));
        writing.lines.append(QStringLiteral("}"));
        writing.lines.append(QString());
    }
    return writing;
}
