#pragma once

#include <QString>

// Keeps the seven settings and the main window's place and size from one run
// to the next in trivolo.ini beside the program.

// The settings file's full path: the program's directory and "trivolo.ini".
QString Settings_File_Path();

// Restores the main window's top, left, width and height and fills the
// settings dialog's fields. Never fails: anything unreadable is a default.
void Load_Settings();

// Writes the window's place and size and the seven settings. Throws
// TrivoloError "Unable to write to <path>" when the file cannot be written.
void Save_Settings();
