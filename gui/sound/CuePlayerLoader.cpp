/*
 * Finds the sound module on disk, resolves its factory function and makes cue players from it.
 * loadCuePlayer gets the function from openModule, which tries the paths of cueModuleCandidates in
 * order and takes the first that loads and has the symbol. The function is then kept in a global,
 * so later calls go straight to making a player. Failures come back as a null result with a
 * sentence in whyNot.
 */
#include "sound/CuePlayerLoader.h"

#include "SoundModule.h"
#include "util/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

QString g_modulePathForTesting;

// The entry point of the module once opened; the QLibrary is never unloaded,
// as players made from it live until the program ends.
CreateCuePlayerFunction g_createCuePlayer = nullptr;

CreateCuePlayerFunction openModule(QString& whyNot)
{
    QStringList failures;
    for (const QString& path : cueModuleCandidates()) {
        // An absent file is passed over without a note, so an empty failures list at the end means
        // that no candidate exists, and the message says "missing" rather than "could not be
        // opened".
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        if (!library.load()) {
            failures << library.errorString();
            continue;
        }
        if (auto create = reinterpret_cast<CreateCuePlayerFunction>(library.resolve(kCreateCuePlayerSymbol)))
            return create;
        //: %1 is the sound module's file path
        failures << QCoreApplication::translate("CuePlayerLoader", "%1 is from another version of the program")
                        .arg(QDir::toNativeSeparators(path));
        // Destroying a QLibrary does not unload it, so a module without the symbol has to be let
        // go here.
        library.unload();
    }
    if (failures.isEmpty())
        //: %1 is the sound module's file name
        whyNot = QCoreApplication::translate(
            "CuePlayerLoader", "The sound module %1 is missing; install the program again to play sounds.")
                     .arg(QStringLiteral(TRIVOLO_SOUND_MODULE_FILE));
    else
        //: %1 is why, the system's words for each file tried, separated by semicolons
        whyNot = QCoreApplication::translate(
            "CuePlayerLoader", "The sound module could not be opened (%1); install the program again to play sounds.")
                     .arg(failures.join(QStringLiteral("; ")));
    return nullptr;
}

} // namespace

QStringList cueModuleCandidates()
{
    if (!g_modulePathForTesting.isEmpty())
        return { g_modulePathForTesting };
    const QDir programDir = QFileInfo(platformProgramPath()).absoluteDir();
    const QString file = QStringLiteral(TRIVOLO_SOUND_MODULE_FILE);
    return { programDir.filePath(file),
        QDir::cleanPath(programDir.filePath(QStringLiteral(TRIVOLO_SOUND_MODULE_DIR_FROM_PROGRAM "/") + file)) };
}

std::unique_ptr<CuePlayer> loadCuePlayer(std::function<void(const QString& text)> reportFailure, QString& whyNot)
{
    try {
        // Only success is remembered: after a failure the pointer stays null and the next call
        // searches again.
        if (!g_createCuePlayer)
            g_createCuePlayer = openModule(whyNot);
        if (!g_createCuePlayer)
            return nullptr;
        std::unique_ptr<CuePlayer> player(g_createCuePlayer(reportFailure));
        if (!player)
            whyNot = QCoreApplication::translate("CuePlayerLoader", "The sound player could not be started.");
        return player;
    } catch (...) {
        whyNot = QCoreApplication::translate("CuePlayerLoader", "The sound player could not be started.");
        return nullptr;
    }
}

void setCueModulePathForTesting(const QString& path)
{
    g_modulePathForTesting = path;
    // Without this reset a function already resolved would be used again and the new path never
    // tried.
    g_createCuePlayer = nullptr;
}
