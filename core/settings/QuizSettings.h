#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The settings of a quiz (the seven of the settings dialog and the three
// switches of the settings file), for the whole run: the
// settings file fills them at the start and stores them at the close, the
// settings dialog shows them and writes every change here at once, and the
// quiz, the sound cues and the results window read them here at the moment
// of use, so a change is in force at once. Each number is kept within its
// range and each text to 255 characters, as the dialog's fields keep them.
class QuizSettings : public QObject {
    Q_OBJECT
public:
    // The defaults are the settings table's (see SettingsTable), which also
    // gives each value its key and range.
    struct Values {
        Values();

        QString resultsLogFile {};
        QString questionBankFile {};
        int defaultTimeAllowed {};
        int defaultWeighting {};
        int numberToAsk {};
        bool playSounds {};
        int letterDelayMs {};
        // Whether File > Review Last Quiz may show the last quiz. Not in the
        // dialog: an exam room turns it off in the settings file by hand.
        bool reviewLastQuiz {};
        // Whether a countdown also shows its seconds left in large figures
        // beside the bar (View > Seconds Left), for a room that reads it from
        // afar.
        bool countdownSeconds {};
        // Whether a quiz also adds its questions to the answers file beside
        // the results log. Not in the dialog either: the settings file's
        // Answers_File_Option=0 turns it off.
        bool answersFile {};

        bool operator==(const Values&) const = default;
    };

    // The values one by one: the settings table's rows, and those the
    // administrator fixes.
    enum class Field {
        ResultsLogFile,
        QuestionBankFile,
        DefaultTimeAllowed,
        DefaultWeighting,
        NumberToAsk,
        PlaySounds,
        LetterDelayMs,
        ReviewLastQuiz,
        CountdownSeconds,
        AnswersFile,
    };

    explicit QuizSettings(QObject* parent = nullptr);

    const Values& values() const { return m_values; }
    // All of them at once (a load); each brought into its range.
    void setValues(const Values& values);

    const QString& resultsLogFile() const { return m_values.resultsLogFile; }
    const QString& questionBankFile() const { return m_values.questionBankFile; }
    int defaultTimeAllowed() const { return m_values.defaultTimeAllowed; }
    int defaultWeighting() const { return m_values.defaultWeighting; }
    int numberToAsk() const { return m_values.numberToAsk; }
    bool playSounds() const { return m_values.playSounds; }
    int letterDelayMs() const { return m_values.letterDelayMs; }
    bool reviewLastQuiz() const { return m_values.reviewLastQuiz; }
    bool countdownSeconds() const { return m_values.countdownSeconds; }
    bool answersFile() const { return m_values.answersFile; }

    void setResultsLogFile(const QString& name);
    void setQuestionBankFile(const QString& name);
    void setDefaultTimeAllowed(int seconds);
    void setDefaultWeighting(int weighting);
    void setNumberToAsk(int number);
    void setPlaySounds(bool on);
    void setLetterDelayMs(int milliseconds);
    void setReviewLastQuiz(bool allowed);
    void setCountdownSeconds(bool shown);

    // A locked value keeps what it holds: the administrator fixed it. The
    // load sets the values, then locks these (all others unlocked); every
    // later change leaves a locked value as it is.
    void setLockedFields(const QList<Field>& fields);
    bool isLocked(Field field) const;
    bool anyLocked() const { return m_locked != 0; }
    void setAnswersFile(bool on);

    // values brought into their ranges (see SettingsTable).
    static Values withinRange(Values values);

signals:
    // After any value has changed.
    void changed();

private:
    void change(const Values& values);
    // Sets one member of the values, brought into its range.
    template <typename T, typename V> void setValue(T Values::*member, const V& value)
    {
        Values values = m_values;
        values.*member = value;
        setValues(values);
    }

    Values m_values;
    unsigned m_locked = 0;
};
