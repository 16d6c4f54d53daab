/*
 * Builds both fonts with one helper, so they differ in size alone, which is set in pixels rather
 * than points.
 */
#include "widgets/QuestionDesign.h"

namespace {

QFont timesBold(int pixelHeight)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

QFont QuestionDesign::questionFont()
{
    return timesBold(21);
}

QFont QuestionDesign::answerFont()
{
    return timesBold(19);
}
