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

// The picture of an "I::" line: after its prefix the file name, then "::"
// and the alternative text if there is one ("I::europe.png::A map"). line is
// the line's number, from 1.
QuestionPicture pictureOfLine(const QString& pictureLine, int line);

// The text after the prefix for a picture, as pictureOfLine reads it back.
QString pictureLineText(const QuestionPicture& picture);

// The whole "I::" line for a picture.
QString pictureLine(const QuestionPicture& picture);
