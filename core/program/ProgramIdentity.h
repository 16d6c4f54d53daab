#pragma once

#include <QString>

// The names the desktop knows the program by. The build writes the same
// identifier into the desktop entry and the AppStream metainfo, whose file
// names it is, and the program hands it to the window system, which then
// finds the entry's icon and name for the program's windows.
namespace ProgramIdentity {

#ifndef TRIVOLO_APP_ID
#define TRIVOLO_APP_ID "org.example.Trivolo"
#endif
#ifndef TRIVOLO_VERSION
#define TRIVOLO_VERSION "1.0"
#endif

inline const QString applicationName = QStringLiteral("trivolo");
inline const QString desktopId = QStringLiteral(TRIVOLO_APP_ID);
inline const QString version = QStringLiteral(TRIVOLO_VERSION);

} // namespace ProgramIdentity
