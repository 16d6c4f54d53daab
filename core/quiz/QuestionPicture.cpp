#include "quiz/QuestionPicture.h"

#include <QCoreApplication>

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

QString pictureProblemText(int number, const QString& file, const QString& problem)
{
    // Translated in the context of the question area, where the quiz says it.
    //: %1 is the question's number, %2 the picture's file name, %3 why it cannot be shown (as "is missing")
    return QCoreApplication::translate("QuestionPictureArea", "Question %1: the picture \"%2\" %3.")
        .arg(number)
        .arg(file, problem);
}
