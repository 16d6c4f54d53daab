/*
 * Opens a shared library on demand and caches the one function resolved from it. A failed search
 * caches nothing, so the next call tries the candidate paths again with a fresh failure list.
 */
#include "services/ProgramModule.h"

#include "util/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

// Only the entryPoint pointer is kept, so its text must outlive this object, as a string literal
// does.
ProgramModule::ProgramModule(QString fileName, const char* entryPoint, QString (*otherVersion)(const QString& path))
    : m_fileName(std::move(fileName))
    , m_entryPointName(entryPoint)
    , m_otherVersion(otherVersion)
{
}

QStringList ProgramModule::candidates() const
{
    if (!m_pathForTesting.isEmpty())
        return { m_pathForTesting };
    const QDir programDir = QFileInfo(platformProgramPath()).absoluteDir();
    return { programDir.filePath(m_fileName),
        QDir::cleanPath(programDir.filePath(QStringLiteral(TRIVOLO_MODULE_DIR_FROM_PROGRAM "/") + m_fileName)) };
}

QFunctionPointer ProgramModule::entryPoint()
{
    if (m_entryPoint)
        return m_entryPoint;
    m_failures.clear();
    for (const QString& path : candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: what the module made may live until the program ends.
        QLibrary library(path);
        if (!library.load()) {
            m_failures << library.errorString();
            continue;
        }
        m_entryPoint = library.resolve(m_entryPointName);
        if (m_entryPoint)
            return m_entryPoint;
        m_failures << m_otherVersion(QDir::toNativeSeparators(path));
        // Nothing was taken from this file, so it can be let go before the next candidate.
        library.unload();
    }
    return nullptr;
}

void ProgramModule::setPathForTesting(const QString& path)
{
    m_pathForTesting = path;
    // Without this reset, entryPoint() would return the earlier module's function and ignore the
    // new path.
    m_entryPoint = nullptr;
}
