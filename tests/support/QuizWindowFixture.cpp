/*
 * Brings the main window to a known resting state and lets tests run a quiz through its controls,
 * by setting names, clicking buttons and reading back what is shown. Setup builds on the base
 * fixture, whose folder, windows and cue log are used throughout. Chance is replaced by a queue of
 * scripted draws, and cues are judged from a mark in the log that setup places after the window's
 * start.
 */
#include "support/QuizWindowFixture.h"

#include "dialogs/TSettings_Form.h"
#include "quiz/QuizClock.h"
#include "quiz/QuizRandom.h"
#include "widgets/TMemo.h"
#include "widgets/TSpinEdit.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

void QuizWindowFixture::SetUp()
{
    MainWindowFixture::SetUp();
    // Four bytes are enough here, as the base fixture has put a recording player in place of the
    // real one.
    for (const char* cue :
        { "qroar.wav", "qstart.wav", "qstart2.wav", "qright.wav", "qpain.wav", "qmoan.wav", "qend.wav", "qtimer.wav" })
        writeFile(QLatin1String(cue), "RIFF");
    showMainWindow();
    // After the first show, which fills the settings from the store.
    settings->setLetterDelayMs(0);
    settings->setDefaultTimeAllowed(0);
    settings->setDefaultWeighting(1);
    settings->setNumberToAsk(5);
    settings->setPlaySounds(true);
    settings->setQuestionBankFile(QStringLiteral("quizqst.txt"));
    settings->setResultsLogFile(QStringLiteral("trivolo.log"));
    // Comes last, so cues logged while the window was starting do not show up in cuesSinceMark().
    markCues();
}

void QuizWindowFixture::TearDown()
{
    // The script's callback holds a pointer to this fixture, so it is removed before the fixture
    // goes.
    quizRandom().setScriptForTesting({});
    setQuizClock(nullptr);
    MainWindowFixture::TearDown();
}

void QuizWindowFixture::writeBank(const QByteArray& contents)
{
    // The name has to match the question bank file chosen in SetUp().
    writeFile(QStringLiteral("quizqst.txt"), contents);
}

void QuizWindowFixture::scriptDraws(std::deque<int> values)
{
    draws = std::move(values);
    // The argument is ignored and values are returned as they stand, so a script must itself keep
    // to the range of each draw. With {2, 0} the draws give 2, then 0, then 0 from there on. A new
    // script replaces what was left of the old one.
    quizRandom().setScriptForTesting([this](int) {
        if (draws.empty())
            return 0;
        const int value = draws.front();
        draws.pop_front();
        return value;
    });
}

void QuizWindowFixture::setNames(const QString& surname, const QString& firstName)
{
    controls().Surname_Edit->setText(surname);
    controls().First_Name_Edit->setText(firstName);
}

void QuizWindowFixture::startQuiz(const QString& surname, const QString& firstName)
{
    setNames(surname, firstName);
    // A click on a disabled button does nothing in Qt, so the quiz starts only if the window
    // allows it.
    controls().Start_Quiz_Button->click();
}

void QuizWindowFixture::next()
{
    controls().Next_Question_Button->click();
}

void QuizWindowFixture::choose(const QString& text)
{
    for (int k = 1; k <= 5; ++k) {
        QRadioButton* choice = controls().answerChoice(k);
        // Button labels write an ampersand as "&&", so "Salt && pepper" on the button matches
        // "Salt & pepper" in the test. If two choices show the same text, the first is clicked.
        if (!choice->isHidden() && choice->text().replace(QStringLiteral("&&"), QStringLiteral("&")) == text) {
            choice->click();
            return;
        }
    }
    ADD_FAILURE() << "no choice shows " << text.toStdString();
}

QStringList QuizWindowFixture::shownChoices() const
{
    QStringList texts;
    for (int k = 1; k <= 5; ++k) {
        const QRadioButton* choice = controls().answerChoice(k);
        // Hidden choices are left out, so a position in the list need not be the choice's number.
        if (!choice->isHidden())
            texts.append(choice->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    return texts;
}

QString QuizWindowFixture::questionShown() const
{
    return controls().Question_Memo->line(1);
}

QStringList QuizWindowFixture::cuesSinceMark() const
{
    // The mark is a count of cues used as an index: set at 9 with 11 played, it gives the last
    // two. The log itself is never cut.
    return cues->played().mid(cueMark);
}

void QuizWindowFixture::markCues()
{
    cueMark = static_cast<int>(cues->cues.size());
}

QString QuizWindowFixture::progressText() const
{
    return controls().Question_Num_Edit->text();
}

QString QuizWindowFixture::scoreText() const
{
    return controls().Correct_So_Far_Num_Edit->text();
}

QByteArray QuizWindowFixture::logContents(const QString& name) const
{
    QFile file(pathOf(name));
    // A log that cannot be opened reads as empty, just like one without lines.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
