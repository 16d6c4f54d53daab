#include "server/Outbox.h"

#include "server/QuizRecord.h"
#include "util/Platform.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

const QString kSuffix = QStringLiteral(".quiz");
const QString kReasonSuffix = QStringLiteral(".reason");
const QString kSetAsideFolder = QStringLiteral("set-aside");
const QString kProblemFile = QStringLiteral("problem.txt");
constexpr int kSequenceDigits = 20;

// What the program keeps of an outbox folder besides the folder itself.
struct Held {
    QList<QuizRecord> memory;
    // Names of files sent or set aside that are still there.
    QSet<QString> done;
    QList<Outbox::SetAside> setAside;
};

struct Registry {
    QMutex mutex;
    QHash<QString, Held> folders;
};

// Never destroyed: a sender given up at the program's exit may still use it.
Registry& registry()
{
    static auto* registry = new Registry;
    return *registry;
}

QString folderKey(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

std::filesystem::path pathOf(const QString& name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString nameOf(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.filename().native()));
}

// The names in folder, whatever they name (a link is not followed).
QStringList entryNames(const QString& folder)
{
    QStringList names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(pathOf(folder), error), end; !error && it != end; it.increment(error))
        names << nameOf(it->path());
    return names;
}

// A file of the folder read whole, at most limit bytes: only a regular file,
// never through a link, never waiting on a FIFO. Empty bytes with the reason
// otherwise.
struct Bounded {
    QByteArray bytes;
    QString problem;
};

Bounded readBounded(const QString& file, qint64 limit)
{
    Bounded read;
    const int fd = platformOpenForReadingNoLink(file);
    if (fd == -ELOOP) {
        read.problem = Outbox::tr("it is a symbolic link, which the outbox never follows");
        return read;
    }
    if (fd < 0) {
        read.problem = InOutError::fromErrno(-fd, false).message();
        return read;
    }
    if (platformOpenFileKind(fd) != PlatformFileKind::Regular) {
        platformCloseFile(fd);
        read.problem = Outbox::tr("it is not a regular file");
        return read;
    }
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        platformCloseFile(fd);
        read.problem = InOutError(InOutError::AccessDenied).message();
        return read;
    }
    const auto tooLarge = [&] {
        //: %1 is a size in MB
        read.problem = Outbox::tr("it is larger than the %1 MB a quiz's record may be").arg(limit / (1024 * 1024));
        read.bytes.clear();
    };
    if (in.size() > limit) {
        tooLarge();
        return read;
    }
    read.bytes = in.read(limit + 1);
    if (read.bytes.size() > limit)
        tooLarge();
    return read;
}

// The sequence number a name starts with; 0 for another name.
quint64 sequenceOf(const QString& name)
{
    if (name.size() <= kSequenceDigits || name.at(kSequenceDigits) != u'-')
        return 0;
    bool ok = false;
    const quint64 number = QStringView(name).left(kSequenceDigits).toULongLong(&ok);
    // A name planted with a number near the top of the range cannot make the
    // next one wrap round to the front.
    constexpr quint64 kLargest = 10'000'000'000'000'000'000ULL;
    return ok && number < kLargest ? number : 0;
}

bool isReasonFile(const QString& name)
{
    return name.endsWith(kReasonSuffix);
}

// A name that is not there yet in folder: name, else name with a number.
QString freeName(const QString& folder, const QString& name)
{
    const QStringList taken = entryNames(folder);
    QString free = name;
    for (int i = 2; taken.contains(free) || taken.contains(free + kReasonSuffix); ++i)
        free = name + u'-' + QString::number(i);
    return free;
}

// The set-aside folder, made when missing; empty when it is not a folder of
// its own (a link planted in its place is not followed).
QString usableSetAsideFolder(const Outbox& outbox)
{
    const QString folder = outbox.setAsideFolder();
    std::error_code error;
    std::filesystem::create_directory(pathOf(folder), error);
    const std::filesystem::file_status status = std::filesystem::symlink_status(pathOf(folder), error);
    return !error && status.type() == std::filesystem::file_type::directory ? folder : QString();
}

