/*
 * Gets a factory function out of the sound module and calls it to build a cue player, turning a
 * failure into a translated sentence for the user. The public functions all work on the one
 * ProgramModule held by soundModule(), so a path set for testing reaches the same object a later
 * load asks.
 */
#include "sound/CuePlayerLoader.h"

#include "SoundModule.h"
#include "services/ProgramModule.h"

#include <QCoreApplication>

namespace {

QString otherVersion(const QString& path)
{
    //: %1 is the sound module's file path
    return QCoreApplication::translate("CuePlayerLoader", "%1 is from another version of the program").arg(path);
}

ProgramModule& soundModule()
{
    // Built at the first call, not at program start.
    static ProgramModule module(QStringLiteral(TRIVOLO_SOUND_MODULE_FILE), kCreateCuePlayerSymbol, otherVersion);
    return module;
}

CreateCuePlayerFunction openModule(QString& whyNot)
{
    ProgramModule& module = soundModule();
    // The cast checks nothing: the module's function must really have this signature.
    if (auto create = reinterpret_cast<CreateCuePlayerFunction>(module.entryPoint()))
        return create;
    // No recorded failure is reported as a missing module; otherwise the reasons are joined, two
    // reading "a; b".
    if (module.failures().isEmpty())
        //: %1 is the sound module's file name
        whyNot = QCoreApplication::translate(
            "CuePlayerLoader", "The sound module %1 is missing; install the program again to play sounds.")
                     .arg(module.fileName());
    else
        //: %1 is why, the system's words for each file tried, separated by semicolons
        whyNot = QCoreApplication::translate(
            "CuePlayerLoader", "The sound module could not be opened (%1); install the program again to play sounds.")
                     .arg(module.failures().join(QStringLiteral("; ")));
    return nullptr;
}

} // namespace

QStringList cueModuleCandidates()
{
    return soundModule().candidates();
}

std::unique_ptr<CuePlayer> loadCuePlayer(std::function<void(const QString& text)> reportFailure, QString& whyNot)
{
    try {
        const CreateCuePlayerFunction create = openModule(whyNot);
        if (!create)
            return nullptr;
        // Owned from here on, so every later exit frees it.
        std::unique_ptr<CuePlayer> player(create(reportFailure));
        if (!player)
            whyNot = QCoreApplication::translate("CuePlayerLoader", "The sound player could not be started.");
        // On success whyNot is left untouched, so callers must test the pointer.
        return player;
    } catch (...) {
        whyNot = QCoreApplication::translate("CuePlayerLoader", "The sound player could not be started.");
        return nullptr;
    }
}

void setCueModulePathForTesting(const QString& path)
{
    soundModule().setPathForTesting(path);
}
