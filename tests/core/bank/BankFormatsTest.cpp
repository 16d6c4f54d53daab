/*
 * Feeds short question banks in GIFT, Aiken and Trivolo form to the format detection, the readers,
 * the writers and the import, and compares what comes out with literal expectations. Most tests
 * walk a table of rows: a text is split into lines, read, and its questions and issues are
 * flattened into string lists, so one comparison covers a whole question and a failure prints
 * readably. The round trip at the end joins the pieces: random Trivolo banks are read, written to
 * another format, imported and parsed, and must match a direct parse of the original. The tests
 * share no state, and the random banks come from fixed seeds.
 */
#include "bank/AikenFormat.h"
#include "bank/BankFormat.h"
#include "bank/BankImport.h"
#include "bank/BankText.h"
#include "bank/GiftFormat.h"
#include "bank/TrivoloBankFormat.h"
#include "quiz/QuestionBank.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The readers take lines, not one text, so a row can hold its whole bank as a single UTF-8 literal
// with the line ends in it.
QStringList linesOf(const char* text)
{
    return splitTextLines(QString::fromUtf8(text));
}

// A question as the tests write it down: the text, then the answers.
QStringList shape(const BankQuestion& question)
{
    // The readers put the right answer first, so the element after the text is the right one and
    // the wrong ones follow in file order. Title, feedback and values are left out and need checks
    // of their own.
    return QStringList { question.text } + question.answers;
}

// Lists all issues of a reading, warnings as well as skipped questions. The kind is dropped, so a
// test that cares about it has to compare it separately.
QStringList skipped(const BankReading& reading)
{
    QStringList out;
    // The number is filled in first and the text last, so a percent sign with a digit inside an
    // issue's text is not taken for a place marker.
    for (const BankIssue& issue : reading.issues)
        out.append(QStringLiteral("%1: %2").arg(issue.line).arg(issue.text));
    return out;
}

// One text stands here under two names: with "bank.aiken" it must be Aiken, with "bank.txt" its
// Trivolo lines win, which shows that the extension outranks the content. Where GIFT blocks and
// ANSWER: lines meet, two against one gives GIFT and one against two gives Aiken; no row has a
// tie.
TEST(BankFormatTest, TheExtensionDecidesElseTheContent)
{
    struct Row {
        const char* text;
        const char* file;
        BankFormat format;
    };
    const Row rows[] = {
        // ".gift" and ".aiken" decide, whatever the lines look like.
        { "Q::a?\nA::x::y\n", "bank.gift", BankFormat::Gift },
        { "What does\nT::value_type name? {=the element type ~a value}\n", "bank.gift", BankFormat::Gift },
        { "Who? {=a ~b}\nA) x\nANSWER: A\nq::a\na::b\n", "bank.aiken", BankFormat::Aiken },
        { "Only text\n", "bank.aiken", BankFormat::Aiken },
        // Other names: a Trivolo line decides, even among the other formats.
        { "Who? {=a ~b}\nA) x\nANSWER: A\nq::a\na::b\n", "bank.txt", BankFormat::Trivolo },
        { "Who? {=a ~b}\n", "bank.txt", BankFormat::Gift },
        { "::T1:: Who?\n{\n=a\n~b\n}\n", "bank.txt", BankFormat::Gift },
        { "Who?\nA) x\nB) y\nANSWER: A\n", "bank.txt", BankFormat::Aiken },
        // Braces inside Aiken questions are code, not GIFT answer blocks.
        { "What does int f() { return 1; } return?\nA) 1\nB) 0\nANSWER: A\n\n"
          "Which loop never ends?\nA. for (;;) {}\nB. while (false) {}\nANSWER: A\n",
            "quiz.txt", BankFormat::Aiken },
        // Both kinds of evidence: the larger count wins.
        { "Who? {=a ~b}\nWhat? {=a ~b}\nWhich?\nA) x\nB) y\nANSWER: A\n", "bank.txt", BankFormat::Gift },
        { "Who? {=a ~b}\nWhich?\nA) x\nB) y\nANSWER: A\nWhat?\nA) x\nB) y\nANSWER: B\n", "bank.txt",
            BankFormat::Aiken },
        { "Only text\n", "bank.txt", BankFormat::Trivolo },
        // An escaped brace opens no block; a choice line alone is no Aiken.
        { "a \\{ b \\}\nA) x\n", "bank.txt", BankFormat::Trivolo },
        // A brace inside a comment is no evidence.
        { "// {=a ~b}\n", "bank.txt", BankFormat::Trivolo },
    };
    for (const Row& row : rows) {
        // EXPECT_EQ lets the loop go on after a wrong row, and the trace tells which text a
        // failure belongs to.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(detectBankFormat(linesOf(row.text), QLatin1String(row.file)), row.format);
    }
}

