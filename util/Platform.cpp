#include "util/Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString platformProgramPath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

int platformFreeMemoryPercent()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    qint64 total = 0;
    qint64 available = 0;
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "MemTotal:")
            total = parts[1].toLongLong();
        else if (parts[0] == "MemAvailable:")
            available = parts[1].toLongLong();
    }
    if (total <= 0)
        return 0;
    return static_cast<int>(qBound(qint64(0), available * 100 / total, qint64(100)));
}

QStringList platformTextEditorNames()
{
    // The editors of the common desktops first, then the light ones.
    return { QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kwrite"),
        QStringLiteral("kate"), QStringLiteral("mousepad"), QStringLiteral("pluma"), QStringLiteral("xed"),
        QStringLiteral("featherpad"), QStringLiteral("l3afpad"), QStringLiteral("leafpad"), QStringLiteral("geany") };
}

QString platformFindTextEditor()
{
    for (const QString& name : platformTextEditorNames()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

namespace {
bool g_desktopOpenerEnabled = true;
} // namespace

QString platformFindDesktopOpener()
{
    if (!g_desktopOpenerEnabled)
        return {};
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

void setDesktopOpenerEnabledForTesting(bool enabled)
{
    g_desktopOpenerEnabled = enabled;
}
