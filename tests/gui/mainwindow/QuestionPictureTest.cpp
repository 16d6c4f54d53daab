#include "bank/BankCheck.h"
#include "mainwindow/PictureWindow.h"
#include "mainwindow/QuestionPictureArea.h"
#include "mainwindow/TMainForm1.h"
#include "quiz/QuizReview.h"
#include "services/PictureDecoding.h"
#include "services/PictureLoader.h"
#include "support/QuizWindowFixture.h"
#include "widgets/PictureView.h"
#include "widgets/TMemo.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

QImage banner(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QPainter(&image).fillRect(width / 4, height / 4, width / 2, height / 2, Qt::yellow);
    return image;
}

TEST(PictureDecodingTest, DecodesTheFourFormatsAndRefusesWhatExceedsTheLimits)
{
    ASSERT_TRUE(QImageWriter::supportedImageFormats().contains("webp")) << "Qt's WebP plugin is missing";
    struct Row {
        const char* name;
        QByteArray bytes;
        const char* format;
        const char* problem; // empty: decoded
    };
    const QByteArray png = encoded(banner(40, 20), "png");
    const Row rows[] = {
        { "png", png, "png", "" },
        { "jpeg", encoded(banner(40, 20), "jpeg"), "jpeg", "" },
        // Qt writes no GIF: the smallest one there is, one pixel.
        { "gif",
            QByteArray(
                "GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0!\xf9\x04\x01\0\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02"
                "D\x01\0;",
                43),
            "gif", "" },
        { "webp", encoded(banner(40, 20), "webp"), "webp", "" },
        { "too wide", encoded(banner(4097, 2), "png"), "png", "is 4097 x 2 pixels, larger than 4096 x 4096" },
        { "largest", encoded(QImage(4096, 1, QImage::Format_Mono), "png"), "png", "" },
        { "truncated", png.left(png.size() / 2), "png", "cannot be decoded" },
        { "signature alone", png.left(8), "png", "cannot be decoded" },
        { "not what it claims", png, "jpeg", "is not a PNG, JPEG, GIF or WebP picture that can be read" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DecodedPicture decoded = decodePicture(row.bytes, QLatin1String(row.format));
        if (*row.problem == 0)
            EXPECT_EQ(decoded.problem, QString());
        else
            EXPECT_TRUE(decoded.problem.startsWith(QLatin1String(row.problem))) << decoded.problem.toStdString();
        EXPECT_EQ(decoded.image.isNull(), *row.problem != 0);
    }
}

class QuestionPictureTest : public QuizWindowFixture {
protected:
    void SetUp() override
    {
        QuizWindowFixture::SetUp();
        writeFile(QStringLiteral("wide.png"), encoded(banner(800, 200), "png"));
        writeFile(QStringLiteral("tall.webp"), encoded(banner(100, 400), "webp"));
        const QByteArray png = encoded(banner(60, 60), "png");
        writeFile(QStringLiteral("broken.png"), png.left(png.size() - 40));
        designMemo = controls().Question_Memo->geometry();
    }
    PictureView* view() const { return mainForm->findChild<QuestionPictureArea*>()->view(); }
    // Waits until the picture of the question on show has been loaded.
    void waitForPicture() { QTRY_VERIFY(view()->isVisible()); }

    QRect designMemo;
};

TEST_F(QuestionPictureTest, AQuizShowsEachQuestionsPictureBesideOrUnderItsText)
{
    writeBank("Q::Which banner is this?\nI::wide.png::A dark blue banner with a yellow band\nA::Wide::Tall\n"
              "Q::No picture here?\nA::None::Some\n"
              "Q::And this one?\nI::tall.webp\nA::Tall::Wide\n"
              "Q::Broken?\nI::broken.png\nA::Yes::No\n"
              "Q::Missing?\nI::missing.png\nA::Yes::No\n");
    scriptDraws({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    startQuiz();
    // The picture that is not there is told about before the quiz; the
    // question is asked without it.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().text,
        "1 warning on the bank:\nLine 13: question 5: the picture \"missing.png\" is missing; it is asked without its "
        "picture");

    next();
    ASSERT_EQ(questionShown(), "Which banner is this?");
    waitForPicture();
    EXPECT_EQ(view()->accessibleName(), "A dark blue banner with a yellow band");
    // Beside or under the text, inside the question area, which the text
    // shares with it.
    const QRect memo = controls().Question_Memo->geometry();
    EXPECT_TRUE(designMemo.contains(view()->geometry()));
    EXPECT_TRUE(designMemo.contains(memo));
    EXPECT_FALSE(memo.intersects(view()->geometry()));
    EXPECT_GT(view()->pictureRect().width(), 4 * view()->pictureRect().height() - 8);

    // Full size in a window of its own, from P; Escape closes it.
    QTest::keyClick(mainForm->focusWidget(), Qt::Key_P);
    PictureWindow* full = mainForm->findChild<QuestionPictureArea*>()->fullSizeWindow();
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->isVisible());
    EXPECT_EQ(full->windowTitle(), "Picture: wide.png");
    EXPECT_EQ(full->pictureLabel()->pixmap().size(), QSize(800, 200));
    QTest::keyClick(full, Qt::Key_Escape);
    EXPECT_FALSE(full->isVisible());
    // A click on the picture opens it too.
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->pictureRect().center());
    EXPECT_TRUE(full->isVisible());

    // A question without a picture has the question area as it always was.
    next();
    ASSERT_EQ(questionShown(), "No picture here?");
    EXPECT_FALSE(full->isVisible());
    EXPECT_FALSE(view()->isVisible());
    EXPECT_EQ(controls().Question_Memo->geometry(), designMemo);
    QTest::keyClick(mainForm->focusWidget(), Qt::Key_P);
    EXPECT_FALSE(full->isVisible());

    next();
    ASSERT_EQ(questionShown(), "And this one?");
    waitForPicture();
    // Without an alternative text the file names it.
    EXPECT_EQ(view()->accessibleName(), "tall.webp");
    EXPECT_EQ(view()->image().size(), QSize(100, 400));
    EXPECT_GT(view()->pictureRect().height(), view()->pictureRect().width());

    // A picture that does not decode is said in its place, and the quiz
    // goes on.
    next();
    ASSERT_EQ(questionShown(), "Broken?");
    waitForPicture();
    EXPECT_TRUE(view()->image().isNull());
    EXPECT_TRUE(view()->problem().startsWith("Question 4: the picture \"broken.png\" cannot be decoded"))
        << view()->problem().toStdString();

    next();
    ASSERT_EQ(questionShown(), "Missing?");
    EXPECT_FALSE(view()->isVisible());
    next();
    EXPECT_FALSE(view()->isVisible());
    EXPECT_EQ(controls().Question_Memo->geometry(), designMemo);

    // The records name the pictures, and so does the review.
    const QList<AskedQuestion>& asked = mainForm->quizSession().askedQuestions();
    ASSERT_EQ(asked.size(), 5);
    EXPECT_EQ(asked[0].pictureFile, "wide.png");
    EXPECT_EQ(asked[0].pictureAlt, "A dark blue banner with a yellow band");
    EXPECT_EQ(asked[1].pictureFile, "");
    const QuizReview review = reviewOf(asked, mainForm->quizSession().quizState(), QLocale::c());
    EXPECT_EQ(review.rows.at(0).question, "Which banner is this? [picture: wide.png]");
    EXPECT_EQ(review.rows.at(1).question, "No picture here?");
}

