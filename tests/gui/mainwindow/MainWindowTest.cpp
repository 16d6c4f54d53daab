/*
 * Holds the main window to fixed expectations: its components, geometry, state at rest, menus, tab
 * order, fonts, error reports, translation and readable colours. The window comes from the fixture
 * built but not shown, and a test calls showMainWindow when it needs what the first show sets up.
 * Two derived fixtures install something application-wide, a translator or a dark palette, before
 * the base builds the window, and take it away after the base has torn down. The gauge tests need
 * no window and drive a bare TGauge.
 */
#include "mainwindow/Countdown.h"
#include "mainwindow/TMainForm1.h"
#include "services/TApplication.h"
#include "sound/TMediaPlayer.h"
#include "support/MainWindowFixture.h"
#include "support/MarkingTranslator.h"
#include "util/ColourContrast.h"
#include "util/TrivoloError.h"
#include "widgets/TGauge.h"
#include "widgets/TMemo.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <map>

namespace {

using MainWindowTest = MainWindowFixture;

// Converts to the type contrastRatio takes. Alpha is dropped, so the colour counts as opaque.
Rgb rgbOf(const QColor& colour)
{
    return { colour.red(), colour.green(), colour.blue() };
}

TEST_F(MainWindowTest, ComponentsInCreationOrderWithTheirNames)
{
    QStringList names;
    for (QObject* component : controls().components)
        names.append(component->objectName());
    // The order matters beyond this test: the layout snapshot has one row per component in the
    // same order, so a component inserted here shifts the rows after it.
    EXPECT_EQ(names,
        QStringList({ "Bevel1", "Label1", "Label3", "Question_Timer_Gauge", "GroupBox1", "Scaling_ListBox",
            "Question_Memo", "Question_Num_Edit", "Correct_So_Far_Num_Edit", "Answer_RadioGroup",
            "Next_Question_Button", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
            "Exit_Button", "Start_Quiz_Button", "Question_List_Memo", "Answer_List_Memo", "Work_Memo",
            "Name_Entry_Panel", "Label2", "Label4", "Surname_Edit", "First_Name_Edit", "MediaPlayer1", "MainMenu1",
            "FileMenu", "Settings_Option", "N2", "ExitOption", "HelpMenu", "View_Readme_file_Option",
            "View_Shareware_Catalog_Option", "N1", "AboutOption", "Question_Timer" }));
}

TEST_F(MainWindowTest, DesignGeometryWithinTheClientArea)
{
    // QRect takes left, top, width, height, whereas the snapshot rows put the width before the
    // top.
    struct Row {
        const char* name;
        QRect rect;
    };
    const Row rows[] = {
        { "Bevel1", { 8, 4, 537, 33 } },
        { "Question_Timer_Gauge", { 8, 348, 537, 29 } },
        { "Question_Memo", { 16, 56, 521, 137 } },
        { "Answer_RadioGroup", { 8, 208, 537, 137 } },
        { "RadioButton5", { 24, 324, 513, 17 } },
        { "Start_Quiz_Button", { 24, 380, 89, 33 } },
        { "Name_Entry_Panel", { 8, 208, 537, 137 } },
        { "Surname_Edit", { 224, 40, 201, 24 } },
        { "MediaPlayer1", { 192, 0, 253, 30 } },
    };
    for (const Row& row : rows) {
        auto* widget = mainForm->findChild<QWidget*>(row.name);
        // An assertion rather than an expectation, because the next line dereferences the widget.
        ASSERT_NE(widget, nullptr) << row.name;
        EXPECT_EQ(widget->geometry(), row.rect) << row.name;
    }
    // The edit's bounds are relative to the panel: its top of 40 lies at 208 + 40 = 248 in the
    // client area. The radio buttons belong to the client area and not to Answer_RadioGroup, so
    // hiding the group does not hide them.
    EXPECT_EQ(controls().Surname_Edit->parentWidget(), controls().Name_Entry_Panel);
    EXPECT_EQ(controls().RadioButton1->parentWidget(), controls().clientArea);
    EXPECT_EQ(controls().clientArea->size(), QSize(550, 418));
}

TEST_F(MainWindowTest, AtRestAfterTheFirstShow)
{
    showMainWindow();
    EXPECT_EQ(mainForm->windowTitle(), "Trivolo v1.0");
    EXPECT_EQ(controls().Question_Memo->lines(),
        QStringList({ " ", "Welcome to Trivolo v1.0 !", " ", "Please press the \"Start Quiz\" button to start." }));
    EXPECT_TRUE(controls().Start_Quiz_Button->isEnabled());
    EXPECT_TRUE(controls().Exit_Button->isEnabled());
    EXPECT_FALSE(controls().Next_Question_Button->isEnabled());
    EXPECT_EQ(controls().Next_Question_Button->text(), "Go To Next Question");
    EXPECT_TRUE(controls().Name_Entry_Panel->isVisible());
    EXPECT_FALSE(controls().Answer_RadioGroup->isVisible());
    EXPECT_FALSE(controls().Question_Timer_Gauge->isVisible());
    EXPECT_FALSE(controls().Question_Timer->isActive());
    // answerChoice counts from 1, like the names RadioButton1 to RadioButton5.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(controls().answerChoice(k)->isVisible());
        EXPECT_FALSE(controls().answerChoice(k)->isChecked());
    }
    const QList<QWidget*> hiddenOnes = { controls().Scaling_ListBox, controls().Work_Memo,
        controls().Question_List_Memo, controls().Answer_List_Memo, controls().MediaPlayer1 };
    for (QWidget* hidden : hiddenOnes)
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // This memo still holds its own name as text; the first show does not clear it.
    EXPECT_EQ(controls().Question_List_Memo->lines(), QStringList({ "Question_List_Memo" }));
    EXPECT_TRUE(controls().Question_Num_Edit->isReadOnly());
    EXPECT_TRUE(controls().Question_Num_Edit->text().isEmpty());
    // The question area is disabled even at rest, which is why the contrast check below makes an
    // exception for it by name.
    EXPECT_FALSE(controls().Question_Memo->isEnabled());
    EXPECT_EQ(controls().Question_Timer->interval(), 1000);
    // A full gauge, 5 of 5, goes with the green of the countdown's start.
    EXPECT_EQ(controls().Question_Timer_Gauge->maxValue(), 5);
    EXPECT_EQ(controls().Question_Timer_Gauge->progress(), 5);
    EXPECT_EQ(controls().Question_Timer_Gauge->foreColor(), QColor(0, 255, 0));
}

