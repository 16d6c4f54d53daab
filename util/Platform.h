#pragma once

#include <QString>
#include <QStringList>

// The few services that differ between operating systems, one small function
// each, so another system's build replaces only this file's source.

// The full path of the running executable.
QString platformProgramPath();

// The share of physical memory still available, 0..100 (the About box's
// free-resources figure).
int platformFreeMemoryPercent();

// The names of the plain-text editors looked for, the most usual desktop
// ones first.
QStringList platformTextEditorNames();

// The full path of the first of those editors found on the program search
// path (PATH); empty when none is there.
QString platformFindTextEditor();

// The full path of the desktop's opener of files (xdg-open), which starts the
// application the user chose for a file's type; empty when it is not on the
// program search path.
QString platformFindDesktopOpener();

// Test seam: with false, platformFindDesktopOpener() finds none, so a test
// sees the editor list whatever the machine has installed.
void setDesktopOpenerEnabledForTesting(bool enabled);
