/*
 * Follows a question's picture from the bank's text to the file on disk: which paths may be
 * opened, which question a picture line belongs to, how pictures survive conversion between
 * formats, and what is reported when one cannot be shown. The fixture builds a bank folder with
 * another folder beside it, so that ways out of the bank's folder lead to files that really exist.
 * A refusal therefore comes from the path rules and not from a missing file. Picture files here
 * hold little more than the first bytes of their format, as nothing decodes them.
 */
#include "bank/BankImport.h"
#include "bank/BankLoad.h"
#include "bank/GiftFormat.h"
#include "bank/PictureFile.h"
#include "bank/TrivoloBankFormat.h"
#include "program/BankCommands.h"
#include "quiz/QuestionBank.h"
#include "util/Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The length is given because the bytes contain NULs; without it QByteArray would stop at the
// first one. The count is 8 bytes of signature, 4 of length and 4 of "IHDR", 16 in all.
const QByteArray kPngHead("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

class PictureBankTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on these
    // folders.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bank/maps")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("elsewhere")));
        bankFolder = root.filePath(QStringLiteral("bank"));
    }
    // The path is relative to the root, not to the bank's folder. No folder is created, so its
    // parent must already exist.
    QString write(const QString& path, const QByteArray& bytes)
    {
        QFile file(root.filePath(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir root;
    QString bankFolder;
};

TEST_F(PictureBankTest, APictureMustBeAnImageFileInsideTheBanksFolder)
{
    write(QStringLiteral("bank/red.png"), kPngHead);
    write(QStringLiteral("bank/maps/europe.jpg"), QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(100, 'j'));
    write(QStringLiteral("bank/anim.gif"), "GIF89a....");
    write(QStringLiteral("bank/photo.webp"), QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16));
    // Named like a picture but holding text: the contents decide, not the extension.
    write(QStringLiteral("bank/notes.png"), "just some text, named like a picture");
    write(QStringLiteral("elsewhere/secret.png"), kPngHead);
    QFile big(root.filePath(QStringLiteral("bank/big.png")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(kPngHead);
    // The head is a valid PNG one, so size is the only thing wrong with this file. The limit of
    // 10485760 bytes plus one gives the 10485761 in the expected message, and resize avoids
    // writing that much data.
    ASSERT_TRUE(big.resize(kPictureByteLimit + 1));
    big.close();
    // Three links: one to a file outside, one to a folder outside, and one that stays inside. The
    // last has a relative target, which is resolved from the folder the link stands in.
    ASSERT_TRUE(QFile::link(
        root.filePath(QStringLiteral("elsewhere/secret.png")), bankFolder + QStringLiteral("/leaving.png")));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("elsewhere")), bankFolder + QStringLiteral("/outside")));
    ASSERT_TRUE(QFile::link(QStringLiteral("red.png"), bankFolder + QStringLiteral("/same.png")));
    // An ordinary open of a FIFO for reading waits until someone writes to it. Nobody does here,
    // so a reader that opened it that way would hang and not fail.
    ASSERT_EQ(mkfifo(QFile::encodeName(bankFolder + QStringLiteral("/pipe.png")).constData(), 0600), 0);

    struct Row {
        const char* file;
        const char* problem; // empty: the picture can be used
        const char* format;
    };
    // A ".." is allowed as long as the path never climbs above the bank's folder:
    // "maps/../red.png" goes down one and up one, while "maps/../../elsewhere" goes up once too
    // often. Home folder and drive letter paths count as absolute on this platform too. Refused
    // rows have no format.
    const Row rows[] = {
        { "red.png", "", "png" },
        { "maps/europe.jpg", "", "jpeg" },
        { "maps/../red.png", "", "png" },
        { "./anim.gif", "", "gif" },
        { "photo.webp", "", "webp" },
        { "same.png", "", "png" },
        { "../elsewhere/secret.png", "leaves the bank's folder (\"..\")", "" },
        { "maps/../../elsewhere/secret.png", "leaves the bank's folder (\"..\")", "" },
        { "..", "leaves the bank's folder (\"..\")", "" },
        { "/etc/passwd", "is an absolute path, not one relative to the bank's folder", "" },
        { "~/red.png", "is an absolute path, not one relative to the bank's folder", "" },
        { "C:\\pictures\\red.png", "is an absolute path, not one relative to the bank's folder", "" },
        { "http://example.org/red.png", "is a URL, not a file beside the bank", "" },
        { "file:///etc/passwd", "is a URL, not a file beside the bank", "" },
        { "data:image/png;base64,iVBOR", "is a URL, not a file beside the bank", "" },
        { "leaving.png", "leads outside the bank's folder (a symbolic link)", "" },
        { "outside/secret.png", "leads outside the bank's folder (a symbolic link)", "" },
        { "blue.png", "is missing", "" },
        { "", "names no file", "" },
        { "notes.png", "is not a PNG, JPEG, GIF or WebP picture", "" },
        { "big.png", "is larger than 10 MB (10485761 bytes)", "" },
        { "maps", "is a folder, not a picture file", "" },
        { "pipe.png", "is not a regular file (a device or a FIFO)", "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const PictureFileReading reading = readPictureFile(bankFolder, QString::fromUtf8(row.file), true);
        EXPECT_EQ(reading.problem, QString::fromUtf8(row.problem));
        // The format is named after the contents, so europe.jpg is reported as "jpeg".
        EXPECT_EQ(reading.format, QString::fromUtf8(row.format));
        // Bytes are returned exactly when there is no problem, so a refused file never hands over
        // part of its contents.
        EXPECT_EQ(reading.bytes.isEmpty(), reading.problem.isEmpty() ? false : true);
    }
}

TEST_F(PictureBankTest, TheKernelOpensAPictureOnlyBeneathTheBanksFolder)
{
    // The open itself refuses a way out, so no link swapped in after the
    // checks can lead out.
    write(QStringLiteral("bank/red.png"), kPngHead);
    write(QStringLiteral("elsewhere/secret.png"), kPngHead);
    ASSERT_TRUE(
        QFile::link(root.filePath(QStringLiteral("elsewhere/secret.png")), bankFolder + QStringLiteral("/out.png")));
    // This link leads out through a folder in the middle of the path, where looking at the last
    // part alone would miss it.
    ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere"), bankFolder + QStringLiteral("/up")));
    ASSERT_TRUE(QFile::link(QStringLiteral("red.png"), bankFolder + QStringLiteral("/same.png")));
    // The result is a file descriptor or a negated errno value. A link whose target stays inside
    // the folder must still open, or the refusals below would prove nothing about where links
    // lead.
    const int inside = platformOpenBeneath(bankFolder, QStringLiteral("same.png"));
    // Without support in the kernel there is nothing to test; the skip leaves the function, so the
    // checks below do not run.
    if (inside == -ENOSYS)
        GTEST_SKIP() << "the kernel cannot open beneath a folder";
    ASSERT_GE(inside, 0);
    // The descriptor belongs to the caller, who has to close it.
    platformCloseFile(inside);
    // A link to a file, a link to a folder, and ".." with and without a step down first. All must
    // fail with the same error, which differs from the -ENOENT of a file that is just missing
    // inside the folder.
    for (const char* path :
        { "out.png", "up/secret.png", "../elsewhere/secret.png", "maps/../../elsewhere/secret.png" })
        EXPECT_EQ(platformOpenBeneath(bankFolder, QLatin1String(path)), -EXDEV) << path;
    EXPECT_EQ(platformOpenBeneath(bankFolder, QStringLiteral("gone.png")), -ENOENT);
}

TEST_F(PictureBankTest, APictureLineGoesToTheQuestionItFollowsAsTimeLinesDo)
{
    // The first picture line stands before any question and goes to the first one. The second has
    // a small "i" and an alt text and goes to the question above it. The last is indented, so it
    // is not read as a picture line and changes neither question.
    const QuestionBank bank
        = parseQuestionBank({ QStringLiteral("I::logo.png"), QStringLiteral("Q::one?"), QStringLiteral("A::a::b"),
                                QStringLiteral("Q::two?"), QStringLiteral("i::maps/europe.png::A map of Europe"),
                                QStringLiteral("A::a::b"), QStringLiteral(" I::ignored.png") },
            0, 1);
    // Stops the test before the indexing below could go past the end.
    ASSERT_EQ(bank.questions.size(), 2u);
    // The last field is the line of the picture in the bank, counted from 1: the first and fifth
    // strings give 1 and 5.
    EXPECT_EQ(bank.questions[0].picture, (QuestionPicture { QStringLiteral("logo.png"), QString(), 1 }));
    EXPECT_EQ(bank.questions[1].picture,
        (QuestionPicture { QStringLiteral("maps/europe.png"), QStringLiteral("A map of Europe"), 5 }));
    // A bank without pictures has none.
    const QuestionBank plain = parseQuestionBank({ QStringLiteral("Q::a?"), QStringLiteral("A::x::y") }, 0, 1);
    EXPECT_FALSE(plain.questions.at(0).picture.has_value());
}

TEST_F(PictureBankTest, GiftAndTrivoloBanksCarryPicturesBothWays)
{
    // The images differ in what must be undone: "%20" and "&amp;" are decoded, the
    // "@@PLUGINFILE@@/" prefix and the "?time=" part are dropped, and a Markdown image is read
    // like an HTML one. The last question has no format mark, and the second image, in an answer's
    // feedback, must not replace its own.
    const QStringList gift = {
        QStringLiteral("::Map::[html]<p>Which   country is <b>this</b>?</p><img src=\"maps/my%20map.png\" "
                       "alt=\"An outline &amp; a river\"> {"),
        QStringLiteral("=France ~Spain}"),
        QString(),
        QStringLiteral("[html]<p>Colour?</p><img src=\"@@PLUGINFILE@@/red.png?time=1700000000\"> {=Red ~Blue}"),
        QString(),
        QStringLiteral("[markdown]Which **bird**? ![A small \"bird\"](birds/robin.webp) {=Robin ~Crow}"),
        QString(),
        QStringLiteral("Plain text <img src=\"x.png\" alt=\"x\"> {=a ~b#[html]<img src\\=\"y.png\">}"),
    };
    const BankReading read = readGiftBank(gift);
    ASSERT_EQ(read.questions.size(), 4u);
    const std::vector<QuestionPicture> expected = {
        { QStringLiteral("maps/my map.png"), QStringLiteral("An outline & a river"), 1 },
        { QStringLiteral("red.png"), QString(), 4 },
        { QStringLiteral("birds/robin.webp"), QStringLiteral("A small \"bird\""), 6 },
        { QStringLiteral("x.png"), QStringLiteral("x"), 8 },
    };
    // HTML runs blanks together, so the three blanks after "Which" become one, and the tags leave
    // no trace.
    EXPECT_EQ(read.questions[0].text, QStringLiteral("Which country is this?"));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(read.questions[i].picture.has_value());
        EXPECT_EQ(*read.questions[i].picture, expected[i]);
    }

    // To Trivolo: an "I::" line after the question's own lines.
    const BankWriting trivolo = writeTrivoloBank(read.questions);
    // An empty list of issues means that nothing the questions carry was lost on the way to
    // Trivolo.
    EXPECT_TRUE(trivolo.issues.empty());
    EXPECT_TRUE(trivolo.lines.contains(QStringLiteral("I::maps/my map.png::An outline & a river")));
    EXPECT_TRUE(trivolo.lines.contains(QStringLiteral("I::red.png")));
    const BankReading back = readTrivoloBank(trivolo.lines);
    ASSERT_EQ(back.questions.size(), 4u);

    // And to GIFT again: the same texts, answers and pictures.
    const BankWriting written = writeGiftBank(back.questions);
    const BankReading again = readGiftBank(written.lines);
    ASSERT_EQ(again.questions.size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared with what the Trivolo bank gave, which is the input of this step. The line
        // numbers are not compared, as the written bank is laid out differently.
        EXPECT_EQ(again.questions[i].text, back.questions[i].text);
        EXPECT_EQ(again.questions[i].answers, back.questions[i].answers);
        ASSERT_TRUE(again.questions[i].picture.has_value());
        EXPECT_EQ(again.questions[i].picture->file, expected[i].file);
        EXPECT_EQ(again.questions[i].picture->alt, expected[i].alt);
    }
    // Texts with markup characters and runs of blanks survive the HTML.
    BankQuestion odd;
    // These texts look like markup but are meant literally. Written without escaping, "<b>yes</b>"
    // would come back as "yes" and "&amp;" as "&", and double blanks would shrink to one.
    odd.text = QStringLiteral("Is 1 < 2  &&  3 > 2? \"yes\"");
    odd.answers = { QStringLiteral("<b>yes</b>"), QStringLiteral("a  &amp;  b") };
    odd.feedback = { QStringLiteral("#1 <i>"), QString() };
    // A blank and a "#" have a meaning of their own in a URL, so the name must be encoded on
    // writing and decoded on reading. The line number 0 is not compared below, because reading
    // sets its own.
    odd.picture = QuestionPicture { QStringLiteral("a b/c#d.png"), QStringLiteral("<alt> & \"more\""), 0 };
    const BankReading oddBack = readGiftBank(writeGiftBank({ odd }).lines);
    ASSERT_EQ(oddBack.questions.size(), 1u);
    EXPECT_EQ(oddBack.questions[0].text, odd.text);
    EXPECT_EQ(oddBack.questions[0].answers, odd.answers);
    EXPECT_EQ(oddBack.questions[0].feedback, odd.feedback);
    EXPECT_EQ(oddBack.questions[0].picture->file, odd.picture->file);
    EXPECT_EQ(oddBack.questions[0].picture->alt, odd.picture->alt);
    // A tab, which HTML would run into a blank, is kept too.
    odd.text = QStringLiteral("int\tx;  <y>");
    const BankReading tabBack = readGiftBank(writeGiftBank({ odd }).lines);
    ASSERT_EQ(tabBack.questions.size(), 1u);
    EXPECT_EQ(tabBack.questions[0].text, odd.text);
    EXPECT_EQ(tabBack.questions[0].picture->file, odd.picture->file);
}