// The program sets its icon from this signal, once the window is on the
// screen: it comes once, after the first paint, and not at later paints.
TEST_F(MainWindowTest, FirstPaintedComesOnceAfterTheFirstPaint)
{
    int told = 0;
    bool exposedThen = false;
    QObject::connect(mainForm, &TMainForm1::firstPainted, mainForm, [&] {
        ++told;
        // Noted at the moment of the signal, because by the time of the checks below the window
        // would be exposed anyway. windowHandle() is null until the native window exists.
        exposedThen = mainForm->windowHandle() && mainForm->windowHandle()->isExposed();
    });
    showMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 2000));
    // repaint() paints at once, while the resize causes its paint through events. The wait after
    // them gives a wrong second signal time to arrive before the count is checked.
    mainForm->repaint();
    mainForm->resize(mainForm->size() + QSize(40, 30));
    QTest::qWait(50);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(exposedThen);
}

TEST_F(MainWindowTest, WelcomeTextQuotesTheButtonCaptionOfTheMoment)
{
    // Changed before the show, because the welcome text is put together then and reads the caption
    // from the button.
    controls().Start_Quiz_Button->setText("Begin");
    showMainWindow();
    EXPECT_EQ(controls().Question_Memo->line(3), "Please press the \"Begin\" button to start.");
}

TEST_F(MainWindowTest, MenusWithCaptionsAndAccessKeys)
{
    QStringList captions;
    for (QAction* menu : controls().MainMenu1->actions()) {
        captions.append(menu->text());
        // Separators have no text, so they are written as "-" to keep their place in the list.
        for (QAction* item : menu->menu()->actions())
            captions.append(item->isSeparator() ? "-" : item->text());
    }
    // The menus hold more than the component list does: Results, Review Last Quiz, Edit Question
    // Bank and the View menu have no entry there, and so no row in the layout snapshot.
    EXPECT_EQ(captions,
        QStringList({ "&File", "&Settings", "Res&ults", "Review &Last Quiz", "&Edit Question Bank\u2026", "-", "E&xit",
            "&View", "&Full Screen", "&Seconds Left", "&Help", "&View Readme file", "View &Shareware Catalog", "-",
            "&About" }));
}

