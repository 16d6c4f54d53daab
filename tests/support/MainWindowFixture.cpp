#include "support/MainWindowFixture.h"

#include "dialogs/TAboutBox.h"
#include "dialogs/TSettings_Form.h"
#include "mainwindow/SettingsStore.h"
#include "mainwindow/TMainForm1.h"
#include "services/FrameGeometryKeeper.h"
#include "sound/TMediaPlayer.h"
#include "util/FileUtils.h"
#include "util/Platform.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

void MainWindowFixture::SetUp()
{
    folder = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(folder->isValid());
    previousDirectory = QDir::currentPath();
    QDir::setCurrent(folder->path());
    setProgramPathForTesting(folder->filePath(QStringLiteral("trivolo")));
    // Files open in the editor list's stand-in, whatever opener the machine
    // has; the tests of the desktop's opener turn it back on.
    setDesktopOpenerEnabledForTesting(false);

    setMessageBoxInterceptor([this](ShownMessageBox& box) {
        if (box.kind == ShownMessageBox::Question)
            box.answeredYes = answerYes;
        boxes.push_back(box);
        if (onBox)
            onBox(box);
    });

    cues = std::make_shared<RecordingCuePlayer::Log>();
    makeWindows();
}

void MainWindowFixture::makeWindows(std::optional<AdminConfig> admin)
{
    windows.reset();
    windows = std::make_unique<ProgramWindows>(std::move(admin));
    mainForm = &windows->mainForm;
    settings = &mainForm->settings();
    controls().MediaPlayer1->setCuePlayer(std::make_unique<RecordingCuePlayer>(cues));
}

void MainWindowFixture::TearDown()
{
    mainForm = nullptr;
    settings = nullptr;
    windows.reset();
    setMessageBoxInterceptor({});
    setProgramPathForTesting({});
    setDesktopOpenerEnabledForTesting(true);
    QDir::setCurrent(previousDirectory);
    folder.reset();
}

void MainWindowFixture::showMainWindow()
{
    mainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainForm));
    // Under a window manager the frame comes a moment later, and the window
    // is put in place around it for a short while after: a test's own resize
    // waits until that is done.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        (void)QTest::qWaitFor([this] { return !mainForm->findChild<FrameGeometryKeeper*>(); }, 5000);
}

const MainWindowControls& MainWindowFixture::controls() const
{
    return mainForm->controls();
}

void MainWindowFixture::loadSettings()
{
    Load_Settings(mainForm, mainForm->designWindowSize(), mainForm->settings(), mainForm->adminConfig());
}

void MainWindowFixture::saveSettings()
{
    Save_Settings(mainForm, mainForm->settings(), mainForm->adminConfig());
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
