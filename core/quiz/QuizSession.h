#pragma once

#include "quiz/AskedQuestion.h"
#include "quiz/CountdownRules.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuestionInfo.h"
#include "quiz/QuizCounters.h"
#include "quiz/QuizCue.h"
#include "quiz/QuizRules.h"
#include "results/ResultsLogLine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QuizClock;
class QuizRandom;

// One candidate's quiz, from the press of Start to the line of the results
// log: the name check, the counters, the draw of the questions, the placing
// of the answers, the scoring, the end and the verdict, and a record of every
// question asked. It shows nothing and plays nothing: each step returns what
// the main window must show and which cue it must play, and the window does
// so in the order the fields are listed. The window keeps what is its own:
// the loading of the bank with its busy cursor and error boxes, the
// letter-by-letter reveal, the countdown's timer and bar and the sound
// player; the quiz recorder beside it (QuizRecorder) writes what it ends with.
//
// The main window owns one session for the program's run; its handlers call
//   Start:     checkNames, then begin, then (after the bank has loaded) open;
//   Next:      next(the checked choice); then end() and the recorder's
//              record (which calls noteEndTime) when it says the quiz is
//              over, else answersShown once the new question's choices are
//              in view;
//   a tick:    tick(), each second of a countdown; when it says the time is
//              up, timeOut(the checked choice), which is Next as the
//              countdown's.
// A session holds the last quiz's counters and records until the next begin.
class QuizSession {
    Q_DECLARE_TR_FUNCTIONS(QuizSession)

public:
    enum class Phase {
        // No quiz running: before the first one, after one has ended or
        // after a start that failed.
        Waiting,
        // Started; the introduction is on show.
        Introduction,
        // A question has been drawn and is being revealed; its choices are
        // not in view yet.
        Revealing,
        // The choices are in view and the quiz waits for Next or a time-out.
        Answering,
    };

    struct NameCheck {
        bool passed = true;
        // When not passed: the cue, then the error box's text.
        QuizCue cue = QuizCue::None;
        QString errorText;
    };

    struct Introduction {
        QuizCue cue = QuizCue::Start;
        ScoreTexts score;
        QString nextCaption;
        QStringList lines;
    };

    struct Scoring {
        QuizCue cue = QuizCue::None;
        ScoreTexts score;
    };

    struct Ending {
        QuizCue cue = QuizCue::End;
        Verdict verdict;
        // The question area's three lines.
        QStringList lines;
        // The information box's text.
        QString boxText;
    };

    struct Question {
        // Counting from 1.
        int number = 0;
        int timeAllowed = 0;
        ScoreTexts score;
        // The question text to reveal.
        QString text;
        // The picture to show beside it once the text is revealed, and the
        // folder its file is named from; none for a question without one.
        std::optional<QuestionPicture> picture;
        QString pictureFolder;
        // The texts of choices 1 to choices.size(), at most kMaxAnswers.
        QStringList choices;
        // The last question of the quiz: the Next button then reads
        // finishCaption.
        bool last = false;
        // The Next button's caption once the question is set up:
        // finishCaption for the last question, else nextQuestionCaption.
        QString nextCaption;
    };

    // What one Next step does, in its order: the caption of the Next button
    // from then on; the scoring of the question on show (none before the
    // first); whether that was the last, when the window goes on with end();
    // otherwise the next question.
    struct NextStep {
        QString nextCaption;
        std::optional<Scoring> scoring;
        bool quizOver = false;
        std::optional<Question> question;
    };

    // One second of the countdown gone: the seconds left (the bar's
    // progress), the cue, the bar's colour by the share of time left, and
    // whether the time is up.
    struct Tick {
        // False when no countdown runs (no question in view, or one without
        // a limit): the tick changes nothing.
        bool counting = false;
        int secondsLeft = 0;
        int percentLeft = 0;
        QuizCue cue = QuizCue::None;
        CountdownColour colour = CountdownColour::Lime;
        bool timeUp = false;
        // What a screen reader is told at this second (see
        // countdownMilestone); empty for most seconds.
        QString announcement;
    };