TEST_F(MainWindowTest, TabOrder)
{
    QWidget* expected[] = { controls().Question_Num_Edit, controls().Correct_So_Far_Num_Edit,
        controls().Next_Question_Button, controls().RadioButton1, controls().RadioButton2, controls().RadioButton3,
        controls().RadioButton4, controls().RadioButton5, controls().Exit_Button, controls().Start_Quiz_Button,
        controls().Surname_Edit, controls().First_Name_Edit };
    // The next widget in the chain that Tab stops at.
    auto nextTabStop = [](QWidget* widget) {
        // The focus chain is a ring through the window's widgets, including labels and others that
        // Tab passes over, so the direct neighbour is often not the next stop.
        QWidget* next = widget->nextInFocusChain();
        // Tests the policy bit alone and not visibility, so the hidden answer choices count as
        // stops although Tab would skip them at that moment.
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    // Compares neighbouring pairs, eleven for the twelve widgets, so a failure names the widget
    // after which the order breaks.
    for (std::size_t i = 1; i < std::size(expected); ++i)
        EXPECT_EQ(nextTabStop(expected[i - 1]), expected[i]) << expected[i - 1]->objectName().toStdString();
}

TEST_F(MainWindowTest, FontsOfTheAnswerAreaAreTimesBold)
{
    // The casts give the list one element type, since a memo and a radio button have different
    // static types. The window is not shown here, so these are the fonts it is built with.
    for (QWidget* widget :
        { static_cast<QWidget*>(controls().Question_Memo), static_cast<QWidget*>(controls().RadioButton3) }) {
        EXPECT_EQ(widget->font().family(), "Times New Roman");
        EXPECT_TRUE(widget->font().bold());
    }
    EXPECT_EQ(controls().Question_Memo->font().pixelSize(), 21);
    EXPECT_EQ(controls().RadioButton1->font().pixelSize(), 19);
}

TEST_F(MainWindowTest, ResetAnswerChoicesUnchecksEvenTheCheckedOne)
{
    controls().Answer_RadioGroup->show();
    controls().RadioButton2->show();
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so a reset that
    // merely unchecks each button would leave this one checked.
    controls().RadioButton2->setChecked(true);
    Reset_Answer_Choices(controls());
    EXPECT_FALSE(controls().RadioButton2->isChecked());
    // isHidden() tells whether the widget itself was hidden. isVisible() would prove nothing, as
    // the window has not been shown and its children are invisible in any case.
    EXPECT_TRUE(controls().RadioButton2->isHidden());
    EXPECT_TRUE(controls().Answer_RadioGroup->isHidden());
}

// A receiver whose handler fails, to see the central report.
class FailingReceiver : public QObject {
public:
    // Fails in a slot; event() below fails during event delivery. These are the two ways an error
    // can leave a handler in this test.
    void fail() { throw InOutError(InOutError::DiskFull); }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw TrivoloError("Cannot open file quiz.txt");
        return QObject::event(event);
    }
};

TEST_F(MainWindowTest, ErrorsEscapingAHandlerAreReportedAndTheProgramGoesOn)
{
    showMainWindow();
    FailingReceiver receiver;
    QPushButton button;
    // The exception has to be stopped before it leaves click(), which is why the slot is connected
    // with connectHandler and not with a plain connect.
    connectHandler(&button, &QPushButton::clicked, &receiver, &FailingReceiver::fail);
    button.click();
    // The event queue takes ownership of the event and deletes it, so it has to come from new.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Report);
    EXPECT_EQ(boxes[0].title, "Trivolo v1.0");
    EXPECT_EQ(boxes[0].text, "Disk full.");
    // The report ends the message with a full stop: the error was thrown without one.
    EXPECT_EQ(boxes[1].text, "Cannot open file quiz.txt.");
}

class TranslatedMainWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // Installed before the window is built, so that texts fetched during construction are
        // translated as well.
        QCoreApplication::installTranslator(&m_translator);
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        // The base goes first, so the window's last steps still run with the translator in place.
        MainWindowFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

private:
    MarkingTranslator m_translator;
};

