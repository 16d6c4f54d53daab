/*
 * Runs one quiz as a state machine: begin() resets the counters, open() takes the bank in, and
 * each next() or timeOut() scores the question on show before drawing another. The scoring works
 * from what drawNext() left behind: the weighting, answer count and right place in m_quizState,
 * and the last record in m_asked. So a question must be scored before the next is drawn.
 * answersShown() starts the answering time between the two, and tick() counts it down. After the
 * last scoring, end() and noteEndTime() read the counters, which stay until the next begin().
 */
#include "quiz/QuizSession.h"

#include "quiz/CountdownMilestones.h"
#include "quiz/QuizClock.h"
#include "quiz/QuizRandom.h"
#include "quiz/ShownQuestion.h"
#include "util/TrivoloError.h"

#include <algorithm>

QuizSession::QuizSession(QuizClock& clock, QuizRandom& random)
    : m_clock(&clock)
    , m_random(&random)
{
}

QString QuizSession::firstQuestionCaption()
{
    return tr("Go to the First Question");
}

QString QuizSession::nextQuestionCaption()
{
    return tr("Go to the Next Question");
}

QString QuizSession::finishCaption()
{
    return tr("Finish the Quiz");
}

// A missing name is tested before a long one, so an empty surname beside an overlong first name
// gets the first message. The length is QString's count of UTF-16 units: 100 passes, 101 is
// refused.
QuizSession::NameCheck QuizSession::checkNames(const QString& surname, const QString& firstName) const
{
    NameCheck check;
    if (surname.isEmpty() || firstName.isEmpty()) {
        check.passed = false;
        check.cue = QuizCue::NamesMissing;
        check.errorText = tr("You must enter your Surname and First Name before proceeding with the Quiz.");
    } else if (surname.size() > kMaxNameLength || firstName.size() > kMaxNameLength) {
        // Refused rather than cut: the candidate chooses the shorter form, and
        // the results name the candidate as typed.
        check.passed = false;
        check.cue = QuizCue::NamesMissing;
        check.errorText = tr("Your Surname and First Name may have at most %n characters each. Please shorten them "
                             "before proceeding with the Quiz.",
            nullptr, kMaxNameLength);
    }
    return check;
}

void QuizSession::begin(const QString& surname, const QString& firstName, int numberToAsk)
{
    m_random->seedFromTimeOfDay();
    // Set before the bank is loaded, so that next() does nothing until open() succeeds, even when
    // the quiz before was left halfway.
    m_phase = Phase::Waiting;
    m_surname = surname;
    m_firstName = firstName;
    m_asked.clear();
    m_quizState.Quiz_Start_Time = m_clock->now();
    m_startedSteady = m_clock->steadyMilliseconds();
    m_quizState.Questions_To_Ask = numberToAsk;
    m_quizState.Questions_Asked = 0;
    m_quizState.Question_Count = 0;
    m_quizState.Score = 0;
    m_quizState.Max_Score = 0;
    m_quizState.Percent_Score = 0;
}

QuizSession::Introduction QuizSession::open(QuestionBank bank)
{
    // Tested before any member changes: a refused bank leaves the phase and the counters as
    // begin() set them.
    const QString problem = bankProblem(bank);
    if (!problem.isEmpty())
        throw TrivoloError(problem);
    m_bank = std::move(bank);
    // The records move out of the bank because drawing marks them as asked; m_bank.info is then
    // cleared, since a moved-from vector has no specified content.
    m_questionInfoTable = std::move(m_bank.info);
    m_bank.info.clear();

    m_quizState.Question_Count = static_cast<qint32>(m_bank.questionLines.size());
    // Keeps the draw from running dry: 20 questions wanted from a bank of 12 become 12, and step()
    // ends the quiz after the twelfth is scored.
    m_quizState.Questions_To_Ask = std::min(m_quizState.Questions_To_Ask, m_quizState.Question_Count);
    m_phase = Phase::Introduction;

    Introduction intro;
    intro.score = scoreTexts(m_quizState, false);
    intro.nextCaption = firstQuestionCaption();
    intro.lines = introductionLines(m_quizState.Questions_To_Ask, m_quizState.Question_Count, intro.nextCaption);
    return intro;
}

QuizSession::NextStep QuizSession::next(int checkedPlace)
{
    return step(checkedPlace, false);
}

