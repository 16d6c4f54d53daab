/*
 * Holds the quiz settings for the run and filters every change to them. Each one-value setter
 * copies the current values, replaces one member and goes through setValues, which applies the
 * ranges, puts locked values back and hands the result to change, where it is stored and
 * announced. Defaults, ranges and members come from the settings table's rows.
 */
#include "settings/QuizSettings.h"

#include "settings/SettingsTable.h"

QuizSettings::QuizSettings(QObject* parent)
    : QObject(parent)
{
}

QuizSettings::Values::Values()
{
    for (const SettingsTable::Row& row : SettingsTable::rows())
        row.setDefault(*this);
}

QuizSettings::Values QuizSettings::withinRange(Values values)
{
    for (const SettingsTable::Row& row : SettingsTable::rows())
        row.bringIntoRange(values);
    return values;
}

void QuizSettings::setValues(const Values& values)
{
    Values next = withinRange(values);
    // The held value of a locked field overwrites the new one, so locking must follow the load
    // that sets it.
    for (const SettingsTable::Row& row : SettingsTable::rows()) {
        if (isLocked(row.field))
            row.copy(m_values, next);
    }
    change(next);
}

void QuizSettings::setLockedFields(const QList<Field>& fields)
{
    // Starting from zero makes the new list replace the old one. A field's enum position is its
    // bit: NumberToAsk, at 4, sets 16.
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
    // A value that ends up equal after the range step emits nothing: 1500 for numberToAsk when it
    // already holds 999.
    if (values == m_values)
        return;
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