TEST_F(PictureBankTest, TheToolsReportPicturesThatCannotBeShownWithTheirLine)
{
    write(QStringLiteral("bank/red.png"), kPngHead);
    write(QStringLiteral("bank/notes.png"), "text");
    const QString bank = write(QStringLiteral("bank/quiz.txt"),
        "Q::Colour?\nI::red.png::A red square\nA::Red::Blue\nQ::Where?\nI::../elsewhere/x.png\nA::a::b\n"
        "Q::What?\nI::notes.png\nA::a::b\nQ::Gone?\nI::gone.png\nA::a::b\n");
    BankToolResult checked = checkBankFile(bank);
    checked.output.replaceInStrings(bankFolder + u'/', QString());
    EXPECT_EQ(checked.output,
        (QStringList { QStringLiteral("quiz.txt:5: error: the picture \"../elsewhere/x.png\" leaves the bank's "
                                      "folder (\"..\")"),
            QStringLiteral("quiz.txt:8: error: the picture \"notes.png\" is not a PNG, JPEG, GIF or WebP picture"),
            QStringLiteral("quiz.txt:11: error: the picture \"gone.png\" is missing"),
            QStringLiteral("quiz.txt: trivolo bank, 4 questions, 0 skipped, 3 errors, 0 warnings: Start Quiz "
                           "asks the questions without the pictures that cannot be shown") }));
    // The status is 1 although the quiz would still run: a picture that cannot be shown is an
    // error to the checker but does not make it refuse the bank.
    EXPECT_EQ(checked.exitStatus, 1);

    // The quiz asks those questions without their pictures, and says so.
    const LoadedBank loaded = loadBank(bank, 0, 1);
    // What the checker calls errors are warnings here, so the problem stays empty and the message
    // carries them.
    EXPECT_TRUE(loaded.problem.isEmpty());
    ASSERT_EQ(loaded.bank.questions.size(), 4u);
    EXPECT_TRUE(loaded.bank.questions[0].picture.has_value());
    // The pictures are removed from the loaded questions themselves, so code that uses the bank
    // needs no check of its own for these files.
    EXPECT_FALSE(
        loaded.bank.questions[1].picture || loaded.bank.questions[2].picture || loaded.bank.questions[3].picture);
    EXPECT_TRUE(loaded.skippedMessage.startsWith(QStringLiteral("3 warnings on the bank:\nLine 5: question 2: the "
                                                                "picture \"../elsewhere/x.png\" leaves the bank's "
                                                                "folder (\"..\"); it is asked without its picture")))
        << loaded.skippedMessage.toStdString();

    // A GIFT image converts to an "I::" line; Aiken has no place for one.
    const QString gift = write(QStringLiteral("bank/quiz.gift"),
        "[html]Colour? <img src=\"red.png\"> {=Red ~Blue}\n\n[html]Size? <img src=\"red.png\"> {=Big ~Small}\n");
    EXPECT_EQ(checkBankFile(gift).exitStatus, 0);
    const QString out = bankFolder + QStringLiteral("/out.txt");
    EXPECT_EQ(runBankCommand({ QStringLiteral("trivolo"), QStringLiteral("--convert"), gift, out })->exitStatus, 0);
    QFile converted(out);
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        converted.readAll(), QByteArray("Q::Colour?\nI::red.png\nA::Red::Blue\nQ::Size?\nI::red.png\nA::Big::Small\n"));
    const BankToolResult aiken = runBankCommand(
        { QStringLiteral("trivolo"), QStringLiteral("--convert"), gift, bankFolder + QStringLiteral("/out.aiken") })
                                     .value();
    // Written to another folder, where the relative picture names would no longer lead to the
    // files. The names are kept as they are, and a warning tells the user to copy the pictures.
    const BankToolResult elsewhere = runBankCommand({ QStringLiteral("trivolo"), QStringLiteral("--convert"), gift,
                                                        root.filePath(QStringLiteral("elsewhere/out.txt")) })
                                         .value();
    EXPECT_TRUE(elsewhere.output.contains(gift
        + QStringLiteral(":1: warning: the pictures are named from the folder "
                         "of %1; copy them beside %2")
              .arg(gift, root.filePath(QStringLiteral("elsewhere/out.txt")))))
        << elsewhere.output.join(u'\n').toStdString();
    // Both losses are reported in one warning, placed on the line of the first question concerned.
    EXPECT_TRUE(aiken.output.contains(gift
        + QStringLiteral(":1: warning: 2 questions lose their picture: Aiken has "
                         "no place for it")))
        << aiken.output.join(u'\n').toStdString();
}

} // namespace
