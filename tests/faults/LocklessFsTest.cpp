// The results log on a file system that refuses file locks: a small FUSE file
// system of the tests' own (LocklessFs.cpp) mounted over a temporary folder.
#include "support/LogAccess.h"
#include "util/FileUtils.h"
#include "util/TrivoloError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each test gets a process and a mount of its own, so it starts with no files and leaves none to
// the next.
class LocklessFsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_mountPoint = m_dir.filePath("mnt");
        ASSERT_TRUE(QDir().mkdir(m_mountPoint));
        m_fs.start(QStringLiteral(LOCKLESS_FS), { m_mountPoint });
        if (!m_fs.waitForStarted(5000))
            GTEST_SKIP() << "the test file system does not start";
        struct stat folder { };
        struct stat mount { };
        ::stat(QFile::encodeName(m_dir.path()).constData(), &folder);
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // A started process is not yet a mounted file system. The folder's device number
            // differs from its parent's only once the mount is up; before that, a log would land
            // in the plain temporary folder, where locks may well work.
            if (::stat(QFile::encodeName(m_mountPoint).constData(), &mount) == 0 && mount.st_dev != folder.st_dev)
                break;
            // A skip leaves SetUp at once and the test body does not run, but TearDown does. It
            // finds m_mounted still false, leaves out the unmount and only ends the process.
            if (m_fs.state() == QProcess::NotRunning || waited.elapsed() > 10000)
                GTEST_SKIP() << "FUSE cannot be mounted here: " << m_fs.readAllStandardError().toStdString();
            QThread::msleep(20);
        }
        m_mounted = true;
    }

    void TearDown() override
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("fusermount3"), { QStringLiteral("-u"), m_mountPoint });
        // After the unmount the process returns from its loop by itself, so the kill is a last
        // resort.
        if (m_fs.state() != QProcess::NotRunning && !m_fs.waitForFinished(5000)) {
            m_fs.kill();
            m_fs.waitForFinished();
        }
    }

    QTemporaryDir m_dir;
    QString m_mountPoint;
    QProcess m_fs;
    bool m_mounted = false;
};

TEST_F(LocklessFsTest, AppendResetAndReadSayTheLogCannotBeLockedAndWriteNothing)
{
    const QString log = m_mountPoint + QStringLiteral("/trivolo.log");
    const QString expected
        = QStringLiteral("File access denied: %1 cannot be locked, its file system does not support file locks")
              .arg(log);
    // Not the lock wait running out ("locked by another program"): the
    // refusal is reported at once.
    expectEveryLogAccessDenied(log, expected);
    // Reading without a lock is still possible, which shows that the log exists and that no byte
    // reached it.
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray());
}

} // namespace
