/*
 * Converts between an "I::" line and the picture it names, splitting and joining at the separator
 * between file and alternative text.
 */
#include "lines/QuestionPicture.h"

#include "lines/BankLine.h"

QuestionPicture pictureOfLine(const QString& pictureLine, int line)
{
    QuestionPicture picture;
    picture.line = line;
    const QString rest = lineRest(pictureLine);
    // Only the first separator splits: "I::map.png::a::b" gives the file "map.png" and the text
    // "a::b".
    const qsizetype separator = rest.indexOf(answerSeparator());
    picture.file = (separator < 0 ? rest : rest.left(separator)).trimmed();
    if (separator >= 0)
        picture.alt = rest.mid(separator + answerSeparator().size()).trimmed();
    return picture;
}

QString pictureLineText(const QuestionPicture& picture)
{
    return picture.alt.isEmpty() ? picture.file : picture.file + answerSeparator() + picture.alt;
}

QString pictureLine(const QuestionPicture& picture)
{
    return makeLine(BankLineKind::Picture, pictureLineText(picture));
}
