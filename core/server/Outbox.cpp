/*
 * Keeps finished quizzes on disk, a file apiece, until they have been delivered. put() turns a
 * record into JSON under a name that sorts by time. waitingFiles() lists those names again, and
 * read() parses one back. A file then leaves the list through remove() or setAside(). The object
 * holds just the folder path, so the folder itself is the shared state between the methods and
 * between programs that use it.
 */
#include "server/Outbox.h"

#include "server/QuizRecord.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <chrono>

namespace {

// The suffix decides what counts as waiting: problem.txt and files renamed by setAside() do not
// match it.
const QString kSuffix = QStringLiteral(".quiz");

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

void Outbox::put(const QuizRecord& record) const
{
    if (!QDir().mkpath(m_folder))
        throw TrivoloError(
            tr("Cannot make the folder of the quizzes waiting for the results server: %1").arg(m_folder));
    // Nanoseconds since the epoch, 20 digits, then the quiz id: names sort
    // in the order the quizzes ended.
    const auto now
        = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
    // The zero padding makes text order equal number order: unpadded, "10" would sort before "9".
    // The id keeps two quizzes of the same instant apart.
    const QString name = QStringLiteral("%1-%2").arg(now, 20, 10, QLatin1Char('0')).arg(record.quizId) + kSuffix;
    try {
        writeWholeFile(QDir(m_folder).filePath(name), quizRecordJson(record), StreamTargets::Refuse);
    } catch (const TrivoloError& error) {
        throw TrivoloError(tr("Cannot keep the quiz for the results server in %1: %2").arg(m_folder, error.message()));
    }
}

QStringList Outbox::waitingFiles() const
{
    QStringList files;
    const QDir folder(m_folder);
    // A folder that does not exist yet gives an empty list, hence a count of 0.
    for (const QString& name : folder.entryList({ u'*' + kSuffix }, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

int Outbox::waitingCount() const
{
    return static_cast<int>(waitingFiles().size());
}

std::optional<QuizRecord> Outbox::read(const QString& file) const
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return quizRecordFromJson(in.readAll());
}

void Outbox::remove(const QString& file) const
{
    // The result is ignored: a file that stays is sent again, and ResultsServer::send() then adds
    // no second row.
    QFile::remove(file);
}

void Outbox::setAside(const QString& file) const
{
    QFile::rename(file, file + QStringLiteral(".unreadable"));
}

void Outbox::noteProblem(const QString& problem) const
{
    const QString file = QDir(m_folder).filePath(QStringLiteral("problem.txt"));
    if (problem.isEmpty()) {
        QFile::remove(file);
        return;
    }
    // An unchanged note is not rewritten, and a note alone does not bring the folder into being.
    if (problem == this->problem() || !QDir(m_folder).exists())
        return;
    try {
        writeWholeFile(file, problem.toUtf8(), StreamTargets::Refuse);
    } catch (const TrivoloError&) {
    }
}

QString Outbox::problem() const
{
    QFile in(QDir(m_folder).filePath(QStringLiteral("problem.txt")));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.read(4096)).trimmed();
}

QString waitingForServerLine(int count)
{
    if (count <= 0)
        return {};
    return QCoreApplication::translate("Outbox", "%n quiz(zes) waiting for the server", nullptr, count);
}
