#pragma once

#include <QString>

// Shows text files in the desktop's plain-text editor, started as a program
// of its own: the readme and the catalogue from the Help menu, the results
// log and the question bank from the settings dialog.

// Opens fileName in the editor and returns at once. With no editor on the
// program search path it says "Windows Notepad could not be found."; with
// an empty name, "No Log File to View." (in that order of checks). The file
// itself is not checked: the editor reports a missing one. The name reaches
// the editor as one argument, exactly as given, and is never seen by a
// shell.
void View_Text_File(const QString& fileName);

// The readme beside the program: the program file's name up to its first
// full stop, then ".txt".
void View_Readme_File();

// The catalogue "catalog.txt" beside the program, or a message naming
// productCaption that it is missing.
void View_Catalog_File(const QString& productCaption);

// The readme's full path (used by View_Readme_File).
QString readmeFilePath();
