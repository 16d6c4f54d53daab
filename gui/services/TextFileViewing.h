#pragma once

#include <QString>

// Shows text files in the application the user chose for them (through the
// desktop's opener, xdg-open), or else in the first desktop text editor
// found, started as a program of its own: the readme and the catalogue from
// the Help menu, the results log and the question bank from the settings
// dialog.

// Opens fileName and returns at once. With neither the opener nor an editor
// on the program search path it says what it looked for and names the file
// to open by hand; with an empty name, "No Log File to View." (in that order
// of checks). The file itself is not checked: the application reports a
// missing one. The opener gets the file's full path; an editor gets the name
// exactly as given, as one argument; neither is ever seen by a shell. An
// opener that ends with a failure (its exit status not 0) hands the file to
// the first editor found, or, with none, says so with the exit status.
void View_Text_File(const QString& fileName);

// The readme (beside the program, or in the installed data folder): the
// program file's name up to its first full stop, then ".txt".
void View_Readme_File();

// The catalogue "catalog.txt" (beside the program, or in the installed data
// folder), or a message naming productCaption that it is missing.
void View_Catalog_File(const QString& productCaption);

// The readme's full path (used by View_Readme_File).
QString readmeFilePath();