void writeReason(const QString& folder, const QString& name, const QString& reason)
{
    const QString file = QDir(folder).filePath(name + kReasonSuffix);
    std::error_code error;
    // Whatever is in its place is not written through.
    std::filesystem::remove(pathOf(file), error);
    try {
        writeWholeFile(file, reason.toUtf8(), StreamTargets::Refuse);
    } catch (const TrivoloError&) {
        // The quiz is set aside all the same; the teacher sees it without
        // its reason.
    }
}

} // namespace

Outbox::Outbox(QString folder)
    : m_folder(std::move(folder))
{
}

QString Outbox::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("trivolo/outbox"));
}

QString Outbox::setAsideFolder() const
{
    return QDir(m_folder).filePath(kSetAsideFolder);
}

void Outbox::write(const QuizRecord& record) const
{
    if (!QDir().mkpath(m_folder))
        throw TrivoloError(
            tr("Cannot make the folder of the quizzes waiting for the results server: %1").arg(m_folder));
    // One above every name there, sent, set aside or waiting: a clock set
    // back cannot put a quiz before an older one.
    quint64 last = 0;
    for (const QString& name : entryNames(m_folder))
        last = std::max(last, sequenceOf(name));
    const QString name
        = QStringLiteral("%1-%2").arg(last + 1, kSequenceDigits, 10, QLatin1Char('0')).arg(record.quizId) + kSuffix;
    try {
        writeWholeFile(QDir(m_folder).filePath(name), quizRecordJson(record), StreamTargets::Refuse);
    } catch (const TrivoloError& error) {
        throw TrivoloError(tr("Cannot keep the quiz for the results server in %1: %2").arg(m_folder, error.message()));
    }
}

void Outbox::put(const QuizRecord& record) const
{
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    Held& held = all.folders[folderKey(m_folder)];
    // The quizzes held in memory first: a quiz never goes before an older one.
    QList<QuizRecord> pending = held.memory;
    pending << record;
    for (qsizetype i = 0; i < pending.size(); ++i) {
        try {
            write(pending[i]);
        } catch (const TrivoloError&) {
            held.memory = pending.mid(i);
            throw;
        }
    }
    held.memory.clear();
}

QStringList Outbox::waitingFiles() const
{
    QSet<QString> done;
    {
        Registry& all = registry();
        const QMutexLocker lock(&all.mutex);
        done = all.folders.value(folderKey(m_folder)).done;
    }
    QStringList names;
    for (const QString& name : entryNames(m_folder)) {
        if (name.endsWith(kSuffix) && !name.startsWith(u'.') && !done.contains(name))
            names << name;
    }
    // The zero-padded sequence orders them (older names, with the clock's
    // nanoseconds in its place, come before every newer one).
    std::sort(names.begin(), names.end());
    QStringList files;
    const QDir folder(m_folder);
    for (const QString& name : names)
        files << folder.filePath(name);
    return files;
}

int Outbox::waitingCount() const
{
    return static_cast<int>(waitingFiles().size()) + heldInMemoryCount();
}

QList<QuizRecord> Outbox::heldInMemory() const
{
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    return all.folders.value(folderKey(m_folder)).memory;
}

int Outbox::heldInMemoryCount() const
{
    return static_cast<int>(heldInMemory().size());
}

void Outbox::release(const QString& quizId) const
{
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    QList<QuizRecord>& memory = all.folders[folderKey(m_folder)].memory;
    memory.removeIf([&](const QuizRecord& record) { return record.quizId == quizId; });
}

QuizRecordReading Outbox::read(const QString& file) const
{
    const Bounded bytes = readBounded(file, kMaxFileBytes);
    if (!bytes.problem.isEmpty())
        return { std::nullopt, bytes.problem };
    return readQuizRecord(bytes.bytes);
}

QString Outbox::remove(const QString& file) const
{
    std::error_code error;
    if (std::filesystem::remove(pathOf(file), error) || !error)
        return {};
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    all.folders[folderKey(m_folder)].done.insert(QFileInfo(file).fileName());
    //: %1 is the outbox's file, %2 why it could not be removed
    return tr("The results server has the quiz in %1, but the file could not be removed from the outbox: %2")
        .arg(file, InOutError::fromErrno(error.value(), false).message());
}

