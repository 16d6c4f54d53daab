#pragma once

#include <QSize>
#include <QString>

class AdminConfig;
class QWidget;
class QuizSettings;

// The settings file (see SettingsFile) applied to a window and the settings
// object, and filled from them.

// The settings file's full path.
QString Settings_File_Path();

// Restores the window's top, left, width and height (its outer frame, as the
// user sees it) and sets the settings, each brought into its range, those the
// administrator fixed (in admin, read at the start) locked. Without a
// stored size (the first run) the window takes designSize inside its frame,
// so its layout shows unscaled. Never fails: anything unreadable is a
// default. Without a window only the settings are set.
void Load_Settings(QWidget* window, QSize designSize, QuizSettings& settings, const AdminConfig& admin);

// Writes the window's place and size (when there is a window) and the
// settings, key by key, leaving out what the administrator fixed. Throws TrivoloError "Unable to write to <path>" at
// the first key that cannot be written; the keys before it keep their new
// values.
void Save_Settings(const QWidget* window, const QuizSettings& settings, const AdminConfig& admin);
