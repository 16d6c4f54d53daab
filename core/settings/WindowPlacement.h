#pragma once

#include "settings/SettingsTable.h"

#include <QRect>
#include <QSize>
#include <optional>

class IniFile;

// The main window's place and size as the settings file keeps them (its
// outer frame), and the rules that turn them into a window the user can see
// and use: a size of 0, a negative one, 32768 and above (whose low 16 bits
// are negative) or a few pixels would otherwise give a window that never
// appears or cannot be used, and that would be saved back as it is.
struct StoredWindowPlace {
    int left = SettingsTable::kDefaultWindowLeft;
    int top = SettingsTable::kDefaultWindowTop;
    // No value when the file holds none (the first run): the window then
    // takes the size at which its inside has the design size.
    std::optional<int> width;
    std::optional<int> height;
};

// The keys "window_left_posn", "window_top_posn", "window_Width" and
// "window_Height" of section "quiz", the low 16 bits of each applied.
StoredWindowPlace readStoredWindowPlace(const IniFile& ini);

// The least part of the window that stays on the screen each way, so that it
// can be seen and dragged back.
inline constexpr int kWindowPartOnScreen = 100;

// The outer rectangle the window is given for what the file holds. Each size
// is at least half the design size and at most the screen's available area
// (a missing size is the design size); the place is moved just as far as it
// takes to leave at least kWindowPartOnScreen pixels of the window (or all
// of it, when smaller) on the available area each way, so a window partly
// past an edge stays there. An empty available area (no screen) leaves the
// place as stored and holds the sizes to 32767.
QRect usableWindowGeometry(const StoredWindowPlace& stored, QSize design, const QRect& available);
