/*
 * Plays one drawn question as a quiz would: start resets the window, then the text appears step by
 * step under a single-shot timer, and the answer choices and the right one's place follow. The
 * picture loads alongside, its signals arriving independently of the timer. Both paths end in
 * showPictureIfReady, so the picture appears once the text is complete and the image is in,
 * whichever comes last. m_trial, m_revealed, m_pictureSize and m_pictureLoaded carry the state
 * between them, so each run has to go through start.
 */
#include "editor/QuestionTrialWindow.h"

#include "quiz/PicturePlacement.h"
#include "services/PictureLoader.h"
#include "settings/QuizSettings.h"
#include "widgets/AnswerChoice.h"
#include "widgets/PictureView.h"
#include "widgets/QuestionDesign.h"
#include "widgets/TMemo.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

QuestionTrialWindow::QuestionTrialWindow(const QuizSettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("Question_Trial_Window"));
    auto* layout = new QVBoxLayout(this);

    m_values = new QLabel(this);
    m_values->setObjectName(QStringLiteral("Trial_Values_Label"));
    layout->addWidget(m_values);

    auto* questionBox = new QGroupBox(tr("Question : "), this);
    auto* questionLayout = new QVBoxLayout(questionBox);
    // The question area at its design size, shared with a picture as in the
    // main window.
    m_questionPlace = new QWidget(questionBox);
    // The size is fixed so that the text and picture boxes are always worked out within the same
    // rectangle, whatever the window's size.
    m_questionPlace->setFixedSize(QuestionDesign::questionArea);
    m_questionArea = new TMemo(m_questionPlace);
    m_questionArea->setObjectName(QStringLiteral("Trial_Question_Memo"));
    m_questionArea->setAccessibleName(tr("Question as shown"));
    m_questionArea->setGeometry(m_questionPlace->rect());
    m_questionArea->setFont(QuestionDesign::questionFont());
    m_questionArea->setReadOnly(true);
    m_questionArea->setCentered(true);
    m_questionArea->setWordWrap(true);
    m_questionArea->setNamedByText(true);
    m_questionArea->setFocusPolicy(Qt::NoFocus);
    QPalette palette = m_questionArea->palette();
    // Set for every colour group, so the text stays black on white when the window is inactive or
    // the memo disabled, whatever the desktop's theme.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
    }
    m_questionArea->setPalette(palette);
    m_pictureView = new PictureView(m_questionPlace);
    m_pictureView->setObjectName(QStringLiteral("Trial_Picture"));
    m_pictureView->hide();
    questionLayout->addWidget(m_questionPlace);
    layout->addWidget(questionBox);

    m_answers = new QGroupBox(tr("Select Your Answer : "), this);
    auto* answersLayout = new QVBoxLayout(m_answers);
    // Choices are numbered from 1 in names and on screen, but stored from 0: choice 5 is
    // m_choices[4].
    for (int k = 1; k <= 5; ++k) {
        auto* choice = new AnswerChoice(k, QString(), m_answers);
        choice->setObjectName(QStringLiteral("Trial_RadioButton%1").arg(k));
        choice->setFont(QuestionDesign::answerFont());
        choice->setFixedSize(QuestionDesign::answerRow);
        answersLayout->addWidget(choice);
        m_choices[static_cast<std::size_t>(k - 1)] = choice;
    }
    layout->addWidget(m_answers);

    m_placing = new QLabel(this);
    m_placing->setObjectName(QStringLiteral("Trial_Placing_Label"));
    m_placing->setWordWrap(true);
    layout->addWidget(m_placing);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("Trial_Notes_Label"));
    m_notes->setWordWrap(true);
    m_notes->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(m_notes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_again = buttons->addButton(tr("Try &Again"), QDialogButtonBox::ActionRole);
    m_again->setAccessibleName(tr("Try Again"));
    // The window draws nothing itself: it only signals, and a new run begins when start is called
    // with another trial.
    connect(m_again, &QPushButton::clicked, this, &QuestionTrialWindow::againRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    m_letterTimer = new QTimer(this);
    // Single-shot because revealStep arms it again after each step, with the delay then in force.
    m_letterTimer->setSingleShot(true);
    m_letterTimer->setTimerType(Qt::PreciseTimer);
    connect(m_letterTimer, &QTimer::timeout, this, &QuestionTrialWindow::revealStep);

    m_pictureLoader = new PictureLoader(this);
    connect(m_pictureLoader, &PictureLoader::sizeKnown, this, &QuestionTrialWindow::pictureSizeKnown);
    connect(m_pictureLoader, &PictureLoader::loaded, this, &QuestionTrialWindow::pictureLoaded);
}

QuestionTrialWindow::~QuestionTrialWindow() = default;

// Takes the number on screen, 1 to 5, and gives null for any other, so 0 and 6 are both out of
// range.
AnswerChoice* QuestionTrialWindow::choice(int k) const
{
    return k >= 1 && k <= 5 ? m_choices[static_cast<std::size_t>(k - 1)] : nullptr;
}

void QuestionTrialWindow::start(const QuestionTrial& trial, int number)
{
    // Stopped first, or a step still pending from the previous question would run against the new
    // one.
    m_letterTimer->stop();
    m_trial = trial;
    m_number = number;
    m_revealed = false;
    setWindowTitle(tr("Try Question %1").arg(number));
    for (AnswerChoice* choice : m_choices) {
        choice->hide();
        // An auto-exclusive button that is checked refuses to be unchecked by setChecked(false),
        // so exclusivity is lifted while the old answer is cleared.
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        choice->setAutoExclusive(true);
    }
    m_answers->hide();
    clearPicture();
    m_placing->clear();
    m_notes->setText(trial.cutNotes().join(u'\n'));
    m_notes->setVisible(!m_notes->text().isEmpty());
    // A trial with a problem shows the problem in place of the time and weighting, and its text at
    // once. Returning here means no picture is loaded and the choices stay hidden.
    if (!trial.problem.isEmpty()) {
        m_values->setText(trial.problem);
        m_questionArea->setLines({ QStringLiteral(" "), trial.shown.text });
        m_reveal.reset();
        m_revealed = true;
        return;
    }
    // Loaded while the text is revealed, as in the quiz.
    if (trial.picture)
        m_pictureLoader->load(trial.pictureFolder, trial.picture->file);
    m_values->setText(trial.timeAllowed > 0
            ? tr("Time limit %1 s, weighting %2.").arg(trial.timeAllowed).arg(trial.weighting)
            : tr("No time limit, weighting %1.").arg(trial.weighting));
    m_questionArea->setLines({ QStringLiteral(" ") });
    // Without a delay the whole text is added in one go and neither m_reveal nor the timer is
    // used.
    if (m_settings.letterDelayMs() == 0) {
        m_questionArea->addLine(trial.shown.text);
        showChoices();
        return;
    }
    // A screen reader reads the whole question at once, as in the quiz.
    m_questionArea->setTextAhead({ QStringLiteral(" "), trial.shown.text });
    m_reveal.emplace(trial.shown.text);
    revealStep();
}

// Shows one step and arms the timer for the next call. Completion is tested before stepping, so
// the choices come one pause after the last piece of text, not together with it.
void QuestionTrialWindow::revealStep()
{
    // Empty once the choices are shown or a close event has ended the run; a late call then does
    // nothing.
    if (!m_reveal)
        return;
    if (m_reveal->done()) {
        m_questionArea->setTextAhead({});
        showChoices();
        return;
    }
    m_questionArea->setLines({ QStringLiteral(" "), m_reveal->step() });
    // The delay is read afresh for every pause, as the quiz reads it.
    m_letterTimer->start(m_settings.letterDelayMs());
}

void QuestionTrialWindow::showChoices()
{
    m_reveal.reset();
    const QStringList& choices = m_trial.shown.choices;
    // There are five buttons, so further choices are dropped; with three choices, buttons 4 and 5
    // stay hidden from start.
    for (qsizetype i = 0; i < choices.size() && i < 5; ++i) {
        // An answer is shown as written: "&" would otherwise mark an access key.
        QString caption = choices.at(i);
        // "R&D" is passed as "R&&D", which the button draws as "R&D".
        m_choices[static_cast<std::size_t>(i)]->setText(caption.replace(u'&', QStringLiteral("&&")));
        m_choices[static_cast<std::size_t>(i)]->show();
    }
    m_answers->show();
    m_placing->setText(choices.isEmpty() ? QString()
                                         : tr("The right answer, \"%1\", is on choice %2 this time.")
                                               .arg(m_trial.shown.answers.value(0))
                                               .arg(m_trial.shown.rightPlace));
    // Must be set before the call below, which tests it.
    m_revealed = true;
    showPictureIfReady();
}

// Gives the text the whole area again. The empty size makes placePicture and showPictureIfReady do
// nothing until the loader reports.
void QuestionTrialWindow::clearPicture()
{
    m_pictureLoader->cancel();
    m_pictureSize = QSize();
    m_pictureLoaded = false;
    m_pictureView->hide();
    m_pictureView->clearPicture();
    m_questionArea->setGeometry(m_questionPlace->rect());
}

// The boxes are laid out as soon as the size is known, before the image itself, so the text takes
// its final place early in the reveal.
void QuestionTrialWindow::pictureSizeKnown(QSize size)
{
    m_pictureSize = size;
    placePicture();
}

void QuestionTrialWindow::pictureLoaded(const QImage& image, const QString& problem)
{
    m_pictureLoaded = true;
    if (!m_trial.picture)
        return;
    if (!problem.isEmpty()) {
        // Named as the quiz names it; the question is tried without it.
        m_pictureSize = QSize();
        m_questionArea->setGeometry(m_questionPlace->rect());
        // Rebuilt from the trial's own notes rather than added to the label's text, so the cut
        // notes stay ahead of the picture's.
        QStringList notes = m_trial.cutNotes();
        notes.append(pictureProblemText(m_number, m_trial.picture->file, problem));
        m_notes->setText(notes.join(u'\n'));
        m_notes->show();
        return;
    }
    m_pictureSize = image.size();
    m_pictureView->setPicture(image, m_trial.picture->alt.isEmpty() ? m_trial.picture->file : m_trial.picture->alt);
    placePicture();
    // While the text is still being revealed this does nothing; showChoices asks again at the end.
    showPictureIfReady();
}

void QuestionTrialWindow::placePicture()
{
    if (m_pictureSize.isEmpty())
        return;
    // Measured with the full text, not the part revealed so far, so the boxes do not shift as the
    // text grows.
    const QStringList lines { QStringLiteral(" "), m_trial.shown.text };
    // The leading :: reaches the free function; the member of the same name would hide it.
    const PicturePlacement placement = ::placePicture(m_questionPlace->rect(), m_pictureSize,
        [this, &lines](int width) { return m_questionArea->heightForLines(lines, width); });
    m_questionArea->setGeometry(placement.textBox);
    m_pictureView->setGeometry(placement.pictureBox);
}

void QuestionTrialWindow::showPictureIfReady()
{
    // A failed load also sets m_pictureLoaded, but leaves the size empty, which keeps the view
    // hidden.
    if (m_trial.picture && m_pictureLoaded && m_revealed && !m_pictureSize.isEmpty())
        m_pictureView->show();
}

// Ends a reveal and a picture load still under way, so neither goes on behind a closed window.
void QuestionTrialWindow::closeEvent(QCloseEvent* event)
{
    m_letterTimer->stop();
    m_reveal.reset();
    m_pictureLoader->cancel();
    QDialog::closeEvent(event);
}
