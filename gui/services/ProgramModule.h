#pragma once

#include <QString>
#include <QStringList>

// A module of the program's own (the sound player, the print preview) that
// the program opens when it is first needed instead of linking it, so that a
// run that never needs it never loads its libraries. The loaders of the
// modules (CuePlayerLoader, PrintPreviewLoader) each hold one.
//
// The module is looked for beside the executable (the build tree) and then
// in the program's module folder relative to it (an installed program);
// never in the current directory, which holds the user's quiz files. Once
// opened it stays loaded until the program ends, as what was made from it
// may live that long.
class ProgramModule {
public:
    // otherVersion words the failure of a module that opens but lacks the
    // entry point (%1 its path), in its loader's own terms.
    ProgramModule(QString fileName, const char* entryPoint, QString (*otherVersion)(const QString& path));

    // The entry point, opening the module at the first call that finds it;
    // null while it cannot be opened, failures() then telling why.
    QFunctionPointer entryPoint();

    // Why the last opening failed: for each file there that would not open,
    // the system's words (or otherVersion's). Empty when no file was there.
    const QStringList& failures() const { return m_failures; }

    const QString& fileName() const { return m_fileName; }

    // The places looked at, in order.
    QStringList candidates() const;

    // Test seam: the one path to load the module from while set (empty: the
    // usual places again).
    void setPathForTesting(const QString& path);

private:
    QString m_fileName;
    const char* m_entryPointName;
    QString (*m_otherVersion)(const QString& path);
    QString m_pathForTesting;
    QFunctionPointer m_entryPoint = nullptr;
    QStringList m_failures;
};
