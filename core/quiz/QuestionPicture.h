#pragma once

#include <QString>

// The picture a bank gives a question: a file named relative to the bank's
// folder and the text that stands for it where it cannot be seen.
struct QuestionPicture {
    // As the bank names it ("maps/europe.png").
    QString file;
    // The alternative text; empty when the bank gives none.
    QString alt;
    // The line that names it, from 1; 0 when not known.
    int line = 0;

    bool operator==(const QuestionPicture& other) const = default;
};

// The picture of an "I::" line's text after its prefix: the file name, then
// "::" and the alternative text if there is one ("europe.png::A map").
QuestionPicture pictureOfLine(const QString& rest, int line);

// The text after "I::" for a picture, as pictureOfLine reads it back.
QString pictureLineText(const QuestionPicture& picture);

// What the windows say of a picture that cannot be shown: question number
// (from 1), the file as the bank names it, and why (completing "the picture
// \"NAME\" ", as the picture loader gives it).
QString pictureProblemText(int number, const QString& file, const QString& problem);
