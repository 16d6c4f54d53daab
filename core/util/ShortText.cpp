/*
 * Cuts a text to the program's length limit, counted in UTF-16 units.
 */
#include "util/ShortText.h"

QString toShortText(const QString& text)
{
    return text.size() > kShortTextLimit ? text.left(kShortTextLimit) : text;
}