TEST_F(TranslatedMainWindowTest, EveryTextOfTheWindowAtRestGoesThroughTheTranslation)
{
    showMainWindow();
    // What the window says, as the candidate sees it or hears it from a
    // screen reader; the choices hold their names at rest and the product's
    // title is its name.
    std::map<QString, QString> texts;
    for (QWidget* widget : mainForm->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Unnamed widgets and those whose names start with "qt_" are internal parts of Qt's own
        // controls.
        if (name.isEmpty() || name.startsWith("qt_") || qobject_cast<QRadioButton*>(widget))
            continue;
        // A label that is empty or begins with a digit counts as a value and not as wording.
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && !label->text().isEmpty() && !label->text().at(0).isDigit())
            texts[name + " caption"] = label->text();
        if (auto* button = qobject_cast<QPushButton*>(widget))
            texts[name + " caption"] = button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts[name + " title"] = group->title();
        // The suffix of the key keeps several texts of one control apart, so that one does not
        // overwrite another in the map.
        if (!widget->accessibleName().isEmpty())
            texts[name + " accessible name"] = widget->accessibleName();
        if (!widget->accessibleDescription().isEmpty())
            texts[name + " accessible description"] = widget->accessibleDescription();
    }
    for (QAction* menu : controls().MainMenu1->actions()) {
        texts[menu->menu()->objectName()] = menu->text();
        for (QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator())
                texts[item->objectName()] = item->text();
        }
    }
    texts["welcome"] = controls().Question_Memo->line(1);
    texts["welcome's request"] = controls().Question_Memo->line(3);
    // Guards the loop below, which would pass without checking anything if the search had found no
    // texts.
    EXPECT_GE(texts.size(), 30u);
    for (const auto& [where, text] : texts)
        EXPECT_TRUE(text.startsWith(MarkingTranslator::kMark)) << where.toStdString() << ": " << text.toStdString();
    // Two marks, because the button's caption, translated already, is put into a sentence that is
    // translated itself.
    EXPECT_EQ(controls().Question_Memo->line(3), "[tr]Please press the \"[tr]Start Quiz\" button to start.");
    EXPECT_EQ(mainForm->windowTitle(), "Trivolo v1.0");

    // The message boxes' own words too.
    controls().Start_Quiz_Button->click();
    // Starting with no names typed in ends in a message box. The list is checked first because
    // back() on an empty one is undefined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "[tr]Error");
}

TEST(GaugeTest, ProgressStaysWithinItsRange)
{
    TGauge gauge;
    gauge.setMaxValue(10);
    gauge.setProgress(8);
    EXPECT_EQ(gauge.percentDone(), 80);
    // A value outside 0 to the maximum is ignored and not clamped: after -1 and 11 the progress is
    // still 8, neither 0 nor 10.
    gauge.setProgress(-1);
    EXPECT_EQ(gauge.progress(), 8);
    gauge.setProgress(11);
    EXPECT_EQ(gauge.progress(), 8);
    // Lowering the maximum below the progress does clamp it, from 8 down to 3.
    gauge.setMaxValue(3);
    EXPECT_EQ(gauge.progress(), 3);
    // With a maximum of 0 the percentage is defined as 0, where progress / maximum would divide by
    // zero.
    gauge.setMaxValue(0);
    EXPECT_EQ(gauge.percentDone(), 0);
}

// The three windows under a dark desktop palette, as a dark desktop theme
// hands the program.
class DarkDesktopTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The application palette outlives a test, so it is kept here and put back in TearDown;
        // later tests would otherwise run dark.
        m_previous = QApplication::palette();
        QPalette dark;
        // setColor without a colour group sets the role for active, inactive and disabled alike,
        // so disabled texts turn light too.
        for (const auto& [role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>> {
                 { QPalette::Window, QColor(53, 53, 53) }, { QPalette::WindowText, Qt::white },
                 { QPalette::Base, QColor(42, 42, 42) }, { QPalette::Text, Qt::white },
                 { QPalette::Button, QColor(53, 53, 53) }, { QPalette::ButtonText, Qt::white } })
            dark.setColor(role, colour);
        QApplication::setPalette(dark);
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        QApplication::setPalette(m_previous);
    }

    // The colour a widget's text is drawn in and the colour under it.
    static std::pair<QColor, QColor> textAndBackground(const QWidget* widget)
    {
        // Enabled widgets are judged by the active group whether or not their window has the
        // focus, so the result does not depend on the window manager.
        const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette& palette = widget->palette();
        if (qobject_cast<const QPushButton*>(widget))
            return { palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button) };
        if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget))
            return { palette.color(group, QPalette::Text), palette.color(group, QPalette::Base) };
        // Labels and radio buttons paint no background of their own. What lies under them is the
        // nearest ancestor that fills its background, or else the window.
        const QWidget* under = widget;
        while (!under->isWindow() && !under->autoFillBackground())
            under = under->parentWidget();
        return { palette.color(group, widget->foregroundRole()),
            under->palette().color(group, under->backgroundRole()) };
    }

    // Every enabled text control of the window, and the question area.
    static void expectEveryTextReads(const QWidget* window)
    {
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            // QAbstractButton covers both the push buttons and the radio buttons.
            const bool text = qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
                || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
            // isVisible() is false while any ancestor is hidden, so the window must be on show, or
            // this check passes over its texts.
            if (!text || !widget->isVisible() || (!widget->isEnabled() && widget->objectName() != "Question_Memo"))
                continue;
            const auto [foreground, background] = textAndBackground(widget);
            EXPECT_GE(contrastRatio(rgbOf(foreground), rgbOf(background)), kReadableContrast)
                << widget->objectName().toStdString() << ": " << foreground.name().toStdString() << " on "
                << background.name().toStdString();
        }
    }