// Only the record's timedOut differs from next(): a right choice checked when the time runs out
// still earns its points.
QuizSession::NextStep QuizSession::timeOut(int checkedPlace)
{
    return step(checkedPlace, true);
}

QuizSession::NextStep QuizSession::step(int checkedPlace, bool timedOut)
{
    NextStep result;
    if (m_phase == Phase::Waiting)
        return result;
    result.nextCaption = nextQuestionCaption();
    // The first press after the introduction has nothing to score. A quiz of 3 questions thus
    // takes 4 steps: draw, score and draw, score and draw, score and end.
    if (m_quizState.Questions_Asked > 0) {
        result.scoring = score(checkedPlace, timedOut);
        if (m_quizState.Questions_Asked >= m_quizState.Questions_To_Ask) {
            // Waiting makes further presses do nothing, and tells QuizRecorder::recordLeft that no
            // unfinished quiz needs noting.
            m_phase = Phase::Waiting;
            result.quizOver = true;
            return result;
        }
    }
    result.question = drawNext();
    return result;
}

QuizSession::Scoring QuizSession::score(int checkedPlace, bool timedOut)
{
    // Only a choice that shows an answer counts as one.
    const int chosen = checkedPlace >= 1 && checkedPlace <= m_quizState.Answer_Count ? checkedPlace : 0;
    // The test for chosen > 0 keeps "none checked" from ever matching a right place of 0.
    const bool right = chosen > 0 && chosen == m_quizState.Correct_Answer_Num;

    Scoring scoring;
    if (right) {
        m_quizState.Score += m_quizState.Question_Weighting;
        scoring.cue = QuizCue::Right;
    } else if (chosen == 0) {
        scoring.cue = QuizCue::Unanswered;
    } else {
        scoring.cue = QuizCue::Wrong;
    }
    // Added for wrong and unanswered questions too, and before the texts are made, so that they
    // show the new totals.
    m_quizState.Max_Score += m_quizState.Question_Weighting;
    scoring.score = scoreTexts(m_quizState, true);

    if (!m_asked.isEmpty()) {
        AskedQuestion& record = m_asked.last();
        const qint64 now = m_clock->steadyMilliseconds();
        // A question scored before its choices came into view has no start reading (-1) and counts
        // as 0 milliseconds.
        const qint64 from = m_shownSteady >= 0 ? m_shownSteady : now;
        record.scored = true;
        record.chosenPlace = chosen;
        // With nothing chosen the index is -1, for which value() gives an empty string, so only
        // the question's own remark remains.
        const QString chosenFeedback = record.choiceFeedback.value(chosen - 1);
        if (!chosenFeedback.isEmpty())
            record.feedback = record.feedback.isEmpty() ? chosenFeedback : chosenFeedback + u'\n' + record.feedback;
        record.timedOut = timedOut;
        record.pointsEarned = right ? m_quizState.Question_Weighting : 0;
        // Timed on the steady clock: setting the system clock back or forward
        // while the question is on show changes nothing.
        record.milliseconds = std::max<qint64>(0, now - from);
    }
    m_phase = Phase::Revealing;
    return scoring;
}

QuizSession::Ending QuizSession::end()
{
    m_phase = Phase::Waiting;
    Ending ending;
    ending.verdict = verdictFor(m_quizState.Percent_Score);
    ending.lines = { QStringLiteral(" "), ending.verdict.first, ending.verdict.second };
    ending.boxText = ending.verdict.first + QStringLiteral("  ") + ending.verdict.second;
    return ending;
}

ResultsLogEntry QuizSession::noteEndTime()
{
    m_quizState.Quiz_End_Time = m_clock->now();
    ResultsLogEntry entry;
    entry.surname = m_surname;
    entry.firstName = m_firstName;
    // The line's date is the date when it is made.
    entry.now = m_clock->now();
    entry.start = m_quizState.Quiz_Start_Time;
    entry.end = m_quizState.Quiz_End_Time;
    entry.percentScore = m_quizState.Percent_Score;
    // The time taken is the steady clock's; the times shown are the wall
    // clock's, which may have been set back or forward meanwhile.
    entry.milliseconds = std::max<qint64>(0, m_clock->steadyMilliseconds() - m_startedSteady);
    return entry;
}

