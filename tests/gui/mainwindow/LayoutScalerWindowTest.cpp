/*
 * Shows, resizes and maximizes the real main window and checks how its controls' bounds and fonts
 * follow. The first show writes the design layout into Scaling_ListBox as text rows, and each
 * later layout is worked out from those rows and the client area's current size, not from the
 * layout before it. The tests therefore call showMainWindow before they resize, except the one
 * that checks that nothing is scaled without rows. Layouts are compared whole, as lists of rows or
 * as maps of bounds and fonts.
 */
#include "mainwindow/LayoutScaler.h"
#include "sound/TMediaPlayer.h"
#include "support/MainWindowFixture.h"
#include "widgets/TGauge.h"
#include "widgets/TMemo.h"

#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

namespace {

class LayoutScalerTest : public MainWindowFixture {
protected:
    QStringList snapshot() const
    {
        QStringList lines;
        for (int row = 0; row < controls().Scaling_ListBox->count(); ++row)
            lines.append(controls().Scaling_ListBox->item(row)->text());
        return lines;
    }

    // Resizes the window so that its client area has this size.
    void resizeClientTo(const QSize& size)
    {
        // What the form takes up beyond the client area, such as its menu bar. QWidget::size
        // leaves out the window manager's frame, so that plays no part here.
        const QSize frame = mainForm->size() - controls().clientArea->size();
        mainForm->resize(size + frame);
        // The new size may arrive through later events, so it is polled for; checks made straight
        // after the resize could still read the old layout.
        QTRY_COMPARE_WITH_TIMEOUT(controls().clientArea->size(), size, 2000);
    }

    // Every placed control's bounds and font, by name.
    std::map<QString, std::pair<QRect, QFont>> layout() const
    {
        std::map<QString, std::pair<QRect, QFont>> result;
        // geometry() is relative to the parent, so the panel's edits are compared by their place
        // within the panel. The menu bar is left out.
        for (QObject* component : controls().components)
            if (auto* widget = qobject_cast<QWidget*>(component); widget && !qobject_cast<QMenuBar*>(widget))
                result[widget->objectName()] = { widget->geometry(), widget->font() };
        return result;
    }
};

TEST_F(LayoutScalerTest, SnapshotRecordsTheDesignLayoutInComponentOrder)
{
    showMainWindow();
    // The first row is the client area's size. The others hold left, width, top, height, font
    // points and name: Bevel1 at (8, 4), 537 wide and 33 high with a 10 point font, gives "8 537 4
    // 33 10 Bevel1".
    QStringList expected { "550 418 W/H Mainform1", "8 537 4 33 10 Bevel1", "16 66 12 16 10 Label1",
        "360 91 12 16 10 Label3", "8 537 348 29 10 Question_Timer_Gauge", "8 537 40 161 10 GroupBox1",
        "64 25 4 29 10 Scaling_ListBox", "16 521 56 137 16 Question_Memo", "88 73 8 21 10 Question_Num_Edit",
        "464 73 8 21 10 Correct_So_Far_Num_Edit", "8 537 208 137 10 Answer_RadioGroup",
        "160 233 380 33 10 Next_Question_Button", "24 513 228 17 14 RadioButton1", "24 513 252 17 14 RadioButton2",
        "24 513 276 17 14 RadioButton3", "24 513 300 17 14 RadioButton4", "24 513 324 17 14 RadioButton5",
        "440 89 380 33 10 Exit_Button", "24 89 380 33 10 Start_Quiz_Button", "256 145 56 133 10 Question_List_Memo",
        "400 137 56 133 10 Answer_List_Memo", "152 97 56 133 10 Work_Memo", "8 537 208 137 10 Name_Entry_Panel",
        "72 66 44 16 10 Label2", "72 79 76 16 10 Label4", "224 201 40 24 10 Surname_Edit",
        "224 201 76 24 10 First_Name_Edit", "192 253 0 30 10 MediaPlayer1" };
    // The menu bar, its two menus with their seven items, and the timer.
    for (int k = 0; k < 11; ++k)
        expected.append("0");
    EXPECT_EQ(snapshot(), expected);
}

TEST_F(LayoutScalerTest, SystemFontsBecomeArialBoldAndTimesStays)
{
    showMainWindow();
    for (QWidget* widget : std::initializer_list<QWidget*> { controls().Bevel1, controls().Label1, controls().GroupBox1,
             controls().Start_Quiz_Button, controls().Name_Entry_Panel, controls().Label2, controls().Surname_Edit }) {
        const QFont font = widget->font();
        EXPECT_EQ(font.family(), "Arial") << widget->objectName().toStdString();
        EXPECT_TRUE(font.bold()) << widget->objectName().toStdString();
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut()) << widget->objectName().toStdString();
        // 10 points at 96 dots per inch are 10 * 96 / 72 = 13.3, rounded to 13 pixels.
        EXPECT_EQ(font.pixelSize(), 13) << widget->objectName().toStdString();
    }
    // Arial is drawn with a font of the same metrics.
    EXPECT_EQ(QFontInfo(controls().Label1->font()).family(), "Liberation Sans");
    for (QWidget* widget :
        { static_cast<QWidget*>(controls().Question_Memo), static_cast<QWidget*>(controls().RadioButton4) })
        EXPECT_EQ(widget->font().family(), "Times New Roman") << widget->objectName().toStdString();
    // 16 points are 21.3 pixels, and the 14 points of the radio button are 18.7, rounded up to 19.
    EXPECT_EQ(controls().Question_Memo->font().pixelSize(), 21);
    EXPECT_EQ(controls().RadioButton4->font().pixelSize(), 19);
}

