#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

// Where a question's picture goes in the question area: beside the text (on
// the right) or under it, whichever shows the picture larger, with room for
// the whole text either way as far as the area allows. The picture's box is
// only as large as the fitted picture, and the text takes the rest. The main
// window and the bank editor's Try Question both place a picture by it.
struct PicturePlacement {
    QRect textBox;
    QRect pictureBox;
    bool beside = false;
};

// The height the question area needs to show its text whole at a width.
using TextHeightAt = std::function<int(int width)>;

// The places in area (the question area's own bounds) of the text and of a
// picture of size picture.
PicturePlacement placePicture(const QRect& area, QSize picture, const TextHeightAt& textHeight);

// What the windows say of a picture that cannot be shown: question number
// (from 1), the file as the bank names it, and why (completing "the picture
// \"NAME\" ", as the picture loader gives it).
QString pictureProblemText(int number, const QString& file, const QString& problem);
