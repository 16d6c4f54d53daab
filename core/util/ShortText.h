#pragma once

#include <QString>

// Every text the program handles (bank lines, names, paths, captions, composed
// messages) is held to 255 characters; a longer result is cut without notice.
inline constexpr qsizetype kShortTextLimit = 255;

// The first 255 characters of text.
QString toShortText(const QString& text);
