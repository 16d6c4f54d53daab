#include "widgets/AnswerChoice.h"

#include "mainwindow/TMainForm1.h"
#include "support/QuizWindowFixture.h"

#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>

namespace {

// The answer choices of a running question, at the design size and scaled.
// Long and short answers, and the ones whose letters reach below the line.
class AnswerChoiceTest : public QuizWindowFixture {
protected:
    void SetUp() override
    {
        QuizWindowFixture::SetUp();
        writeBank("Q::Who wrote it?\nA::Franz Schubert::Mercury::Ludwig::A::Orange gjpqy\n");
        designClient = controls().clientArea->size();
        startQuiz();
        next();
        ASSERT_EQ(shownChoices().size(), 5);
    }

    void resizeClientTo(const QSize& size)
    {
        const QSize frame = mainForm->size() - controls().clientArea->size();
        mainForm->resize(size + frame);
        QTRY_COMPARE_WITH_TIMEOUT(controls().clientArea->size(), size, 2000);
    }

    AnswerChoice* choice(int k) const { return qobject_cast<AnswerChoice*>(controls().answerChoice(k)); }

    // The columns of the choice's row that hold ink, as it is drawn: from
    // the round button to the caption's last letter.
    static std::pair<int, int> inkedColumns(QWidget* widget)
    {
        const QImage image = widget->grab().toImage();
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 140) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return { first, last };
    }

    QSize designClient;
};

TEST_F(AnswerChoiceTest, AClickAnywhereOnTheDrawnRowChoosesIt)
{
    for (const int scale : { 1, 2 }) {
        if (scale != 1)
            resizeClientTo(designClient * scale);
        for (int k = 1; k <= 5; ++k) {
            AnswerChoice* clicked = choice(k);
            ASSERT_NE(clicked, nullptr);
            const auto [first, last] = inkedColumns(clicked);
            ASSERT_GE(first, 0) << "choice " << k << " draws nothing";
            // From the button across the key cap and the caption to its last
            // letter, on the caption's middle line and near its top and foot.
            QStringList missed;
            for (int x = first; x <= last; x += 2)
                for (const int y : { clicked->height() / 2, 2, clicked->height() - 3 }) {
                    choice(k % 5 + 1)->setChecked(true);
                    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(x, y));
                    if (!clicked->isChecked())
                        missed.append(QStringLiteral("%1,%2").arg(x).arg(y));
                }
            EXPECT_TRUE(missed.isEmpty())
                << "at " << scale << "x, \"" << clicked->plainText().toStdString() << "\" (ink " << first << " to "
                << last << ") missed clicks at " << missed.join(' ').toStdString();
        }
    }
}

// The letters that reach below the line ("Mercury", "Ludwig", "Orange") and
// the capitals are drawn whole: the caption's line fits its row, and no ink
// touches the row's top or bottom pixel row, where a cut letter would end.
TEST_F(AnswerChoiceTest, EveryCaptionIsDrawnWholeAtDesignSizeAndScaled)
{
    std::map<int, int> designPixels;
    for (const int scale : { 1, 2 }) {
        if (scale != 1)
            resizeClientTo(designClient * scale);
        for (int k = 1; k <= 5; ++k) {
            AnswerChoice* shown = choice(k);
            const std::string name = "at " + std::to_string(scale) + "x, \"" + shown->plainText().toStdString() + '"';
            EXPECT_LE(QFontMetrics(shown->captionFont()).height(), shown->height()) << name;
            const QImage image = shown->grab().toImage();
            for (const int y : { 0, image.height() - 1 }) {
                int inked = 0;
                for (int x = 0; x < image.width(); ++x)
                    inked += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
                EXPECT_EQ(inked, 0) << name << " is cut at pixel row " << y;
            }
            // The caption uses the row: it grows with the window.
            if (scale == 1)
                designPixels[k] = shown->captionFont().pixelSize();
            else
                EXPECT_GE(shown->captionFont().pixelSize(), designPixels[k] * 2 - 2) << name;
        }
    }
}

} // namespace
