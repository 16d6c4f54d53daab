#include "bank/BankAutosave.h"

#include "util/FileLocations.h"
#include "util/Platform.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// More than any bank the editor opens could grow to by editing.
constexpr qint64 kReadLimit = 16 * 1024 * 1024;
// The bank's name leads the autosave's, cut so the whole stays within the
// file system's limit on a name.
constexpr qsizetype kNameLead = 64;

constexpr QFile::Permissions kModeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
    | QFile::ReadOther | QFile::WriteOther;

// The permissions of the mode bits of a file (0644 and so on).
QFile::Permissions permissionsOfMode(unsigned mode)
{
    QFile::Permissions permissions;
    const std::pair<unsigned, QFile::Permission> bits[]
        = { { 0400, QFile::ReadOwner }, { 0200, QFile::WriteOwner }, { 0040, QFile::ReadGroup },
              { 0020, QFile::WriteGroup }, { 0004, QFile::ReadOther }, { 0002, QFile::WriteOther } };
    for (const auto& [bit, permission] : bits)
        if (mode & bit)
            permissions |= permission;
    return permissions;
}

// The bank's path with every link and "." or ".." of it resolved, so that
// each name of one file gives one autosave; a file not made yet is named in
// its folder's resolved path.
QString canonicalBankPath(const QString& bankFileName)
{
    const QFileInfo info(bankFileName);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

QString autosaveName(const QString& bankFileName, int slot)
{
    const QString ending = slot > 0 ? QStringLiteral(".%1.autosave").arg(slot) : QStringLiteral(".autosave");
    if (bankFileName.isEmpty())
        return QStringLiteral("new-bank") + ending;
    const QString path = canonicalBankPath(bankFileName);
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QFileInfo(path).fileName().left(kNameLead) + u'-' + QString::fromLatin1(digest) + ending;
}

// The autosave folder, made when missing; throws when it is not the user's
// own private folder.
void prepareFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink()) {
        QDir().mkpath(info.absolutePath());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!platformIsOwnPrivateFolder(folder))
        throw TrivoloError(QCoreApplication::translate("BankAutosave",
            "The autosave folder %1 is missing, or is not a folder of the user's own that only the user can write")
                               .arg(QDir::toNativeSeparators(folder)));
}

} // namespace

BankAutosave::BankAutosave(const QString& bankFileName, int slot)
    : m_bankFileName(bankFileName)
    , m_fileName(QDir(FileLocations::current().autosaveFolder())
                     .filePath(autosaveName(bankFileName, std::clamp(slot, 0, kSlots - 1))))
{
}

std::optional<BankAutosave::Saved> BankAutosave::read() const
{
    const int fd = platformOpenOwnRegularFile(m_fileName);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        platformCloseFile(fd);
        return std::nullopt;
    }
    Saved saved;
    saved.written = file.fileTime(QFileDevice::FileModificationTime);
    saved.bytes = file.read(kReadLimit + 1);
    if (file.error() != QFileDevice::NoError || saved.bytes.size() > kReadLimit)
        return std::nullopt;
    return saved;
}

void BankAutosave::write(const QByteArray& bytes) const
{
    prepareFolder(QFileInfo(m_fileName).absolutePath());
    // Only the user writes here; whatever else stands at the name (a link,
    // a second name of another file) is taken away, not written through.
    if (QFileInfo(m_fileName).exists() || QFileInfo(m_fileName).isSymLink()) {
        if (!platformIsOwnRegularFile(m_fileName) && !QFile::remove(m_fileName))
            throw TrivoloError(InOutError::textFor(InOutError::AccessDenied));
    }
    writeWholeFile(m_fileName, bytes, StreamTargets::Refuse);
    // The bank's permissions narrowed by the user's creation mask, so that
    // questions and right answers are never readable by more people than
    // the bank; the owner always keeps reading and writing it.
    const QFileInfo bank(m_bankFileName);
    const QFile::Permissions bankMode
        = !m_bankFileName.isEmpty() && bank.exists() ? bank.permissions() : QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions mode = (bankMode & kModeBits & ~permissionsOfMode(platformFileCreationMask()))
        | QFile::ReadOwner | QFile::WriteOwner;
    if (!QFile::setPermissions(m_fileName, mode)) {
        QFile::remove(m_fileName);
        throw TrivoloError(InOutError::textFor(InOutError::AccessDenied));
    }
}

void BankAutosave::remove() const
{
    QFile::remove(m_fileName);
}