// A block with text after it leaves "_____" in its place, while a block at the end leaves nothing.
// Rightness comes from "=" or a weight of 100, so "~%100%yes" is right and "~%50%Galilee" wrong.
// True/false blocks become two ordinary answers with the right one first: {T} gives True, False
// and {FALSE} gives False, True.
TEST(GiftReaderTest, MultipleChoiceQuestionsAsThePlatformsReadThem)
{
    struct Row {
        // Only labels the row in a failure; the reader never sees it.
        const char* name;
        const char* text;
        QStringList question;
    };
    const Row rows[] = {
        { "right answer first, others in order", "Who's buried in Grant's tomb?{~Grant ~Jefferson =no one}",
            { "Who's buried in Grant's tomb?", "no one", "Grant", "Jefferson" } },
        { "missing word", "Grant is {~buried =entombed ~living} in Grant's tomb.",
            { "Grant is _____ in Grant's tomb.", "entombed", "buried", "living" } },
        { "block over several lines, text joined with blanks",
            "The American holiday of Thanksgiving is\n   celebrated on the {\n  ~second\n  ~third\n  =fourth\n} "
            "Thursday of November.",
            { "The American holiday of Thanksgiving is celebrated on the _____ Thursday of November.", "fourth",
                "second", "third" } },
        { "title and comments", "// before\n::Q1:: What? // not a comment\n// inside\n{=a ~b}",
            { "What? // not a comment", "a", "b" } },
        { "escapes resolved before splitting", "1 \\= 1\\: \\{ok\\} \\\\ \\#x\\~{=a\\~b ~c\\=d\\#e ~f\\ng}",
            { "1 = 1: {ok} \\ #x~", "a~b", "c=d#e", "f g" } },
        { "partial credit counts as wrong", "From {~Jerusalem ~%25%Bethlehem ~%50%Galilee =Nazareth}",
            { "From", "Nazareth", "Jerusalem", "Bethlehem", "Galilee" } },
        { "a weight of 100 is right", "W? {~%100%yes ~%-50%no}", { "W?", "yes", "no" } },
        { "true", "1+1=2 {T}", { "1+1=2", "True", "False" } },
        { "false with feedback", "The sun rises in the west.{FALSE#wrong#right}",
            { "The sun rises in the west.", "False", "True" } },
        { "html", "[html]<p>Is <b>3 &lt; 4</b>?</p>{=<i>yes</i> ~no}", { "Is 3 < 4?", "yes", "no" } },
        { "markdown", "[markdown]Is **this** bold?{=yes ~no}", { "Is this bold?", "yes", "no" } },
        { "plain keeps markup characters", "[plain]Is <b> a tag?{=yes ~no}", { "Is <b> a tag?", "yes", "no" } },
        { "default format takes html", "Is <b>this</b> bold?{=yes ~no}", { "Is this bold?", "yes", "no" } },
        { "fixed-pitch text", "[html]Type <tt>ls</tt> or <code>dir</code>:<pre>x</pre>{=yes ~no}",
            { "Type ls or dir: x", "yes", "no" } },
        { "an image has no text", "[html]<img src=\"picture.png\">Pictured?{=yes ~no}", { "Pictured?", "yes", "no" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BankReading reading = readGiftBank(linesOf(row.text));
        // The front question is used below, so an empty reading has to end the test here. The
        // message then lists the issues, which say why the question was skipped.
        ASSERT_EQ(reading.questions.size(), 1u) << skipped(reading).join(u'\n').toStdString();
        EXPECT_EQ(shape(reading.questions.front()), row.question);
        // Partial credit, weights and markup in these rows must not raise even a warning.
        EXPECT_TRUE(reading.issues.empty());
    }
}

// Each text reads as a web browser shows the HTML (or the HTML the Markdown
// stands for): a "<" that opens no tag is text, blanks run together, blocks
// and line breaks become blanks on the quiz's one line.
TEST(GiftReaderTest, TextReadsAsABrowserShowsIt)
{
    struct Row {
        const char* text;
        QStringList question;
    };
    // A doubled backslash before n reaches the reader as GIFT's own escape for a line break. The
    // Markdown rows need it: headings and list items must stand on lines of their own, yet a real
    // blank line would end the question. The braces in the style row are escaped for a like
    // reason, since bare ones would count as an answer block.
    const Row rows[] = {
        { "::a::Which holds for x \\= 0?{=x < 1 ~x < -1}", { "Which holds for x = 0?", "x < 1", "x < -1" } },
        { "Is 2 < 3?{T}", { "Is 2 < 3?", "True", "False" } },
        { "What does for (i = 0; i < n; i++) count?{=to n ~to i}",
            { "What does for (i = 0; i < n; i++) count?", "to n", "to i" } },
        { "[moodle]Is 2 < 3?{=yes ~no}", { "Is 2 < 3?", "yes", "no" } },
        { "[html]Is 2 < 3 && 4 > 3?{=<b>yes</b> ~no <}", { "Is 2 < 3 && 4 > 3?", "yes", "no <" } },
        { "[html]<p>One</p><p>two&nbsp;&amp;   three<br>four</p>{=a ~b}", { "One two & three four", "a", "b" } },
        // A tag left open ends where a browser ends it; a "<" followed by a
        // letter opens a tag, as in a browser.
        { "[html]Is <b>this bold?{=a ~b}", { "Is this bold?", "a", "b" } },
        { "[html]Is a<b or not?{=a ~b}", { "Is a", "a", "b" } },
        { "[html]Hidden<script>alert(1)</script><style>b \\{ color: red \\}</style> parts?{=a ~b}",
            { "Hidden parts?", "a", "b" } },
        { "[html]<ul><li>one</li><li>two</li></ul><table><tr><td>3</td><td>4</td></tr></table>{=a ~b}",
            { "one two 3 4", "a", "b" } },
        { "[markdown]Is 2 < 3 & *so* `x<y`?{=a ~b}", { "Is 2 < 3 & so x<y?", "a", "b" } },
        { "[markdown]# Title\\n\\n- one\\n- two <i>three</i> &amp; ![pic](p.png)\\n{=a ~b}",
            { "Title one two three &", "a", "b" } },
        { "[plain]Is <b> & 2 < 3?{=<i> ~b}", { "Is <b> & 2 < 3?", "<i>", "b" } },
        // Quotes nested deeper than the HTML shows them keep their text.
        { "[markdown]> > > > > > > > > > > > > > > > > > > > deep\\n> > shallow{=a ~b}", { "deep shallow", "a", "b" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const BankReading reading = readGiftBank(linesOf(row.text));
        ASSERT_EQ(reading.questions.size(), 1u) << skipped(reading).join(u'\n').toStdString();
        // The answers are compared too, so these rows also show that choices are converted like
        // the question: "<b>yes</b>" becomes "yes", while the lone "<" after "no" stays.
        EXPECT_EQ(shape(reading.questions.front()), row.question);
    }
}

// Feedback takes the question's format unless it names its own, and its tag
// is never shown.
TEST(GiftReaderTest, FeedbackReadsInItsOwnOrTheQuestionsFormat)
{
    struct Row {
        const char* text;
        // One entry per answer in the order of the answers, so the right answer's feedback comes
        // first, wherever it stood in the block.
        QStringList feedback;
        const char* general;
    };
    // In the third row the answer's own [plain] does not pass on to its feedback: "<b>yes</b>"
    // falls back to the question's [html] and reads "yes". In the second row "**Right**" loses its
    // asterisks to the question's [markdown], while "**No**" keeps them under its own [plain].
    const Row rows[] = {
        { "What is 2 x 4?{=8#[html]<b>Yes</b> ~6#[html]No: two times four ####[html]Four <i>twos</i>}",
            { "Yes", "No: two times four" }, "Four twos" },
        { "[markdown]What is **2 x 4**?{=8#**Right** ~6#[plain]**No** ####[markdown]Four *twos*}",
            { "Right", "**No**" }, "Four twos" },
        { "[html]Which?{=[plain]<a>#<b>yes</b> ~b#x < y}", { "yes", "x < y" }, "" },
        { "2 x 4 = 8{T#[html]<b>No</b>#[markdown]*Yes*}", { "Yes", "No" }, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const BankReading reading = readGiftBank(linesOf(row.text));
        ASSERT_EQ(reading.questions.size(), 1u) << skipped(reading).join(u'\n').toStdString();
        EXPECT_EQ(reading.questions.front().feedback, row.feedback);
        EXPECT_EQ(reading.questions.front().generalFeedback, QString::fromUtf8(row.general));
    }
}

// The question is written with the wrong answer first, so the test also shows that feedback moves
// along with its answer when the right one is put in front.
TEST(GiftReaderTest, FeedbackTitleAndValuesAreKept)
{
    // The first line is an ordinary comment in GIFT, which is how a time limit and a weighting
    // travel in a format that has no place for them. They belong to the question that follows.
    const BankReading reading = readGiftBank(linesOf("// Trivolo: T::30 S::$02\n"
                                                     "::Colours::What's between orange and green? {\n"
                                                     "  ~red # wrong, it's yellow\n"
                                                     "  =yellow # right; good!\n"
                                                     "  ####Think of a rainbow.\n"
                                                     "}\n\n"
                                                     "1+1=2 {T#No.#Yes.}\n"));
    ASSERT_EQ(reading.questions.size(), 2u);
    const BankQuestion& first = reading.questions[0];
    // Lines count from 1, and a question starts at its title, not at the values comment above it.
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.title, "Colours");
    EXPECT_EQ(first.answers, QStringList({ "yellow", "red" }));
    EXPECT_EQ(first.feedback, QStringList({ "right; good!", "wrong, it's yellow" }));
    EXPECT_EQ(first.generalFeedback, "Think of a rainbow.");
    // Both values can be absent and are dereferenced below, so the test must stop here if either
    // is missing.
    ASSERT_TRUE(first.time && first.weighting);
    EXPECT_EQ(first.time->text, "30");
    // The reader keeps a value as the text that was written, dollar sign and leading zero
    // included.
    EXPECT_EQ(first.weighting->text, "$02");
    // The first feedback of a true/false block is shown for the wrong answer.
    EXPECT_EQ(reading.questions[1].feedback, QStringList({ "Yes.", "No." }));
    // The values comment holds for one question only and does not carry over to the next.
    EXPECT_FALSE(reading.questions[1].time);
}

TEST(GiftReaderTest, WhatTheQuizCannotAskIsSkippedWithItsLine)
{
    const BankReading reading = readGiftBank(linesOf("$CATEGORY: tom/general\n\n"
                                                     "Essay {}\n\n"
                                                     "Short {=no one =nobody}\n\n"
                                                     "Number {#4:1}\n\n"
                                                     "Match { =cat -> cat food =dog -> dog food }\n\n"
                                                     "Description only\n\n"
                                                     "Two right {=a =b ~c}\n\n"
                                                     "None right {~%50%a ~%50%b}\n\n"
                                                     "One answer {~=a}\n\n"
                                                     "Six {=1 ~2 ~3 ~4 ~5 ~6}\n\n"
                                                     "Open {=a ~b\n\n"
                                                     "Two blocks {=a ~b} and {=c ~d}\n\n"
                                                     "// Trivolo: T::soon\nBad time {=a ~b}\n\n"
                                                     "Weight alone {=a ~%50%}\n\n"
                                                     "Nothing marked {~a ~b}\n\n"
                                                     "$CATEGORY: tom/geography\n"
                                                     "// a comment\n"
                                                     "Under the category {=a ~b}\n"));
    EXPECT_TRUE(reading.questions.empty());
    EXPECT_EQ(skipped(reading),
        QStringList({ "3: an essay question", "5: a short-answer question", "7: a numerical question",
            "9: a matching question", "11: a description (no answer block)", "13: several right answers",
            "15: no answer is fully right (partial credit counts as wrong)", "17: fewer than two answers",
            "19: 6 answers, more than the quiz offers (5)", "21: the answer block has no closing \"}\"",
            "23: more than one answer block", "26: 'soon' is not a valid integer value (line 25)",
            "28: an empty answer", "30: no answer is marked right (=)",
            "34: the question stands right under the \"$CATEGORY:\" line 32 with no blank line between, so it is "
            "read as part of that line (the platforms drop it too)" }));
    for (const BankIssue& issue : reading.issues)
        EXPECT_EQ(issue.kind, BankIssue::Kind::Skipped);
}

// An empty answer gets its question skipped, but an empty question text does not: the question
// stays in the reading and the issue is only a warning.
TEST(GiftReaderTest, AQuestionWithoutTextIsKeptWithAWarning)
{
    const BankReading reading = readGiftBank(linesOf("::t::{=a ~b}\n"));
    ASSERT_EQ(reading.questions.size(), 1u);
    EXPECT_EQ(shape(reading.questions[0]), QStringList({ "", "a", "b" }));
    ASSERT_EQ(reading.issues.size(), 1u);
    EXPECT_EQ(reading.issues[0].kind, BankIssue::Kind::Warning);
    EXPECT_EQ(skipped(reading), QStringList({ "1: the question has no text to show" }));
}

// The quiz reads 255 characters of an answer line: a question the cut would
// leave with fewer than two answers is skipped, otherwise the answers lost
// are named.
TEST(BankImportTest, AnswersPastTheAnswerLinesCutAreNamedOrTheQuestionSkipped)
{
    // Gives the skipped case. The line would be "A::" with 300 characters, then "::b" and "::c",
    // so 3 + 300 + 3 + 3 = 309. The cut at 255 falls inside the first answer, which leaves no
    // whole answer at all.
    const QString longAnswer(300, u'x');
    // Gives the case that is kept. "A::a" and the first long answer take 4 + 127 = 131 characters,
    // the second brings the line to 258 and "::last" to 264. The cut at 255 falls three characters
    // before the end of the second long answer, so two whole answers remain and two are lost.
    const QString fits(125, u'y');
    const QString text = QStringLiteral("Long right answer?{=%1 ~b ~c}\n\n"
                                        "Long wrong answers?{=a ~%2 ~%3 ~last}\n\n"
                                        "Fine?{=a ~b}\n")
                             .arg(longAnswer, fits, fits);
    const ImportedBank bank = importBank(text, QStringLiteral("long.gift"));
    const QuestionBank loaded = parseQuestionBank(bank.lines, 5, 1);
    // Only the second and third question are left; the first was dropped by the import and never
    // reaches the parsed bank.
    ASSERT_EQ(loaded.answerLines.size(), 2);
    EXPECT_TRUE(loaded.answerLines.at(0).startsWith(QStringLiteral("A::a::%1::y").arg(fits)));
    // The feedback has one entry per question kept, matching the answer lines above; the skipped
    // question leaves no gap in it.
    EXPECT_EQ(bank.feedback.size(), 2u);
    ASSERT_EQ(bank.issues.size(), 2u);
    EXPECT_EQ(bank.issues[0].kind, BankIssue::Kind::Skipped);
    EXPECT_EQ(bank.issues[0].line, 1);
    EXPECT_EQ(bank.issues[0].text,
        "the answer line would be 309 characters long; the quiz reads only its first 255, which leave 0 answers");
    EXPECT_EQ(bank.issues[1].kind, BankIssue::Kind::Warning);
    // Issues point into the GIFT text the user wrote, not into the imported Trivolo lines, where
    // this question comes first.
    EXPECT_EQ(bank.issues[1].line, 3);
    // A long lost answer is named by its first 40 characters and "...", a short one such as "last"
    // in full.
    EXPECT_EQ(bank.issues[1].text,
        QStringLiteral("the answer line is 264 characters long; the quiz reads only its first 255 and loses the "
                       "answers \"%1...\", \"last\"")
            .arg(QString(40, u'y')));
    // Skipped questions and warnings are counted under separate headings, the skipped ones first,
    // and each issue gets a line with its number.
    EXPECT_EQ(skippedQuestionsMessage(bank.issues),
        QStringLiteral("1 question of the bank was skipped:\n"
                       "Line 1: the answer line would be 309 characters long; the quiz reads only its first 255, "
                       "which leave 0 answers\n"
                       "1 warning on the bank:\n"
                       "Line 3: %1")
            .arg(bank.issues[1].text));
}

TEST(AikenReaderTest, QuestionsAndTheirErrors)
{
    const BankReading reading = readAikenBank(linesOf("What is the correct answer?\n"
                                                      "A. Is it this one?\n"
                                                      "B. Maybe this answer?\n"
                                                      "C) Must be this one!\n"
                                                      "ANSWER: C\n"
                                                      "\n"
                                                      "  Spaces trimmed, blank after the label optional  \n"
                                                      "A)one\n"
                                                      "\tB)  two\n"
                                                      "ANSWER: A\n"
                                                      "Wrong letter\nA) x\nB) y\nANSWER: C\n"
                                                      "Lower-case letter\nA) x\nB) y\nANSWER: b\n"
                                                      "Gap in labels\nA) x\nC) y\nANSWER: A\n"
                                                      "One choice\nA) x\nANSWER: A\n"
                                                      "Not complete\nA) x\n"
                                                      "Next question\nA) x\nB) y\nC) z\nD) w\nE) v\nF) u\n"
                                                      "ANSWER: A\n"
                                                      "ANSWER: B\n"
                                                      "Last one\nA) x\n"));
    ASSERT_EQ(reading.questions.size(), 2u);
    EXPECT_EQ(shape(reading.questions[0]),
        QStringList({ "What is the correct answer?", "Must be this one!", "Is it this one?", "Maybe this answer?" }));
    EXPECT_EQ(
        shape(reading.questions[1]), QStringList({ "Spaces trimmed, blank after the label optional", "one", "two" }));
    EXPECT_EQ(skipped(reading),
        QStringList({ "11: \"ANSWER: C\" on line 14 names no choice", "15: \"ANSWER: b\" on line 18 names no choice",
            "19: choice labels must run A, B, C...: line 21 has C where B belongs",
            "23: a question needs at least two choices",
            "26: question not complete: line 28 starts another before its ANSWER: line",
            "28: 6 answers, more than the quiz offers (5)", "36: an ANSWER: line before any question line",
            "37: question not complete: the file ends before its ANSWER: line" }));
}

TEST(BankWriterTest, GiftEscapesAndMarksPlainText)
{
    // The text mixes characters that GIFT reads as syntax with a "<" that must survive as text.
    // The first answer begins like a weight, and two of the feedbacks begin like format tags.
    BankQuestion question;
    question.text = QStringLiteral("Is 1 < 2 {really}: a=b #1 ~x \\ ?");
    question.answers = QStringList { QStringLiteral("%50% yes"), QStringLiteral("no") };
    question.feedback = QStringList { QStringLiteral("right"), QStringLiteral("[html]no") };
    question.generalFeedback = QStringLiteral("[markdown]all");
    question.time = BankValueText { QStringLiteral("30"), 1 };
    const BankWriting writing = writeGiftBank({ question });
    // The question is marked [plain], and answers and feedback without a tag inherit that, so "no"
    // and "right" stay bare. "%50% yes" needs a tag of its own, or its start would be read as a
    // weight, and the feedback "[html]no" needs one to keep its brackets as text. The empty last
    // line ends the question for a reader.
    EXPECT_EQ(writing.lines,
        QStringList({ "// Trivolo: T::30", "[plain]Is 1 < 2 \\{really\\}\\: a\\=b \\#1 \\~x \\\\ ?{",
            "\t=[plain]%50% yes#right", "\t~no#[plain][html]no", "\t####[plain][markdown]all", "}", "" }));
    // Reading the lines back must undo the escapes and drop the added tags, so that the exact
    // strings from above return.
    const BankReading back = readGiftBank(writing.lines);
    ASSERT_EQ(back.questions.size(), 1u);
    EXPECT_EQ(shape(back.questions[0]), shape(question));
    EXPECT_EQ(back.questions[0].feedback, question.feedback);
    EXPECT_EQ(back.questions[0].generalFeedback, question.generalFeedback);
}

// Each writer gets questions that would not read back as the same question in its format. They
// have to be left out with an issue, while the good one beside them is still written.
TEST(BankWriterTest, WhatAFormatCannotHoldIsSkipped)
{
    auto question = [](const char* text, QStringList answers) {
        BankQuestion q;
        q.line = 7;
        q.text = QString::fromUtf8(text);
        q.answers = answers;
        // One empty feedback per answer keeps the two lists the same length.
        q.feedback = QStringList(answers.size(), QString());
        return q;
    };
    const BankWriting gift = writeGiftBank({ question("One", { "a" }) });
    EXPECT_TRUE(gift.written.empty());
    ASSERT_EQ(gift.issues.size(), 1u);
    // The issue carries the line stored in the question, so a skipped question can be traced to
    // its source.
    EXPECT_EQ(gift.issues[0].line, 7);

    // Written out, the first text would read back as a choice and the second as an ANSWER: line.
    const BankWriting aiken = writeAikenBank({ question("A) looks like a choice", { "a", "b" }),
        question("ANSWER: x", { "a", "b" }), question("?", { "a", "b" }), question("Fine", { "a", "b" }) });
    // Holds the positions of the written questions in the input, counted from 0, so 3 is the
    // fourth one. A caller can match the output to its questions even when some were left out.
    EXPECT_EQ(aiken.written, std::vector<std::size_t>({ 3 }));
    EXPECT_EQ(aiken.lines, QStringList({ "Fine", "A) a", "B) b", "ANSWER: A", "" }));

    // Answers are joined with "::", so "a::b" would come back as two answers, and "a:" before "c"
    // would give "a:::c", where the end of the first answer is no longer clear.
    const BankWriting trivolo = writeTrivoloBank({ question("Q", { "a::b", "c" }), question("Q", { "a", "" }),
        question("Q", { "a:", "c" }), question("Q", { "a", "b" }) });
    EXPECT_EQ(trivolo.written, std::vector<std::size_t>({ 3 }));
    EXPECT_EQ(trivolo.lines, QStringList({ "Q::Q", "A::a::b" }));
    EXPECT_EQ(skippedCount(trivolo.issues), 3);
}

// A random Trivolo bank of questions with two to five answers whose texts are
// drawn from characters every format must carry, the special ones included.
QStringList randomTrivoloBank(QRandomGenerator& random)
{
    static const QString alphabet = QStringLiteral("abcXYZ 019?!.,;'\"~=#{}:\\%<>&[]/()-_éü€");
    // Makes one question text or answer from 1 to 12 drawn characters, then changes what the
    // format could not hold.
    auto text = [&](bool answer) {
        QString t;
        const int length = 1 + random.bounded(12);
        for (int i = 0; i < length; ++i)
            t.append(alphabet.at(random.bounded(alphabet.size())));
        // Drawn blanks at the ends go here, which can leave nothing at all; the length checks
        // below have to come after it.
        t = t.trimmed();
        if (answer) {
            // What a Trivolo answer line cannot hold is not part of a bank.
            t.replace(u':', u';');
            if (t.isEmpty())
                t = QStringLiteral("x");
        }
        // Also makes sure there is a first character for the test below: a question trimmed to
        // nothing becomes "zz", and an answer that was set to "x" becomes "xzz".
        if (t.size() < 2)
            t += QStringLiteral("zz");
        // A question that begins like an Aiken choice or a comment would not
        // be a fair test of the text itself.
        if (t.at(0).isUpper() || t.startsWith(u'['))
            t.prepend(u'q');
        return t;
    };
    // The order of the draws decides what a seed produces, so a draw added or moved here changes
    // the banks of both formats.
    QStringList lines;
    // About half the banks get a time limit ahead of the first question, and about a third of the
    // questions get a limit or a weighting of their own, so all mixtures turn up. The values run
    // from 0 to 255, the range of a quint8.
    if (random.bounded(2))
        lines.append(QStringLiteral("T::%1").arg(random.bounded(256)));
    const int questions = 1 + random.bounded(8);
    for (int q = 0; q < questions; ++q) {
        lines.append(QStringLiteral("Q::") + text(false));
        if (random.bounded(3) == 0)
            lines.append(QStringLiteral("T::%1").arg(random.bounded(256)));
        if (random.bounded(3) == 0)
            lines.append(QStringLiteral("S::%1").arg(random.bounded(256)));
        QStringList answers;
        const int count = 2 + random.bounded(4);
        for (int a = 0; a < count; ++a)
            answers.append(text(true));
        // The first answer is the right one. An answer has at most 13 characters, so five of them
        // with separators and "A::" make at most 65 + 8 + 3 = 76, far below the 255 the quiz
        // reads.
        lines.append(QStringLiteral("A::") + answers.join(QStringLiteral("::")));
    }
    return lines;
}

// Takes a bank the whole way: Trivolo lines to questions, questions to the other format, that text
// through the import back to Trivolo lines, and those to a parsed bank. The checks on the way do
// not stop it; the caller's loop notices their failures.
QuestionBank throughFormat(const QStringList& trivolo, BankFormat format)
{
    const BankReading reading = readTrivoloBank(trivolo);
    const BankWriting written
        = format == BankFormat::Gift ? writeGiftBank(reading.questions) : writeAikenBank(reading.questions);
    // Without this, a question dropped by the writer would only show up later as a difference
    // between the banks.
    EXPECT_EQ(written.written.size(), reading.questions.size());
    const QString text = written.lines.join(u'\n');
    // The file name fixes the format. Random texts full of braces and equals signs could otherwise
    // sway the detection.
    const ImportedBank imported = importBank(text, format == BankFormat::Gift ? "b.gift" : "b.aiken");
    EXPECT_EQ(imported.format, format);
    EXPECT_EQ(skippedCount(imported.issues), 0);
    return parseQuestionBank(imported.lines, 5, 1);
}

// Random Trivolo banks written to each format and imported again load with
// the same questions and answers, and through GIFT with the same values
// (Aiken has no place for time limits and weightings).
TEST(BankRoundTripTest, TrivoloThroughEachFormatKeepsEveryQuestionAndAnswer)
{
    struct Row {
        BankFormat format;
        quint32 seed;
        // False for Aiken, where a question must come back with no values even if it had some.
        bool keepsValues;
    };
    const Row rows[] = { { BankFormat::Gift, 14, true }, { BankFormat::Aiken, 41, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(bankFormatName(row.format).toStdString());
        // One generator serves all rounds of a format, so a later bank depends on the draws before
        // it, and every run sees the same banks.
        QRandomGenerator random(row.seed);
        // Stops at the first bank that fails instead of repeating the failure. HasFailure covers
        // the whole test, so after a failure in GIFT the Aiken rounds do not run either.
        for (int round = 0; round < 300 && !HasFailure(); ++round) {
            const QStringList trivolo = randomTrivoloBank(random);
            // Prints the random bank with a failure, since its text appears nowhere else.
            SCOPED_TRACE(trivolo.join(u'\n').toStdString());
            const QuestionBank original = parseQuestionBank(trivolo, 5, 1);
            const QuestionBank back = throughFormat(trivolo, row.format);
            EXPECT_EQ(back.questionLines, original.questionLines);
            EXPECT_EQ(back.answerLines, original.answerLines);
            // The loop indexes both lists by the same number, so unequal sizes must end the test
            // first.
            ASSERT_EQ(back.questions.size(), original.questions.size());
            for (std::size_t i = 0; i < back.questions.size(); ++i) {
                const QuizQuestion& was = original.questions[i];
                const std::optional<quint8> none;
                // Through GIFT a question without a value of its own must also come back without
                // one, including in banks that open with a time limit.
                EXPECT_EQ(back.questions[i].ownTime, row.keepsValues ? was.ownTime : none);
                EXPECT_EQ(back.questions[i].ownWeighting, row.keepsValues ? was.ownWeighting : none);
            }
        }
    }
}

} // namespace
