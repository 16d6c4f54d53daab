/*
 * Runs a private pulseaudio process in a temporary folder and sets PULSE_SERVER to its socket once
 * that exists. The constructor blocks until then, or records why it gave up and leaves the
 * variable alone; the destructor unsets it in either case.
 */
#include "support/NullSoundServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

NullSoundServer::NullSoundServer()
{
    const QString socket = m_folder.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the server's runtime and state files out of the user's own folders.
    for (const char* name : { "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "HOME" })
        environment.insert(QLatin1String(name), m_folder.path());
    m_server.setProcessEnvironment(environment);
    m_server.start(QStringLiteral("pulseaudio"),
        { "-n", "--daemonize=no", "--log-level=error", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
            "-L", "module-null-sink", "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket });
    if (!m_server.waitForStarted()) {
        m_whyNot = QStringLiteral("pulseaudio does not start (tools/setup installs it)");
        return;
    }
    QElapsedTimer waited;
    waited.start();
    // The process runs before its socket exists, so this polls every 20 ms, for at most 5 s or
    // until the server exits.
    while (!QFile::exists(socket) && waited.elapsed() < 5000 && m_server.state() == QProcess::Running)
        QThread::msleep(20);
    if (!QFile::exists(socket)) {
        m_whyNot = QStringLiteral("pulseaudio started but opened no socket");
        return;
    }
    qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
}

NullSoundServer::~NullSoundServer()
{
    qunsetenv("PULSE_SERVER");
    m_server.terminate();
    if (!m_server.waitForFinished(3000))
        m_server.kill();
}
