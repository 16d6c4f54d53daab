// Time from the event of a cue to its first samples taken by the sound
// output, for the first cue of a run (which opens the sound module and the
// sound system) and for the cues after it.
//
//     cue_latency_bench [runs, default 10] [later cues per run, default 20]
//
// Each run is a fresh process, as the first cue of a program is once per
// run. The output is a private PulseAudio server with a null sink, started
// here, so nothing is heard and no sound hardware is needed.
#include "ProgramWindows.h"
#include "mainwindow/TMainForm1.h"
#include "services/TApplication.h"
#include "sound/CuePlayerLoader.h"
#include "sound/SoundCues.h"
#include "sound/TMediaPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const QStringList kLaterCues = { "qstart.wav", "qtimer.wav", "qright.wav", "qpain.wav", "qmoan.wav", "qend.wav" };

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Plays one cue as the program does and waits for its first samples to be
// taken; the time in milliseconds, or -1 when they were not within 2 s.
double timeCue(TMediaPlayer* player, const QString& name, double* heldUpMs = nullptr)
{
    const qint64 start = steadyNs();
    Play_Sound(player, name);
    if (heldUpMs)
        *heldUpMs = static_cast<double>(steadyNs() - start) / 1e6;
    auto* cuePlayer = dynamic_cast<QObject*>(player->cuePlayer());
    QElapsedTimer waited;
    waited.start();
    while (cuePlayer && waited.elapsed() < 2000) {
        const qint64 at = cuePlayer->property("firstSamplesAt").toLongLong();
        if (at >= 0)
            return static_cast<double>(at - start) / 1e6;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return -1;
}

// One run: the first cue, then the later ones 150 ms apart.
int runOnce(int argc, char* argv[], int laterCues)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    QTemporaryDir folder;
    for (const QString& name : QDir(QStringLiteral(TRIVOLO_SAMPLES)).entryList({ "q*.wav" }))
        QFile::copy(QStringLiteral(TRIVOLO_SAMPLES "/") + name, folder.filePath(name));
    QDir::setCurrent(folder.path());
    setCueModulePathForTesting(QStringLiteral(TRIVOLO_SOUND_MODULE));
    ProgramWindows windows;
    TMediaPlayer* player = windows.mainForm.controls().MediaPlayer1;

    double heldUp = 0;
    const double first = timeCue(player, QStringLiteral("qroar.wav"), &heldUp);
    std::printf("first %.3f %.3f", first, heldUp);
    for (int i = 0; i < laterCues; ++i) {
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::printf(" %.3f", timeCue(player, kLaterCues[i % kLaterCues.size()]));
    }
    std::printf("\n");
    return 0;
}

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

void printRow(const char* what, const std::vector<double>& v)
{
    std::printf("  %-34s median %6.2f ms  90th %6.2f ms  range %6.2f .. %6.2f ms (%zu cues)\n", what, quantile(v, 0.5),
        quantile(v, 0.9), quantile(v, 0), quantile(v, 1), v.size());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--one")
        return runOnce(argc, argv, QByteArray(argv[2]).toInt());

    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    const int laterCues = argc > 2 ? std::max(0, QByteArray(argv[2]).toInt()) : 20;

    // A sound server of our own, with a sink that plays into nothing.
    QTemporaryDir pulseDir;
    const QString socket = pulseDir.filePath(QStringLiteral("native"));
    QProcess pulse;
    QProcessEnvironment pulseEnv = QProcessEnvironment::systemEnvironment();
    pulseEnv.insert("PULSE_RUNTIME_PATH", pulseDir.path());
    pulseEnv.insert("PULSE_STATE_PATH", pulseDir.path());
    pulseEnv.insert("HOME", pulseDir.path());
    pulse.setProcessEnvironment(pulseEnv);
    pulse.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pulse.start(QStringLiteral("pulseaudio"),
        { "-n", "--daemonize=no", "--log-level=error", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
            "-L", "module-null-sink", "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket });
    if (!pulse.waitForStarted()) {
        std::fprintf(stderr, "cue_latency_bench: cannot start pulseaudio (tools/setup installs it)\n");
        return 1;
    }
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(socket) && waited.elapsed() < 5000)
        QThread::msleep(20);

    std::vector<double> first, heldUp, later;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", "unix:" + socket);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), { "--one", QString::number(laterCues) });
        child.waitForFinished(60000);
        const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
        if (fields.size() < 3 || fields[0] != "first") {
            std::fprintf(stderr, "cue_latency_bench: run %d gave no figures\n", run + 1);
            continue;
        }
        first.push_back(fields[1].toDouble());
        heldUp.push_back(fields[2].toDouble());
        for (int i = 3; i < fields.size(); ++i)
            later.push_back(fields[i].toDouble());
    }
    pulse.terminate();
    pulse.waitForFinished(3000);

    std::printf("cue_latency_bench: %d runs, event to the first samples taken by the sound output\n", runs);
    printRow("first cue of a run", first);
    printRow("  of which the caller was held up", heldUp);
    printRow("later cues", later);
    const bool missing = std::count(first.begin(), first.end(), -1.0) + std::count(later.begin(), later.end(), -1.0);
    if (missing)
        std::printf("  (-1: no samples taken within 2 s)\n");
    return 0;
}
