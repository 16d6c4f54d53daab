/*
 * Holds the quiz's current values and announces changes to them. A setter for one value copies the
 * whole set, replaces its member and passes the copy to setValues, so single changes and full
 * loads take the same path: limit to the ranges, put back locked values, then store and signal if
 * anything differs.
 */
#include "settings/QuizSettings.h"

#include "settings/SettingsRules.h"
#include "util/ShortText.h"

QuizSettings::QuizSettings(QObject* parent)
    : QObject(parent)
{
}

// Works on its own copy, so the caller's values stay as they were; the switches pass through
// unchanged.
QuizSettings::Values QuizSettings::withinRange(Values values)
{
    values.resultsLogFile = toShortText(values.resultsLogFile);
    values.questionBankFile = toShortText(values.questionBankFile);
    values.defaultTimeAllowed = clampInto(values.defaultTimeAllowed, kMinTimeAllowed, kMaxTimeAllowed);
    values.defaultWeighting = clampInto(values.defaultWeighting, kMinWeighting, kMaxWeighting);
    values.numberToAsk = clampInto(values.numberToAsk, kMinNumberToAsk, kMaxNumberToAsk);
    values.letterDelayMs = clampInto(values.letterDelayMs, kMinLetterDelayMs, kMaxLetterDelayMs);
    return values;
}

void QuizSettings::setValues(const Values& values)
{
    Values next = withinRange(values);
    // Puts the held value back over the new one for a locked field. A field missing from the calls
    // below would change despite its lock.
    const auto keep = [&](Field field, auto member) {
        if (isLocked(field))
            next.*member = m_values.*member;
    };
    keep(Field::ResultsLogFile, &Values::resultsLogFile);
    keep(Field::QuestionBankFile, &Values::questionBankFile);
    keep(Field::DefaultTimeAllowed, &Values::defaultTimeAllowed);
    keep(Field::DefaultWeighting, &Values::defaultWeighting);
    keep(Field::NumberToAsk, &Values::numberToAsk);
    keep(Field::PlaySounds, &Values::playSounds);
    keep(Field::LetterDelayMs, &Values::letterDelayMs);
    keep(Field::ReviewLastQuiz, &Values::reviewLastQuiz);
    keep(Field::CountdownSeconds, &Values::countdownSeconds);
    keep(Field::AnswersFile, &Values::answersFile);
    change(next);
}

void QuizSettings::setLockedFields(const QList<Field>& fields)
{
    // Starting from zero makes the list replace earlier locks; an empty list unlocks everything.
    // Each field is one bit: DefaultTimeAllowed (2) and NumberToAsk (4) give 4 | 16 = 20.
    m_locked = 0;
    for (const Field field : fields)
        m_locked |= 1U << static_cast<unsigned>(field);
}

bool QuizSettings::isLocked(Field field) const
{
    return (m_locked & (1U << static_cast<unsigned>(field))) != 0;
}

void QuizSettings::change(const Values& values)
{
    // The comparison comes after the limiting, so asking for 120 seconds while 99 is held emits
    // nothing.
    if (values == m_values)
        return;
    // Stored before the signal, so directly connected slots read the new values.
    m_values = values;
    emit changed();
}

void QuizSettings::setResultsLogFile(const QString& name)
{
    setValue(&Values::resultsLogFile, name);
}

void QuizSettings::setQuestionBankFile(const QString& name)
{
    setValue(&Values::questionBankFile, name);
}

void QuizSettings::setDefaultTimeAllowed(int seconds)
{
    setValue(&Values::defaultTimeAllowed, seconds);
}

void QuizSettings::setDefaultWeighting(int weighting)
{
    setValue(&Values::defaultWeighting, weighting);
}

void QuizSettings::setNumberToAsk(int number)
{
    setValue(&Values::numberToAsk, number);
}

void QuizSettings::setPlaySounds(bool on)
{
    setValue(&Values::playSounds, on);
}

void QuizSettings::setLetterDelayMs(int milliseconds)
{
    setValue(&Values::letterDelayMs, milliseconds);
}

void QuizSettings::setReviewLastQuiz(bool allowed)
{
    setValue(&Values::reviewLastQuiz, allowed);
}

void QuizSettings::setCountdownSeconds(bool shown)
{
    setValue(&Values::countdownSeconds, shown);
}

void QuizSettings::setAnswersFile(bool on)
{
    setValue(&Values::answersFile, on);
}
