#pragma once

#include <QPixmap>
#include <QString>

// The values of this build that the About box shows, kept in one place so a
// release changes them here and nowhere else.
namespace BuildInfo {

inline const QString productName = QStringLiteral("Trivolo v1.0");
inline const QString authorAndDate = QStringLiteral("The Trivolo developers, December 2026");
inline const QString developedUsing = QStringLiteral("Developed using C++20 and Qt 6 on Debian.");
inline const QString copyright = QStringLiteral("Copyright (C) 2026 The Trivolo developers.");
inline const QString webPageTitle = QStringLiteral("Trivolo on the web:");
inline const QString emailAddress = QStringLiteral("trivolo@example.org");
inline const QString webPageAddress = QStringLiteral("trivolo.example.org");

// The program's picture: a question mark on a rounded tile.
QPixmap programPicture();

} // namespace BuildInfo