QuizSession::Question QuizSession::drawNext()
{
    // Raised before the draw, so numbers start from 1 and the comparison with Questions_To_Ask
    // below recognises the last question.
    ++m_quizState.Questions_Asked;
    const int drawn = drawQuestion(m_questionInfoTable, m_quizState.Question_Count, *m_random);
    if (drawn < 0)
        throw TrivoloError(tr("Every question of the bank has been asked"));
    const QuestionInfo& info = m_questionInfoTable[static_cast<std::size_t>(drawn)];
    m_quizState.Question_Weighting = info.Weighting;

    Question question;
    question.number = m_quizState.Questions_Asked;
    question.timeAllowed = info.Time_Allowed;
    question.score = scoreTexts(m_quizState, false);
    // A bank read by parseQuestionBank has a record for every question line;
    // one put together otherwise shows a question it has no record of empty.
    static const QuizQuestion unread;
    const auto index = static_cast<std::size_t>(drawn);
    const QuizQuestion& banked = index < m_bank.questions.size() ? m_bank.questions[index] : unread;
    const ShownQuestion shown = shownQuestion(banked, *m_random);
    question.text = shown.text;
    if (banked.picture) {
        question.picture = banked.picture;
        question.pictureFolder = m_bank.pictureFolder;
    }

    const QStringList& answers = shown.answers;
    m_quizState.Answer_Count = static_cast<qint32>(answers.size());
    m_quizState.Correct_Answer_Num = shown.rightPlace;
    question.choices = shown.choices;
    question.last = m_quizState.Questions_Asked == m_quizState.Questions_To_Ask;
    question.nextCaption = question.last ? finishCaption() : nextQuestionCaption();

    AskedQuestion record;
    record.bankIndex = drawn;
    record.questionText = question.text;
    record.choices = question.choices;
    record.rightPlace = answers.isEmpty() ? 0 : m_quizState.Correct_Answer_Num;
    record.feedback = banked.feedback;
    if (banked.answerFeedback) {
        QStringList answerFeedback = *banked.answerFeedback;
        // One remark for each answer, padded with empty ones or cut, so that the places match the
        // choices. With remarks A, B, C and the right place 2, placeAnswers gives B, A, C.
        answerFeedback.resize(answers.size());
        record.choiceFeedback = placeAnswers(answerFeedback, m_quizState.Correct_Answer_Num);
    }
    if (question.picture) {
        record.pictureFile = question.picture->file;
        record.pictureAlt = question.picture->alt;
    }
    record.timeAllowed = question.timeAllowed;
    record.pointsPossible = m_quizState.Question_Weighting;
    // Appended unscored; score() completes this same record through m_asked.last().
    m_asked.append(record);

    m_shownSteady = -1;
    m_phase = Phase::Revealing;
    return question;
}

int QuizSession::answersShown()
{
    // A repeated call finds the phase already Answering and returns 0, so it cannot restart the
    // question's time or countdown.
    if (m_phase != Phase::Revealing || m_asked.isEmpty() || m_asked.last().scored)
        return 0;
    m_shownSteady = m_clock->steadyMilliseconds();
    m_secondsLeft = m_asked.last().timeAllowed;
    // Set for a question without a limit too: its choices can be chosen and its time is measured,
    // though no countdown runs.
    m_phase = Phase::Answering;
    return std::max(0, m_secondsLeft);
}

QuizSession::Tick QuizSession::tick()
{
    Tick tick;
    const int allowed = m_asked.isEmpty() ? 0 : m_asked.last().timeAllowed;
    // Only a running countdown counts down, so the share below never meets
    // a limit of 0, and seconds left never go below 0.
    if (m_phase != Phase::Answering || allowed <= 0 || m_secondsLeft <= 0)
        return tick;
    // With a limit of 30 the first tick leaves 29 and the thirtieth leaves 0 and sets timeUp.
    // Later ticks stop at the test above, so timeUp comes once per question; the scoring waits for
    // the caller's timeOut().
    --m_secondsLeft;
    tick.counting = true;
    tick.secondsLeft = m_secondsLeft;
    tick.cue = QuizCue::Tick;
    tick.percentLeft = countdownPercent(m_secondsLeft, allowed);
    tick.colour = countdownColour(tick.percentLeft);
    tick.timeUp = m_secondsLeft == 0;
    tick.announcement = countdownMilestone(allowed, m_secondsLeft);
    return tick;
}

QList<int> QuizSession::shownPlaces() const
{
    QList<int> places;
    if (m_phase != Phase::Answering)
        return places;
    for (int k = 1; k <= m_quizState.Answer_Count; ++k)
        places.append(k);
    return places;
}
