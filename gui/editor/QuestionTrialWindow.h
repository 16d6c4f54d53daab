#pragma once

#include "bank/QuestionTrial.h"
#include "quiz/LetterReveal.h"

#include <QDialog>
#include <QSize>
#include <array>
#include <optional>

class AnswerChoice;
class QGroupBox;
class QImage;
class QLabel;
class PictureLoader;
class PictureView;
class QPushButton;
class QTimer;
class QuizSettings;
class TMemo;

// The bank editor's Try Question: one question as the main window puts it
// before a candidate, in the main window's question area and answer choices
// at their design size and fonts, its text revealed letter by letter at the
// settings' letter delay and then its choices shown in the places the quiz
// drew. Beneath, the author reads where the right answer went this time and
// what the 255-character cut left out. The question's picture is loaded
// off the window's thread as in the quiz, placed beside or under the text by
// the quiz's rule and shown once the text has been revealed; a picture that
// cannot be shown is named in the notes. "Try Again" asks for a new draw.
class QuestionTrialWindow : public QDialog {
    Q_OBJECT

public:
    QuestionTrialWindow(const QuizSettings& settings, QWidget* parent = nullptr);
    ~QuestionTrialWindow() override;

    // Shows question number (from 1) as trial says the quiz asks it, and
    // starts revealing it.
    void start(const QuestionTrial& trial, int number);
    // The text is shown whole and the choices are in view.
    bool isRevealed() const { return m_revealed; }

    TMemo* questionArea() const { return m_questionArea; }
    // Choice k, 1 to 5.
    AnswerChoice* choice(int k) const;
    QLabel* placingLabel() const { return m_placing; }
    QLabel* notesLabel() const { return m_notes; }
    QPushButton* againButton() const { return m_again; }
    PictureView* pictureView() const { return m_pictureView; }
    PictureLoader* pictureLoader() const { return m_pictureLoader; }

signals:
    void againRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void revealStep();
    void showChoices();
    void clearPicture();
    void pictureSizeKnown(QSize size);
    void pictureLoaded(const QImage& image, const QString& problem);
    void placePicture();
    void showPictureIfReady();

    const QuizSettings& m_settings;
    TMemo* m_questionArea = nullptr;
    // The question area's place, which the text shares with a picture.
    QWidget* m_questionPlace = nullptr;
    PictureView* m_pictureView = nullptr;
    PictureLoader* m_pictureLoader = nullptr;
    QSize m_pictureSize;
    bool m_pictureLoaded = false;
    QGroupBox* m_answers = nullptr;
    std::array<AnswerChoice*, 5> m_choices {};
    QLabel* m_values = nullptr;
    QLabel* m_placing = nullptr;
    QLabel* m_notes = nullptr;
    QPushButton* m_again = nullptr;
    QTimer* m_letterTimer = nullptr;
    QuestionTrial m_trial;
    std::optional<LetterReveal> m_reveal;
    bool m_revealed = false;
    int m_number = 0;
};
