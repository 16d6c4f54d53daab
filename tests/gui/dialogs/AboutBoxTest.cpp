/*
 * Drives the About box and the text file viewer through the menu actions, buttons and keys a user
 * would use, on top of the shared main window fixture. A showing of the box is modal and holds up
 * the call that triggered it, so each test queues its checks on a zero timer first and triggers
 * the menu action second. The viewer tests put small shell scripts on PATH as the editor or as
 * xdg-open; a script writes its arguments to a record file, and the test waits for that file.
 * Messages shown along the way are read back from boxes.
 */
#include "dialogs/TAboutBox.h"
#include "services/TextFileViewing.h"
#include "support/MainWindowFixture.h"
#include "util/FileUtils.h"
#include "util/Platform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

class AboutBoxTest : public MainWindowFixture {
protected:
    // Opens the box as Help > About does, runs check while it is open and
    // closes it with OK.
    void whileOpen(const std::function<void()>& check)
    {
        // Queued before the trigger below, which does not return while the box is open; the timer
        // fires inside the modal event loop. An ASSERT that fails in check leaves only check, so
        // the OK click still follows and the test cannot hang on it.
        QTimer::singleShot(0, aboutBox, [this, check] {
            check();
            aboutBox->OKButton->click();
        });
        controls().AboutOption->trigger();
    }
};

