#include "quiz/PicturePlacement.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The width of the question area at the design size, and the gap between the
// text and the picture there; the shares of the question area's width a
// picture beside the text may take, largest first; the least share of its
// height the text keeps above a picture.
constexpr int kDesignWidth = 521;
constexpr int kGap = 4;
constexpr double kWidestBeside = 0.6;
constexpr double kNarrowestBeside = 0.2;
constexpr double kLeastTextHeight = 0.3;

// How large a picture of size shows in a box of room.
qint64 shownArea(QSize picture, QSize room)
{
    if (picture.isEmpty() || room.isEmpty())
        return 0;
    const QSize fitted = picture.scaled(room, Qt::KeepAspectRatio);
    return qint64(fitted.width()) * fitted.height();
}

} // namespace

PicturePlacement placePicture(const QRect& area, QSize picture, const TextHeightAt& textHeight)
{
    const int gap = std::max(1, kGap * area.width() / kDesignWidth);
    const int leastTextHeight = int(area.height() * kLeastTextHeight);
    const int textUnder = std::clamp(textHeight(area.width()), leastTextHeight, area.height() - leastTextHeight);
    const QSize under(area.width(), area.height() - textUnder - gap);
    int besideWidth = int(area.width() * kNarrowestBeside);
    for (double share = kWidestBeside; share > kNarrowestBeside; share -= 0.05) {
        const int width = int(area.width() * share);
        if (textHeight(area.width() - width - gap) <= area.height()) {
            besideWidth = width;
            break;
        }
    }
    const QSize beside(besideWidth, area.height());
    PicturePlacement placement;
    placement.beside = shownArea(picture, beside) >= shownArea(picture, under);
    if (placement.beside) {
        const int width = std::min(picture.scaled(beside, Qt::KeepAspectRatio).width(), beside.width());
        placement.pictureBox = QRect(area.right() - width + 1, area.top(), width, area.height());
        placement.textBox = QRect(area.left(), area.top(), area.width() - width - gap, area.height());
    } else {
        const int height = std::min(picture.scaled(under, Qt::KeepAspectRatio).height(), under.height());
        placement.pictureBox = QRect(area.left(), area.bottom() - height + 1, area.width(), height);
        placement.textBox = QRect(area.left(), area.top(), area.width(), area.height() - height - gap);
    }
    return placement;
}

QString pictureProblemText(int number, const QString& file, const QString& problem)
{
    // Translated in the context of the question area, where the quiz says it.
    //: %1 is the question's number, %2 the picture's file name, %3 why it cannot be shown (as "is missing")
    return QCoreApplication::translate("QuestionPictureArea", "Question %1: the picture \"%2\" %3.")
        .arg(number)
        .arg(file, problem);
}