TEST_F(LayoutScalerTest, NothingHappensBeforeTheSnapshot)
{
    // Without rows there is no design size to scale from, so neither the direct call nor the
    // resize may move a control. The font is still System too: the change to Arial comes with the
    // show.
    Rescale_Layout(controls());
    mainForm->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(controls().Bevel1->geometry(), QRect(8, 4, 537, 33));
    EXPECT_EQ(controls().Label1->font().family(), "System");
    EXPECT_EQ(controls().Scaling_ListBox->count(), 0);
}

TEST_F(LayoutScalerTest, ASecondShowKeepsTheFirstSnapshot)
{
    showMainWindow();
    const QStringList first = snapshot();
    // Makes the present bounds differ from the design, so that a snapshot taken anew would show up
    // as different rows.
    resizeClientTo({ 700, 500 });
    mainForm->hide();
    showMainWindow();
    Take_Layout_Snapshot(controls());
    EXPECT_EQ(snapshot(), first);
}

TEST_F(LayoutScalerTest, ResizingScalesFromTheSnapshot)
{
    showMainWindow();
    const QSize start = controls().clientArea->size();
    const auto design = layout();

    // Exactly twice the design size of 550 x 418, so each bound doubles: Bevel1's 8, 4, 537, 33
    // become 16, 8, 1074, 66.
    resizeClientTo({ 1100, 836 });
    EXPECT_EQ(controls().Bevel1->geometry(), QRect(16, 8, 1074, 66));
    EXPECT_EQ(controls().Name_Entry_Panel->geometry(), QRect(16, 416, 1074, 274));
    // Within the panel, relative to it.
    EXPECT_EQ(controls().Surname_Edit->geometry(), QRect(448, 80, 402, 48));
    // 20 and 28 points.
    EXPECT_EQ(controls().Label2->font().pixelSize(), 27);
    EXPECT_EQ(controls().RadioButton1->font().pixelSize(), 37);
    EXPECT_EQ(layoutFontPoints(controls().Question_Memo->font()), 32);
    EXPECT_EQ(controls().Question_Memo->font().family(), "Times New Roman");

    // Twice the width at the design height: left and width double, top and height stay, and the
    // font does not grow with the width alone.
    resizeClientTo({ 1100, 418 });
    EXPECT_EQ(controls().Start_Quiz_Button->geometry(), QRect(48, 380, 178, 33));
    EXPECT_EQ(controls().Start_Quiz_Button->font().pixelSize(), 13);

    // However the window went, the same size gives the same layout.
    for (const QSize size : { QSize(300, 250), QSize(285, 418), QSize(1234, 567) })
        resizeClientTo(size);
    // Scaling from the previous layout would pile up rounding: a left of 8 at width 285 is 4.1,
    // kept as 4, and 4 scaled back to 550 is 7.7, no longer 8.
    resizeClientTo(start);
    EXPECT_EQ(layout(), design);
}

TEST_F(LayoutScalerTest, MaximizeAndRestoreRescale)
{
    showMainWindow();
    const QSize start = controls().clientArea->size();
    const auto design = layout();
    mainForm->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(controls().clientArea->width() > 550, 2000);
    EXPECT_GT(controls().Exit_Button->x(), 440);
    mainForm->showNormal();
    QTRY_COMPARE_WITH_TIMEOUT(controls().clientArea->size(), start, 2000);
    EXPECT_EQ(layout(), design);
}

TEST_F(LayoutScalerTest, ATinyWindowDrawsZeroPointFontsWithoutComplaint)
{
    showMainWindow();
    QStringList complaints;
    // The message handler is a plain function pointer, so its lambda cannot capture the list and
    // reaches it through this static pointer.
    static QStringList* sink = nullptr;
    sink = &complaints;
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
              if (type != QtDebugMsg && type != QtInfoMsg)
                  sink->append(text);
          });
    // At about 7 % of the design size, 10 points come to 0.7 and 16 points to 1.1. Both must end
    // as one pixel, since Qt warns about a pixel size of zero.
    resizeClientTo({ 40, 30 });
    QCoreApplication::processEvents();
    // The old handler goes back before sink is cleared; a warning arriving in between would
    // otherwise be appended through a null pointer.
    qInstallMessageHandler(previous);
    sink = nullptr;

    EXPECT_TRUE(complaints.isEmpty()) << complaints.join('\n').toStdString();
    EXPECT_EQ(controls().Label1->font().pixelSize(), 1);
    EXPECT_EQ(controls().Question_Memo->font().pixelSize(), 1);
}

} // namespace