    // Neither is owned; both must outlive the session.
    QuizSession(QuizClock& clock, QuizRandom& random);

    // The longest name the quiz takes, each. Two such names and the results
    // log's other fields fit its line of 255 characters in the usual regional
    // forms; should a line still be too long (names full of quotes), its
    // names are cut, never its date, times or percentage (withNamesThatFit).
    static constexpr int kMaxNameLength = 100;

    // Both names must be given; blanks count as a name; neither may be
    // longer than kMaxNameLength.
    NameCheck checkNames(const QString& surname, const QString& firstName) const;

    // A start that passed the name check: seeds the random source from the
    // time of day, notes the start time, resets the counters (to ask
    // numberToAsk) and forgets the records of the last quiz. The bank is
    // loaded after this; if that fails, the session stays Waiting.
    void begin(const QString& surname, const QString& firstName, int numberToAsk);

    // The bank has loaded: the quiz asks at most as many questions as it
    // holds. Throws TrivoloError with the error box's text for a bank that
    // cannot be used (see bankProblem), which the loader reports first.
    Introduction open(QuestionBank bank);

    // Next_Question_Button pressed with choice checkedPlace checked (1 to 5;
    // 0 for none). Waiting, it does nothing.
    NextStep next(int checkedPlace);
    // The countdown of the question on show ran out with checkedPlace checked:
    // the same step, the record marked as a time-out.
    NextStep timeOut(int checkedPlace);

    // The choices of the question drawn last are in view: the answer's time
    // runs from here, and so does its countdown when it has a limit. Returns
    // the seconds the countdown starts from, 0 when none starts.
    int answersShown();

    // A second of the countdown of the question in view has gone.
    Tick tick();

    // The quiz is over (a Next step said so, and the window has played the
    // answer's cue and shown the score): the end cue and the verdict.
    Ending end();
    // Then, once the verdict is on show: notes the end time and gives the
    // fields of the results log's line.
    ResultsLogEntry noteEndTime();

    Phase phase() const { return m_phase; }
    // The counters and times of the quiz in progress or of the last one.
    const QuizCounters& quizState() const { return m_quizState; }
    // The records of the loaded bank, marked as the questions are asked.
    const std::vector<QuestionInfo>& questionInfoTable() const { return m_questionInfoTable; }
    // The bank of the quiz in progress or of the last one (its records are
    // questionInfoTable()).
    const QuestionBank& bank() const { return m_bank; }
    // Every question asked in this quiz (or the last), in the order asked.
    const QList<AskedQuestion>& askedQuestions() const { return m_asked; }
    // The choices (1 to 5) that show an answer the candidate may choose now;
    // empty unless the choices of a question are in view.
    QList<int> shownPlaces() const;
    // The candidate's names as given at the start.
    const QString& surname() const { return m_surname; }
    const QString& firstName() const { return m_firstName; }

    // The Next button's captions.
    static QString firstQuestionCaption();
    static QString nextQuestionCaption();
    static QString finishCaption();

private:
    NextStep step(int checkedPlace, bool timedOut);
    Scoring score(int checkedPlace, bool timedOut);
    Question drawNext();

    QuizClock* m_clock;
    QuizRandom* m_random;
    Phase m_phase = Phase::Waiting;
    QuizCounters m_quizState;
    std::vector<QuestionInfo> m_questionInfoTable;
    QuestionBank m_bank;
    QList<AskedQuestion> m_asked;
    // Steady clock readings (QuizClock::steadyMilliseconds) of the start and
    // of the moment the choices of the question on show appeared (-1: not
    // yet).
    qint64 m_startedSteady = 0;
    qint64 m_shownSteady = -1;
    int m_secondsLeft = 0;
    QString m_surname;
    QString m_firstName;
};
