#pragma once

#include <QString>

// Shows a text file in the system's plain-text editor, started on its own.
void View_Text_File(const QString& fileName);
// The readme beside the program (the program's file name up to its first
// full stop, then ".txt").
void View_Readme_File();
// The catalogue beside the program, or a message that it is missing.
void View_Catalog_File(const QString& productCaption);
