/*
 * Builds the settings file's path from the program's own directory.
 */
#include "settings/SettingsStore.h"

#include "util/FileUtils.h"

QString Settings_File_Path()
{
    return directoryOfPath(programPath()) + QStringLiteral("trivolo.ini");
}

void Load_Settings()
{
}

void Save_Settings()
{
}