TEST_F(QuestionPictureTest, TheCheckerDecodesEachPictureAsTheQuizWould)
{
    const QString bank = writeFile(QStringLiteral("check.txt"),
        "Q::Wide?\nI::wide.png\nA::a::b\nQ::Tall?\nI::tall.webp\nA::a::b\nQ::Broken?\nI::broken.png\nA::a::b\n");
    const BankToolResult result = checkBankFile(
        bank, [](const QByteArray& bytes, const QString& format) { return decodePicture(bytes, format).problem; });
    ASSERT_EQ(result.output.size(), 2);
    EXPECT_TRUE(result.output.at(0).startsWith(
        bank + QStringLiteral(":8: error: the picture \"broken.png\" cannot be decoded")))
        << result.output.at(0).toStdString();
    EXPECT_EQ(result.exitStatus, 1);
}

TEST_F(QuestionPictureTest, ThePictureWaitsForTheTextAndTheWindowsSize)
{
    QuestionPictureArea* area = mainForm->findChild<QuestionPictureArea*>();
    area->prepare(
        QuestionPicture { QStringLiteral("wide.png"), QString(), 1 }, folder->path(), 1, QStringLiteral("A question"));
    area->loader()->waitForDone();
    QCoreApplication::processEvents();
    // Loaded, placed, but not shown before the text has been revealed.
    EXPECT_FALSE(view()->isVisible());
    area->textRevealed();
    EXPECT_TRUE(view()->isVisible());
    const QSize before = view()->pictureRect().size();

    // At twice the size the picture is about twice as wide and high, still
    // within the question area beside or under the text.
    mainForm->resize(mainForm->size() * 2);
    QTRY_COMPARE(controls().clientArea->width(), 1100);
    const QSize after = view()->pictureRect().size();
    EXPECT_GE(after.width() * after.height(), 3 * before.width() * before.height());
    EXPECT_TRUE(
        controls().Question_Memo->geometry().united(view()->geometry()).width() <= controls().clientArea->width());
    EXPECT_FALSE(controls().Question_Memo->geometry().intersects(view()->geometry()));

    // A load overtaken by the next question is never shown.
    area->prepare(QuestionPicture { QStringLiteral("tall.webp"), QString(), 1 }, folder->path(), 1, QString());
    area->prepare(std::nullopt, folder->path(), 2, QString());
    area->loader()->waitForDone();
    QCoreApplication::processEvents();
    area->textRevealed();
    EXPECT_FALSE(view()->isVisible());
}

} // namespace