void Outbox::setAside(const QString& file, const QString& reason) const
{
    const QString name = QFileInfo(file).fileName();
    const QString folder = usableSetAsideFolder(*this);
    if (!folder.isEmpty()) {
        const QString aside = freeName(folder, name);
        std::error_code error;
        std::filesystem::rename(pathOf(file), pathOf(QDir(folder).filePath(aside)), error);
        if (!error) {
            writeReason(folder, aside, reason);
            return;
        }
    }
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    Held& held = all.folders[folderKey(m_folder)];
    held.done.insert(name);
    held.setAside << SetAside { name, reason };
}

void Outbox::setAside(const QuizRecord& record, const QString& reason) const
{
    release(record.quizId);
    const QString folder = usableSetAsideFolder(*this);
    const QString name = record.quizId + kSuffix;
    if (!folder.isEmpty()) {
        const QString aside = freeName(folder, name);
        try {
            writeWholeFile(QDir(folder).filePath(aside), quizRecordJson(record), StreamTargets::Refuse);
            writeReason(folder, aside, reason);
            return;
        } catch (const TrivoloError&) {
        }
    }
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    all.folders[folderKey(m_folder)].setAside << SetAside { name, reason };
}

QList<Outbox::SetAside> Outbox::setAsideQuizzes() const
{
    QList<SetAside> quizzes;
    const QDir folder(setAsideFolder());
    QStringList names = entryNames(folder.path());
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        if (isReasonFile(name))
            continue;
        const Bounded reason = readBounded(folder.filePath(name + kReasonSuffix), 64 * 1024);
        quizzes << SetAside { name, QString::fromUtf8(reason.bytes).trimmed() };
    }
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    quizzes << all.folders.value(folderKey(m_folder)).setAside;
    return quizzes;
}

void Outbox::noteProblem(const QString& problem) const
{
    const QString file = QDir(m_folder).filePath(kProblemFile);
    std::error_code error;
    if (problem.isEmpty()) {
        std::filesystem::remove(pathOf(file), error);
        return;
    }
    // Made for the note alone where no quiz waited yet: a server refusing
    // the first try is the teacher's to know too.
    if (problem == this->problem() || !QDir().mkpath(m_folder))
        return;
    // Whatever is in its place is not written through.
    std::filesystem::remove(pathOf(file), error);
    try {
        writeWholeFile(file, problem.toUtf8(), StreamTargets::Refuse);
    } catch (const TrivoloError&) {
    }
}

QString Outbox::problem() const
{
    return QString::fromUtf8(readBounded(QDir(m_folder).filePath(kProblemFile), 4096).bytes).trimmed();
}

QString waitingForServerLine(int count)
{
    if (count <= 0)
        return {};
    return QCoreApplication::translate("Outbox", "%n quiz(zes) waiting for the server", nullptr, count);
}

QString outboxStatusLine(const Outbox& outbox)
{
    QStringList parts;
    if (const int waiting = outbox.waitingCount(); waiting > 0) {
        QString line = waitingForServerLine(waiting);
        if (const int memory = outbox.heldInMemoryCount(); memory > 0)
            //: %1 is "N quizzes waiting for the server"
            line = QCoreApplication::translate("Outbox", "%1, %n only in memory", nullptr, memory).arg(line);
        parts << line;
    }
    if (const int aside = static_cast<int>(outbox.setAsideQuizzes().size()); aside > 0)
        parts << QCoreApplication::translate("Outbox", "%n quiz(zes) set aside", nullptr, aside);
    return parts.join(QStringLiteral("; "));
}

QString outboxStatusDetails(const Outbox& outbox, const QString& problem)
{
    QStringList lines;
    if (!problem.isEmpty())
        lines << problem;
    if (const int memory = outbox.heldInMemoryCount(); memory > 0)
        //: %1 is the outbox's folder
        lines << QCoreApplication::translate("Outbox",
            "The outbox %1 cannot keep %n quiz(zes): they are lost if the program ends before the server has them.",
            nullptr, memory)
                     .arg(outbox.folder());
    const QList<Outbox::SetAside> aside = outbox.setAsideQuizzes();
    if (!aside.isEmpty())
        //: %1 is the folder of the quizzes set aside
        lines << QCoreApplication::translate("Outbox", "Set aside in %1, as the server cannot take them as they are:")
                     .arg(outbox.setAsideFolder());
    for (const Outbox::SetAside& quiz : aside)
        //: %1 is the file of a quiz set aside, %2 why
        lines << QCoreApplication::translate("Outbox", "%1: %2").arg(quiz.name, quiz.reason);
    return lines.join(u'\n');
}
