#include "quiz/QuestionPicture.h"

QuestionPicture pictureOfLine(const QString& rest, int line)
{
    QuestionPicture picture;
    picture.line = line;
    const qsizetype separator = rest.indexOf(QStringLiteral("::"));
    picture.file = (separator < 0 ? rest : rest.left(separator)).trimmed();
    if (separator >= 0)
        picture.alt = rest.mid(separator + 2).trimmed();
    return picture;
}

QString pictureLineText(const QuestionPicture& picture)
{
    return picture.alt.isEmpty() ? picture.file : picture.file + QStringLiteral("::") + picture.alt;
}
