#include "support/MainWindowFixture.h"

#include "about/TAboutBox.h"
#include "app/TMainForm1.h"
#include "settings/TSettings_Form.h"
#include "sound/TMediaPlayer.h"
#include "util/FileUtils.h"

#include <QDir>
#include <QFile>
#include <QTest>

void MainWindowFixture::SetUp()
{
    folder = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(folder->isValid());
    previousDirectory = QDir::currentPath();
    QDir::setCurrent(folder->path());
    setProgramPathForTesting(folder->filePath(QStringLiteral("trivolo")));

    setMessageBoxInterceptor([this](const ShownMessageBox& box) {
        boxes.push_back(box);
        if (onBox)
            onBox(box);
    });

    mainForm = std::make_unique<TMainForm1>();
    MainForm1 = mainForm.get();
    aboutBox = std::make_unique<TAboutBox>();
    AboutBox = aboutBox.get();
    settingsForm = std::make_unique<TSettings_Form>();
    Settings_Form = settingsForm.get();

    cues = std::make_shared<RecordingCuePlayer::Log>();
    mainForm->MediaPlayer1->setCuePlayer(std::make_unique<RecordingCuePlayer>(cues));
}

void MainWindowFixture::TearDown()
{
    settingsForm.reset();
    Settings_Form = nullptr;
    aboutBox.reset();
    AboutBox = nullptr;
    mainForm.reset();
    MainForm1 = nullptr;
    setMessageBoxInterceptor({});
    setProgramPathForTesting({});
    QDir::setCurrent(previousDirectory);
    folder.reset();
}

void MainWindowFixture::showMainWindow()
{
    mainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainForm.get()));
}

QString MainWindowFixture::writeFile(const QString& name, const QByteArray& contents) const
{
    const QString path = pathOf(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    return path;
}

QString MainWindowFixture::pathOf(const QString& name) const
{
    return folder->filePath(name);
}