private:
    QPalette m_previous;
};

TEST_F(DarkDesktopTest, TextsTakeTheWindowTextColourAndTheNamedBlackKeepsALightBackground)
{
    writeFile("quizqst.txt", "Q::Which planet is closest to the sun?\nA::Mercury::Venus::Mars\n");
    // Without a delay per letter the question and its choices are up when the click returns, which
    // the assertion on RadioButton1 relies on.
    settings->setLetterDelayMs(0);
    showMainWindow();
    // Texts without a colour of their own are the desktop's.
    for (const QLabel* label : { controls().Label1, controls().Label3, controls().Label2, controls().Label4 })
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << label->objectName().toStdString();
    expectEveryTextReads(mainForm);

    controls().Surname_Edit->setText("Smith");
    controls().First_Name_Edit->setText("Anna");
    controls().Start_Quiz_Button->click();
    controls().Next_Question_Button->click();
    ASSERT_TRUE(controls().RadioButton1->isVisible());
    // The question and the answers stay black, on white.
    EXPECT_EQ(textAndBackground(controls().Question_Memo), std::make_pair(QColor(Qt::black), QColor(Qt::white)));
    EXPECT_EQ(textAndBackground(controls().RadioButton1).first, QColor(Qt::black));
    expectEveryTextReads(mainForm);

    // The dialogs' texts are black too, on a background of their own.
    for (QWidget* dialog : { static_cast<QWidget*>(settingsForm), static_cast<QWidget*>(aboutBox) }) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // Shown first, because the check skips whatever is not visible.
        dialog->show();
        expectEveryTextReads(dialog);
        dialog->hide();
    }
}

TEST(GaugeTest, ThePercentageReadsOnEveryFillAndOnTheEmptyPart)
{
    // Every state of a ten-second countdown in the colour the countdown gives
    // it, on the design-size bar and on one scaled down so far that the
    // figure reaches into even a short red bar. Drawn without smoothing, each
    // pixel inside the border is the fill, the background or the figure, and
    // every pixel of the figure must contrast with what lies under it.
    std::map<QRgb, int> figurePixelsOn;
    for (const int width : { 537, 40 }) {
        for (int left = 10; left >= 0; --left) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", " << left << " of 10 seconds left");
            TGauge gauge;
            gauge.resize(width, 29);
            QFont font(QStringLiteral("Arial"));
            font.setBold(true);
            font.setPixelSize(13);
            font.setStyleStrategy(QFont::NoAntialias);
            gauge.setFont(font);
            gauge.setMaxValue(10);
            gauge.setProgress(left);
            // Takes the colour from the countdown's own functions, so a change to its thresholds
            // or colours is tested here without an edit.
            const QColor fill = countdownColor(countdownColour(countdownPercent(left, 10)));
            gauge.setForeColor(fill);

            const QImage image = gauge.grab().toImage();
            const QRect inner = gauge.rect().adjusted(1, 1, -1, -1);
            // Has to round as the gauge does, or a column at the edge is judged against the wrong
            // colour. At width 40 the inside is 38 wide, so with 2 left the bar ends before 1 + 38
            // * 2 / 10 = 8.
            const int barEnd = inner.left() + inner.width() * left / 10;
            int worst = 0;
            // 21 is the highest contrast there is, black on white, so the first pixel of the
            // figure normally lowers it.
            double lowest = 21;
            for (int y = inner.top(); y <= inner.bottom(); ++y) {
                for (int x = inner.left(); x <= inner.right(); ++x) {
                    const QColor under = x < barEnd ? fill : TGauge::backgroundColour();
                    const QColor pixel = image.pixelColor(x, y);
                    // A figure in the very colour under it would be skipped here as well; the
                    // counts checked at the end show that the figure was seen on each colour.
                    if (pixel == under)
                        continue;
                    ++figurePixelsOn[under.rgb()];
                    const double contrast = contrastRatio(rgbOf(pixel), rgbOf(under));
                    if (contrast < lowest) {
                        lowest = contrast;
                        worst = x;
                    }
                }
            }
            EXPECT_GE(lowest, kReadableContrast) << "at x " << worst;
        }
    }
    // Each fill and the empty part had some of the figure on it.
    for (const QColor under : { QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0), QColor(Qt::white) })
        EXPECT_GT(figurePixelsOn[under.rgb()], 0) << under.name().toStdString();
}

} // namespace
