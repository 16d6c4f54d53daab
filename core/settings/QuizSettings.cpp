#include "settings/QuizSettings.h"

#include "settings/SettingsRules.h"
#include "util/ShortText.h"

QuizSettings::QuizSettings(QObject* parent)
    : QObject(parent)
{
}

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
    change(withinRange(values));
}

void QuizSettings::change(const Values& values)
{
    const Values& old = m_values;
    if (old.resultsLogFile == values.resultsLogFile && old.questionBankFile == values.questionBankFile
        && old.defaultTimeAllowed == values.defaultTimeAllowed && old.defaultWeighting == values.defaultWeighting
        && old.numberToAsk == values.numberToAsk && old.playSounds == values.playSounds
        && old.letterDelayMs == values.letterDelayMs && old.reviewLastQuiz == values.reviewLastQuiz
        && old.answersFile == values.answersFile)
        return;
    m_values = values;
    emit changed();
}

void QuizSettings::setResultsLogFile(const QString& name)
{
    Values values = m_values;
    values.resultsLogFile = name;
    setValues(values);
}

void QuizSettings::setQuestionBankFile(const QString& name)
{
    Values values = m_values;
    values.questionBankFile = name;
    setValues(values);
}

void QuizSettings::setDefaultTimeAllowed(int seconds)
{
    Values values = m_values;
    values.defaultTimeAllowed = seconds;
    setValues(values);
}

void QuizSettings::setDefaultWeighting(int weighting)
{
    Values values = m_values;
    values.defaultWeighting = weighting;
    setValues(values);
}

void QuizSettings::setNumberToAsk(int number)
{
    Values values = m_values;
    values.numberToAsk = number;
    setValues(values);
}

void QuizSettings::setPlaySounds(bool on)
{
    Values values = m_values;
    values.playSounds = on;
    setValues(values);
}

void QuizSettings::setLetterDelayMs(int milliseconds)
{
    Values values = m_values;
    values.letterDelayMs = milliseconds;
    setValues(values);
}

void QuizSettings::setReviewLastQuiz(bool allowed)
{
    Values values = m_values;
    values.reviewLastQuiz = allowed;
    setValues(values);
}

void QuizSettings::setAnswersFile(bool on)
{
    Values values = m_values;
    values.answersFile = on;
    setValues(values);
}