// Compares fixed layout and texts with a table, then looks at the parts that are filled in only by
// a showing.
TEST_F(AboutBoxTest, ControlsWithTheirTextsFontsAndTooltips)
{
    showMainWindow(); // fills the texts
    struct Row {
        const char* name;
        QRect rect;
        int pixels;
        bool bold;
    };
    // Rectangles are relative to each widget's direct parent, not to the screen.
    const Row rows[] = {
        { "ProductName", { 88, 16, 217, 13 }, 11, true },
        { "Author_and_Date", { 88, 40, 225, 13 }, 11, true },
        { "Developed_using", { 8, 88, 305, 13 }, 11, false },
        { "Copyright", { 8, 112, 305, 13 }, 11, false },
        { "Comments", { 8, 160, 153, 13 }, 11, false },
        { "Label3", { 8, 212, 151, 16 }, 13, false },
        { "Label4", { 200, 212, 50, 16 }, 13, true },
        { "WEB_Page_Label", { 8, 186, 153, 13 }, 11, false },
        { "OKButton", { 131, 248, 77, 27 }, 11, true },
    };
    for (const Row& row : rows) {
        auto* widget = aboutBox->findChild<QWidget*>(row.name);
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(widget, nullptr) << row.name;
        EXPECT_EQ(widget->geometry(), row.rect) << row.name;
        // Qt reports -1 here for a font sized in points, so this also holds the fonts to pixel
        // sizes.
        EXPECT_EQ(widget->font().pixelSize(), row.pixels) << row.name;
        EXPECT_EQ(widget->font().bold(), row.bold) << row.name;
    }
    EXPECT_EQ(aboutBox->windowTitle(), "About Trivolo v1.0 ...");
    EXPECT_EQ(aboutBox->productName(), "Trivolo v1.0");
    EXPECT_EQ(aboutBox->Comments->text(), "Send comments / email to:");
    EXPECT_EQ(aboutBox->Label3->text(), "Free System Resources :");
    // The placeholder before any showing; a showing replaces it with a figure.
    EXPECT_EQ(aboutBox->Label4->text(), "Free %");
    EXPECT_TRUE(aboutBox->WEB_Page_Label->text().endsWith(':'));
    for (QLabel* text : { aboutBox->Author_and_Date, aboutBox->Developed_using, aboutBox->Copyright })
        EXPECT_FALSE(text->text().isEmpty()) << text->objectName().toStdString();
    EXPECT_EQ(aboutBox->ProgramIcon->toolTip(), "Hey, don't poke me there !!");
    // The picture and the OK button's tick come with the first showing.
    whileOpen([this] {
        EXPECT_FALSE(aboutBox->ProgramIcon->pixmap().isNull());
        EXPECT_FALSE(aboutBox->OKButton->icon().isNull());
    });
    EXPECT_EQ(aboutBox->Email_Button->toolTip(), "Click to copy EMail Address to Windows' Clipboard.");
    EXPECT_EQ(aboutBox->WEB_Button->toolTip(), "Click to copy WEB Page Address to Windows' Clipboard.");
    EXPECT_EQ(aboutBox->WEB_Button->parentWidget(), aboutBox->Panel1);
    EXPECT_EQ(aboutBox->Panel1->geometry(), QRect(8, 6, 321, 233));
    EXPECT_TRUE(aboutBox->Hidden_EditBox->isHidden());
    EXPECT_EQ(aboutBox->size(), QSize(339, 283));
    // A close box on the title bar; nothing to minimize or maximize.
    EXPECT_TRUE(aboutBox->windowFlags() & Qt::WindowCloseButtonHint);
    // The mask holds both flags, so either one alone fails the check.
    EXPECT_FALSE(aboutBox->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(AboutBoxTest, EachShowingRefreshesTheFreeResources)
{
    showMainWindow();
    QString figure;
    bool okFocused = false;
    // The state is copied out while the box is open, since focus and visibility change once OK
    // closes it.
    whileOpen([&] {
        figure = aboutBox->Label4->text();
        okFocused = aboutBox->focusWidget() == aboutBox->OKButton && aboutBox->OKButton->isDefault();
    });
    // One to three digits and a percent sign: "7%" and "100%" match, the initial "Free %" does
    // not.
    EXPECT_TRUE(figure.contains(QRegularExpression("^\\d{1,3}%$"))) << figure.toStdString();
    EXPECT_TRUE(okFocused);
    EXPECT_FALSE(aboutBox->isVisible());

    // Two showings may well give the same percentage, so a marker text is what proves that the
    // second one wrote the label again.
    aboutBox->Label4->setText("stale");
    whileOpen([&] { figure = aboutBox->Label4->text(); });
    EXPECT_NE(figure, "stale");
}

// Escape, the title bar's close box and Alt+F4 (both a close of the window)
// and OK each end the modal showing, and the box is only hidden.
TEST_F(AboutBoxTest, ItClosesAsADialogDoes)
{
    showMainWindow();
    // The focused widget is looked up when the lambda runs, with the box open, not when this table
    // is built.
    const std::pair<const char*, std::function<void()>> ways[] = {
        { "Escape", [this] { QTest::keyClick(aboutBox->focusWidget(), Qt::Key_Escape); } },
        { "close box", [this] { aboutBox->close(); } },
        { "Enter", [this] { QTest::keyClick(aboutBox->focusWidget(), Qt::Key_Return); } },
    };
    for (const auto& [name, closeIt] : ways) {
        bool closedAtOnce = false;
        // The init-capture gives the lambda its own copy; before C++20 a structured binding cannot
        // be captured by its plain name.
        QTimer::singleShot(0, aboutBox, [&, closeIt = closeIt] {
            closeIt();
            closedAtOnce = !aboutBox->isVisible();
            // If the way under test did not close the box, OK does, so that trigger returns and
            // the failure is reported instead of blocking the run.
            if (aboutBox->isVisible())
                aboutBox->OKButton->click();
        });
        controls().AboutOption->trigger();
        EXPECT_TRUE(closedAtOnce) << name;
        EXPECT_FALSE(aboutBox->isVisible()) << name;
    }
    // With this attribute set, the first close would delete the box that the next showing and the
    // checks still use.
    EXPECT_FALSE(aboutBox->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(AboutBoxTest, TheAddressButtonsCopyTheirCaptions)
{
    // Fills the button captions, which are what gets copied.
    showMainWindow();
    aboutBox->Email_Button->click();
    EXPECT_EQ(QApplication::clipboard()->text(), aboutBox->Email_Button->text());
    aboutBox->WEB_Button->click();
    EXPECT_EQ(QApplication::clipboard()->text(), aboutBox->WEB_Button->text());
    EXPECT_FALSE(aboutBox->Email_Button->text().isEmpty());
    // Different captions show that the second click really replaced the clipboard text left by the
    // first.
    EXPECT_NE(aboutBox->Email_Button->text(), aboutBox->WEB_Button->text());
}

// A stand-in editor, first on the program search path, that writes each
// argument it gets on a line of its own.
class TextFileViewingTest : public MainWindowFixture {
protected:
    // The base goes first because folder and pathOf are used here. PATH is saved before the
    // ASSERT, since googletest runs TearDown even when SetUp fails fatally.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        previousPath = qgetenv("PATH");
        ASSERT_TRUE(QDir(folder->path()).mkdir("bin"));
        record = pathOf("editor-arguments");
    }
    void TearDown() override
    {
        qputenv("PATH", previousPath);
        MainWindowFixture::TearDown();
    }

    // Installs a script under the first name of the platform's editor list. The rest of PATH stays
    // behind bin, because the script itself needs mv.
    void installEditor()
    {
        const QString editor = pathOf("bin/" + platformTextEditorNames().constFirst());
        // The script writes to a ".part" file and renames it when done, so once the record exists
        // it is complete. The quoted "$@" keeps an argument with spaces on one line.
        writeFile("bin/" + platformTextEditorNames().constFirst(),
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8()
                + ".part'\n"
                  "mv '"
                + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n");
        // Without the execute permission a search of PATH would pass the script over.
        QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(pathOf("bin")) + ":" + previousPath);
    }
    // PATH holds nothing but bin, so no editor or opener installed on the machine can be found. A
    // script run under this PATH can use shell built-ins only.
    void noEditor() { qputenv("PATH", QFile::encodeName(pathOf("bin"))); }

    // The arguments the stand-in editor got, once it has run.
    QStringList editorArguments()
    {
        // Waits up to five seconds while events are processed. The marker returned on a timeout
        // makes the caller's comparison fail with a readable text.
        if (!QTest::qWaitFor([this] { return QFile::exists(record); }, 5000))
            return { "<editor not started>" };
        QFile file(record);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        // Drops the last newline; otherwise split would add an empty entry, as "a\nb\n" gives "a",
        // "b" and "".
        text.chop(1);
        return text.split('\n');
    }

    QByteArray previousPath;
    QString record;
};

TEST_F(TextFileViewingTest, AHostileNameReachesTheEditorUnchangedAsOneArgument)
{
    installEditor();
    // Spaces, both kinds of quotes, a semicolon and two forms of command substitution: a shell
    // would split this name or run parts of it.
    const QString name = pathOf("my quiz 'x' \"y\"; rm -rf nothing; $(touch pwned) `touch pwned2`.txt");
    View_Text_File(name);
    EXPECT_EQ(editorArguments(), QStringList { name });
    // Files with these names would appear only if one of the touch commands in the name had been
    // run.
    EXPECT_FALSE(QFile::exists(pathOf("pwned")));
    EXPECT_FALSE(QFile::exists("pwned2"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TextFileViewingTest, ANameStartingWithADashIsNoOptionToTheEditor)
{
    installEditor();
    View_Text_File("--help");
    // The full path begins with a slash instead of a dash, so an editor cannot read it as an
    // option. Other relative names are passed on unchanged.
    EXPECT_EQ(editorArguments(), QStringList { QDir::current().absoluteFilePath("--help") });
}

// With no editor, even an empty name gets the message about the missing program; only once one is
// found does the empty name get its own message.
TEST_F(TextFileViewingTest, TheEditorIsLookedForBeforeTheName)
{
    noEditor();
    View_Text_File("");
    View_Text_File("results.log");
    installEditor();
    View_Text_File("");
    ASSERT_EQ(boxes.size(), 3u);
    // What was looked for, and the file to open by hand.
    const QString lookedFor = "No program to show text files was found: neither the desktop's opener xdg-open "
                              "nor one of the text editors "
        + platformTextEditorNames().mid(0, platformTextEditorNames().size() - 1).join(", ") + " and "
        + platformTextEditorNames().constLast() + " is on the program search path (PATH).";
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
    EXPECT_EQ(boxes[0].text, lookedFor);
    // A name that was given adds its full path to the message; the empty name of the first call
    // adds nothing.
    EXPECT_EQ(boxes[1].text,
        lookedFor + " Please open " + QDir::current().absoluteFilePath("results.log")
            + " with a text editor of your choice.");
    EXPECT_EQ(boxes[2].text, "No Log File to View.");
    EXPECT_FALSE(QFile::exists(record));
}

TEST_F(TextFileViewingTest, TheSettingsDialogViewsItsTwoFilesAsTheyStand)
{
    installEditor();
    // The file need not exist: its name goes to the editor as it is in the settings.
    settings->setResultsLogFile("no such.log");
    settingsForm->View_Log_File_Button->click();
    EXPECT_EQ(editorArguments(), QStringList { "no such.log" });
    QFile::remove(record);
    settingsForm->Quiz_Q_and_A_File_Edit->clear();
    settingsForm->View_Quiz_Q_and_A_File_Button->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No Log File to View.");
}

// The desktop's opener (a stand-in xdg-open, first on the program search
// path) opens files in the application the user chose; the editor list is
// the fall-back.
TEST_F(TextFileViewingTest, TheDesktopsOpenerGetsTheFullPathAndTheEditorListIsLeftAlone)
{
    installEditor();
    const QString opener = pathOf("bin/xdg-open");
    // The "opener:" prefix in the record tells this script's run from the editor's.
    writeFile("bin/xdg-open",
        "#!/bin/sh\nfor a in \"$@\"; do printf 'opener:%s\\n' \"$a\"; done > '" + record.toUtf8() + ".part'\n" + "mv '"
            + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setDesktopOpenerEnabledForTesting(true);

    View_Text_File("--help");
    EXPECT_EQ(editorArguments(), QStringList { "opener:" + QDir::current().absoluteFilePath("--help") });
    // A record left over would end the next wait at once with the old arguments.
    QFile::remove(record);
    View_Text_File("");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No Log File to View.");

    // Without an opener (as on a machine that has none), the first editor of
    // the list takes the name as it stands.
    setDesktopOpenerEnabledForTesting(false);
    // The script xdg-open is still in bin, so it is the switch alone that leads to the editor
    // here.
    View_Text_File("results.log");
    EXPECT_EQ(editorArguments(), QStringList { "results.log" });
}

// An opener that ends with a failure (no application for the file's type)
// hands the file to an editor, or, with none, says so with its exit status.
TEST_F(TextFileViewingTest, AFailedOpenerIsFollowedByTheEditorOrReported)
{
    noEditor();
    // Uses only the built-in exit, so it runs although PATH has no other folder.
    writeFile("bin/xdg-open", "#!/bin/sh\nexit 3\n");
    QFile::setPermissions(pathOf("bin/xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setDesktopOpenerEnabledForTesting(true);

    View_Text_File("results.log");
    // The failure is known only after the opener has ended, so the message arrives later, through
    // the event loop.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.empty(); }, 5000));
    ASSERT_EQ(boxes.size(), 1u);
    const QString path = QDir::current().absoluteFilePath("results.log");
    EXPECT_TRUE(boxes[0].text.startsWith("The desktop's opener xdg-open could not open " + path + " (exit status 3)"))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.endsWith("Please open " + path + " with a text editor of your choice."));

    boxes.clear();
    // Puts the old PATH back behind bin; the failing xdg-open is still found first, and the editor
    // is started after it fails.
    installEditor();
    View_Text_File("results.log");
    EXPECT_EQ(editorArguments(), QStringList { "results.log" });
    EXPECT_TRUE(boxes.empty());
    // The other tests here count on the editor being used, and this switch is not part of the
    // fixture object.
    setDesktopOpenerEnabledForTesting(false);
}

TEST_F(TextFileViewingTest, TheReadmeIsNamedAfterTheProgramCutAtItsFirstFullStop)
{
    setProgramPathForTesting(pathOf("trivolo.v1.bin"));
    // Cut at the first full stop, "trivolo.v1.bin" gives "trivolo" and so "trivolo.txt"; a cut at
    // the last one would give "trivolo.v1.txt".
    EXPECT_EQ(readmeFilePath(), pathOf("trivolo.txt"));
    installEditor();
    showMainWindow();
    controls().View_Readme_file_Option->trigger();
    EXPECT_EQ(editorArguments(), QStringList { pathOf("trivolo.txt") });
}

TEST_F(TextFileViewingTest, TheCatalogueOrAMessageNamingTheProduct)
{
    installEditor();
    showMainWindow();
    // A name unlike the usual one proves that the message takes it from this label when the menu
    // item is used.
    aboutBox->ProductName->setText("Trivolo Special");
    controls().View_Shareware_Catalog_Option->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Information);
    EXPECT_EQ(boxes[0].text,
        "Vornix's Shareware Catalog is not in the same directory as Trivolo Special.  The "
        "required file 'catalog.txt' was included in the distribution ZIP file.  Please unzip "
        "this file and try again.");
    EXPECT_FALSE(QFile::exists(record));

    // The same menu item now finds the file, so its presence is looked up at each use and not
    // remembered from the first.
    writeFile("catalog.txt", "Trivolo catalogue\n");
    controls().View_Shareware_Catalog_Option->trigger();
    EXPECT_EQ(editorArguments(), QStringList { pathOf("catalog.txt") });
}

} // namespace
