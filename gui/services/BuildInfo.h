#pragma once

#include "program/ProgramIdentity.h"

#include <QPixmap>
#include <QString>
#include <QtGlobal>

// The values of this build that the About box and the window titles show.
// The version itself is the build's (ProgramIdentity, from the project's
// CMake version); the translated sentences that name the program with its
// version ("Welcome to Trivolo v1.0 !", the About box's title) carry it in
// their text as well, so a new version changes those texts too.
namespace BuildInfo {

inline const QString productName = QStringLiteral("Trivolo v") + ProgramIdentity::version;
//: A fixed-size label (225 pixels) of the About box
inline constexpr const char* authorAndDate = QT_TRANSLATE_NOOP("TAboutBox", "The Trivolo developers, December 2026");
//: A fixed-size label (305 pixels, wraps) of the About box
inline constexpr const char* developedUsing
    = QT_TRANSLATE_NOOP("TAboutBox", "Developed using C++20 and Qt 6 on Debian.");
//: A fixed-size label (305 pixels) of the About box
inline constexpr const char* copyright = QT_TRANSLATE_NOOP("TAboutBox", "Copyright (C) 2026 The Trivolo developers.");
//: A fixed-size label (153 pixels, wraps) of the About box
inline constexpr const char* webPageTitle = QT_TRANSLATE_NOOP("TAboutBox", "Trivolo on the web:");
inline const QString emailAddress = QStringLiteral("trivolo@example.org");
inline const QString webPageAddress = QStringLiteral("trivolo.example.org");

// The program's picture: a question mark on a rounded tile.
QPixmap programPicture();

} // namespace BuildInfo
