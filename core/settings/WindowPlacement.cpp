#include "settings/WindowPlacement.h"

#include "settings/IniFile.h"
#include "settings/SettingsTable.h"
#include "util/TextUtils.h"

#include <algorithm>

namespace {

// The integer the file holds for the key, or none when the key is missing or
// holds no integer (where a read gives the default). A held value reads the
// same whatever the default, a default never does.
std::optional<int> storedInteger(const IniFile& ini, const QString& key)
{
    const QString& section = SettingsTable::kSection;
    const qint32 value = ini.readInteger(section, key, 0);
    if (value != ini.readInteger(section, key, 1))
        return std::nullopt;
    return lowWord(value);
}

int sizeWithin(int size, int designSize, int available)
{
    const int least = std::max(1, designSize / 2);
    const int most = std::max(least, available > 0 ? available : 32767);
    return std::clamp(size, least, most);
}

// The place of one side: at least `part` pixels of [place, place + size) on
// [from, from + extent).
int placeWithin(int place, int size, int from, int extent)
{
    if (extent <= 0)
        return place;
    const int part = std::min({ kWindowPartOnScreen, size, extent });
    return std::clamp(place, from - size + part, from + extent - part);
}

} // namespace

StoredWindowPlace readStoredWindowPlace(const IniFile& ini)
{
    StoredWindowPlace place;
    const QString& section = SettingsTable::kSection;
    place.top = lowWord(ini.readInteger(section, SettingsTable::kWindowTopKey, SettingsTable::kDefaultWindowTop));
    place.left = lowWord(ini.readInteger(section, SettingsTable::kWindowLeftKey, SettingsTable::kDefaultWindowLeft));
    place.width = storedInteger(ini, SettingsTable::kWindowWidthKey);
    place.height = storedInteger(ini, SettingsTable::kWindowHeightKey);
    return place;
}

QRect usableWindowGeometry(const StoredWindowPlace& stored, QSize design, const QRect& available)
{
    const QRect screen = available.isValid() ? available : QRect();
    const int width = sizeWithin(stored.width.value_or(design.width()), design.width(), screen.width());
    const int height = sizeWithin(stored.height.value_or(design.height()), design.height(), screen.height());
    const int left = placeWithin(stored.left, width, screen.left(), screen.width());
    const int top = placeWithin(stored.top, height, screen.top(), screen.height());
    return QRect(left, top, width, height);
}
