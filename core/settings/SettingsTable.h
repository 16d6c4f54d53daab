#pragma once

#include "settings/QuizSettings.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <optional>

class AdminConfig;
class IniFile;

// Every setting of the settings file's section "quiz", one row each: its key,
// its kind, its default, its range and when a save writes it. The settings
// object takes its defaults and ranges from here, the settings file reads and
// writes by it, the settings dialog's fields take their ranges from it, and
// whether the administrator fixed a setting (and why) is asked here, by the
// row's key. A new setting is a row here and a member of
// QuizSettings::Values; nothing else restates its key, default or range.
//
// The rows are in the order a save writes them, after the window's place and
// size (the keys below, which are no setting of the object: the window keeps
// them, and no administrator fixes them).
class SettingsTable {
public:
    enum class Kind {
        // A file path, at most 255 characters; a longer one in the file is
        // not used (see storedPath).
        Path,
        // A whole number, brought into low..high.
        Number,
        // A switch, stored as 1 or 0.
        Switch,
    };

    // When a save writes a row's key.
    enum class Saving {
        Always,
        // Only once the value differs from its default or the file holds the
        // key, so a file without it stays byte for byte the file it was.
        OnceChanged,
        // Never: the key is only read (a switch set in the file by hand,
        // which a candidate must not be able to turn back).
        Never,
    };

    struct Row {
        QuizSettings::Field field;
        QLatin1String key;
        Kind kind;
        Saving saving = Saving::Always;
        // The default: a path's text, a number's or a switch's value (0 or 1).
        QLatin1String defaultPath = {};
        int defaultNumber = 0;
        // A number's range; 0..1 for a switch, unused for a path.
        int low = 0;
        int high = 1;
        // The member of the values that holds it: text for a path, number for
        // a number, flag for a switch.
        QString QuizSettings::Values::*text = nullptr;
        int QuizSettings::Values::*number = nullptr;
        bool QuizSettings::Values::*flag = nullptr;

        // The value brought into the row's range (a path cut to 255
        // characters), the row's member of values only.
        void bringIntoRange(QuizSettings::Values& values) const;
        void setDefault(QuizSettings::Values& values) const;
        // Whether the row's member of a and b agree.
        bool sameIn(const QuizSettings::Values& a, const QuizSettings::Values& b) const;
        void copy(const QuizSettings::Values& from, QuizSettings::Values& to) const;
        bool holdsDefault(const QuizSettings::Values& values) const;
        // The text a save writes for the row's value.
        QString storedText(const QuizSettings::Values& values) const;
    };

    // Every row, in the order a save writes them.
    static const QList<Row>& rows();
    static const Row& row(QuizSettings::Field field);

    // The section every key lies in.
    static const QString kSection; // "quiz"
    // The window's outer place and size, written before the rows.
    static const QString kWindowTopKey; // "window_top_posn"
    static const QString kWindowLeftKey; // "window_left_posn"
    static const QString kWindowWidthKey; // "window_Width"
    static const QString kWindowHeightKey; // "window_Height"
    static constexpr int kDefaultWindowTop = 100;
    static constexpr int kDefaultWindowLeft = 100;
    // The language of the texts (see app/ProgramLanguage), for a user whose
    // desktop speaks another: only read, and an administrator can fix it.
    static const QString kLanguageKey; // "Language_Option"

    // The settings the administrator fixed, in the rows' order.
    static QList<QuizSettings::Field> lockedFields(const AdminConfig& admin);
    // Why the administrator's configuration fixes field, naming the file
    // that fixed it, for the control that shows it; empty when it is not.
    static QString lockReason(const AdminConfig& admin, QuizSettings::Field field);
};
