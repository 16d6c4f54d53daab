#pragma once

#include <QString>

// Keeps the seven settings and the main window's place and size from one run
// to the next in trivolo.ini, section "quiz": beside the program when it runs
// from a folder of its own, in the user's configuration folder when it is
// installed (see FileLocations). Nothing is written between start and close:
// during a run the settings dialog's fields hold the settings.

// The settings file's full path: from a folder of its own, the program's
// directory and "trivolo.ini", with doubled separators collapsed.
QString Settings_File_Path();

// Restores the main window's top, left, width and height (its outer frame,
// as the user sees it) and fills the settings dialog's fields, each brought
// into its range. Never fails: anything unreadable is a default.
void Load_Settings();

// Writes the window's place and size and the seven settings, key by key.
// Throws TrivoloError "Unable to write to <path>" at the first key that cannot
// be written; the keys before it keep their new values.
void Save_Settings();
