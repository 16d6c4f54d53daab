/*
 * Checks that the program's windows stay usable in each of six languages: captions fit their
 * controls, access keys do not clash within a menu or window, and a screen reader gets the
 * translated names. The fixture installs the translation named by the test's parameter before the
 * windows are set up, so the tests measure real translated captions. The free functions do the
 * measuring and return lists of described faults, which the tests compare with an empty list, so
 * one failure shows every misfit found in that window. Windows must be shown before they are
 * measured, as hidden controls are passed over. A derived fixture runs one further test, in German
 * alone, on message boxes.
 */
#include "program/ProgramTranslations.h"
#include "results/ResultsWindow.h"
#include "support/MainWindowFixture.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <optional>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    for (const QString& text : texts)
        *os << "\n  " << text.toStdString();
}

namespace {

// A caption as it is drawn: without the access key's marker.
QString drawnCaption(QString text)
{
    // A doubled '&' stands for a real one, so it is set aside as \x01 before the single markers
    // are removed; otherwise both would vanish. "Save && &Exit" becomes "Save \x01 &Exit", then
    // "Save \x01 Exit", then "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The width a control needs to draw its caption whole, or -1 where it has
// none to measure (a control that wraps is measured by height instead).
struct Need {
    QString caption;
    // -1 means not measured. It is below any real size, so the comparison in captionsThatDoNotFit
    // passes without a special case.
    int width = -1;
    int height = -1;
};

// The casts pick the rule for each kind of control. Where a width is returned it is for the whole
// control, frame or indicator included, so the caller can compare it with widget->width(). Other
// kinds of widget get an empty Need, which passes as fitting.
Need captionNeed(const QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const QStyle* style = widget->style();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        // The style draws the caption, and the icon before it, inside the
        // button's contents rectangle.
        const QString caption = drawnCaption(button->text());
        QStyleOptionButton option;
        // initFrom fills in only what any widget has, such as its rectangle, state and font
        // metrics. The text and icon must be added by hand before the style is asked for the
        // contents rectangle.
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // iconSize() reports a size even when the button has no icon, so the icon itself is tested
        // first. A present icon costs its width and 4 pixels more.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // The button's width less its contents' width is what the frame takes. With a 100 pixel
        // button, contents of 90, a 70 pixel caption and no icon, the need is 70 + 0 + 10 = 80,
        // which fits.
        return { caption, metrics.horizontalAdvance(caption) + icon + button->width() - contents.width() };
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        const QString caption = drawnCaption(box->text());
        return { caption,
            style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
                + metrics.horizontalAdvance(caption) };
    }
    // Radio buttons have indicator and spacing metrics of their own in the style, so they cannot
    // share the check box's sum.
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        const QString caption = drawnCaption(radio->text());
        return { caption,
            style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + metrics.horizontalAdvance(caption) };
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        const QString caption = drawnCaption(group->title());
        return { caption, metrics.horizontalAdvance(caption) + 2 * style->pixelMetric(QStyle::PM_ButtonMargin) };
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Plain font metrics would count the tags of rich text as letters, so such labels are not
        // measured. Their empty caption also keeps them out of the check for text lying under
        // another control.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return {};
        const QString caption = drawnCaption(label->text());
        const int inner = label->contentsRect().width() - 2 * label->margin() - label->indent();
        // Wrapping fixes the width, so only the height can fall short. The 100000 is just a height
        // too large to limit the text, and the -1 leaves the width unjudged.
        if (label->wordWrap())
            return { caption, -1,
                metrics.boundingRect(QRect(0, 0, inner, 100000), Qt::TextWordWrap, caption).height() };
        // Without wrapping, the longest line decides. What the label spends outside its text area
        // is added back: a 120 pixel label with 116 inside and a longest line of 100 needs 104.
        int widest = 0;
        for (const QString& line : caption.split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return { caption, widest + label->width() - inner };
    }
    return {};
}

// Every control of window whose caption does not fit it, described.
QStringList captionsThatDoNotFit(const QWidget* window)
{
    QStringList wrong;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so controls on a tab
        // page that is not current are skipped.
        if (!widget->isVisibleTo(window))
            continue;
        const Need need = captionNeed(widget);
        const bool tooWide = need.width > widget->width();
        // The height need covers the text alone, so it is held against the contents rectangle,
        // whereas the width need already includes the frame and is held against the full width.
        const bool tooTall = need.height > widget->contentsRect().height();
        if (tooWide || tooTall)
            wrong.append(QStringLiteral("%1 \"%2\": needs %3 × %4, has %5 × %6")
                             .arg(widget->objectName(), need.caption)
                             .arg(need.width)
                             .arg(need.height)
                             .arg(widget->width())
                             .arg(widget->contentsRect().height()));
        // A label's text is not hidden under a control placed over it.
        const auto* label = qobject_cast<const QLabel*>(widget);
        // The text's rectangle is reckoned from the label's left edge below, which would be the
        // wrong place for right-aligned or centred text.
        if (label == nullptr || need.caption.isEmpty() || label->parentWidget() == nullptr
            || label->alignment() & Qt::AlignRight || label->alignment() & Qt::AlignHCenter)
            continue;
        // A label is often wider than its words, and a control may stand on the unused part. The
        // area is therefore cut down to the text, and never beyond the label, since text that is
        // too wide is clipped there and reported above.
        const QSize extent = label->wordWrap()
            ? label->fontMetrics()
                  .boundingRect(QRect(0, 0, label->contentsRect().width(), 100000), Qt::TextWordWrap, need.caption)
                  .size()
            : QSize(std::min(need.width, label->width()), label->height());
        // geometry() is in the parent's coordinates and contentsRect() in the label's own; their
        // sum is in the parent's, the same as the siblings' geometry. A label at x 10 with
        // contents starting at 1 and 50 pixels of text covers x 11 to 60, so a button on the same
        // rows clashes from x 60 but not from x 61.
        const QRect text(label->geometry().topLeft() + label->contentsRect().topLeft(), extent);
        for (const QObject* child : label->parentWidget()->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(child);
            // Only buttons, line edits and spin boxes count as covering the text. Other labels,
            // frames and group boxes may share the space, and a child that is no widget, such as a
            // layout, fails the cast.
            if (sibling == nullptr || sibling == label || !sibling->isVisibleTo(window)
                || !(qobject_cast<const QAbstractButton*>(sibling) || qobject_cast<const QLineEdit*>(sibling)
                    || qobject_cast<const QAbstractSpinBox*>(sibling)))
                continue;
            if (sibling->geometry().intersects(text))
                wrong.append(QStringLiteral("%1 \"%2\": its text lies under %3")
                                 .arg(label->objectName(), need.caption, sibling->objectName()));
        }
    }
    return wrong;
}

// The captions the quiz gives the Next button, each within the button.
QStringList nextCaptionsThatDoNotFit(const QPushButton* button)
{
    QStringList wrong;
    // The quiz changes this caption as it runs, so the three texts are measured here without
    // playing one. Each must match the source text in the QuizSession context exactly, because
    // translate returns the English when it finds no entry.
    for (const char* source : { "Go to the First Question", "Go to the Next Question", "Finish the Quiz" }) {
        const QString caption = QCoreApplication::translate("QuizSession", source);
        const Need need = captionNeed(button);
        // The current caption's width is swapped for the new one, keeping the share of frame and
        // icon. If the button needs 130 with a caption of 90, a caption of 120 needs 130 - 90 +
        // 120 = 160.
        const int width = need.width - button->fontMetrics().horizontalAdvance(need.caption)
            + button->fontMetrics().horizontalAdvance(caption);
        if (width > button->width())
            wrong.append(QStringLiteral("%1 \"%2\": needs %3, has %4")
                             .arg(button->objectName(), caption)
                             .arg(width)
                             .arg(button->width()));
    }
    return wrong;
}

// The access key of a caption ('&' before it), lower case; none for none.
std::optional<QChar> accessKey(const QString& text)
{
    // Stopping one short of the end keeps text.at(i + 1) in range and means a lone '&' at the end
    // gives no key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        // Both characters of "&&" are stepped over, this one here and the next by the loop, so the
        // second is not taken for a marker. "A && &Bc" gives 'b'.
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return std::nullopt;
}

// The captions that share an access key with another of the same menu or
// window.
QStringList sharedAccessKeys(const QStringList& captions, const QString& where)
{
    QStringList shared;
    std::map<QChar, QString> seen;
    for (const QString& caption : captions) {
        const std::optional<QChar> key = accessKey(caption);
        if (!key)
            continue;
        // emplace keeps the first caption for a key, so later ones are each reported against it:
        // "&File", "&Find" and "&Format" give two entries, both naming "&File".
        const auto [place, added] = seen.emplace(*key, caption);
        if (!added)
            shared.append(QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, place->second, caption));
    }
    return shared;
}

// The access keys of every menu of the main window and of every dialog's
// controls.
QStringList accessKeyClashes(const QWidget* window)
{
    // Keys are compared within separate groups: each menu, the menu bar's titles, and the visible
    // controls together with the tabs. The same letter in two different menus is no clash.
    QStringList clashes;
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList captions;
        for (const QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                captions.append(action->text());
        clashes += sharedAccessKeys(captions, menu->title());
    }
    // Dialogs without a menu bar get a null pointer here and skip this group.
    if (const auto* bar = window->findChild<QMenuBar*>()) {
        QStringList titles;
        for (const QAction* action : bar->actions())
            titles.append(action->text());
        clashes += sharedAccessKeys(titles, QStringLiteral("the menu bar"));
    }
    QStringList captions;
    // A label's '&' acts as an access key only when the label has a buddy to pass the focus to, so
    // other labels are left out.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            captions.append(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            captions.append(label->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            captions.append(group->title());
    }
    // Tab titles belong to the tab bar and are not widgets, so the loop above misses them. They
    // join the same list because their keys work alongside the controls' keys.
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (tabs->isVisibleTo(window))
            for (int tab = 0; tab < tabs->count(); ++tab)
                captions.append(tabs->tabText(tab));
    }
    clashes += sharedAccessKeys(captions, window->objectName());
    return clashes;
}

// The parameter is a language code, and each TEST_P below runs once for each code given at its
// instantiation.
class LanguageWindowsTest : public MainWindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The translation goes in before the base set-up, so that captions set there can already be
    // looked up in the language.
    void SetUp() override
    {
        const ProgramTranslations::Installed installed = ProgramTranslations::install(
            { QString::fromLatin1(GetParam()) }, QStringLiteral(TRIVOLO_TRANSLATIONS_DIR));
        // If the asked language were not the one installed, the fit and access-key tests could
        // pass on English captions. The failed assertion ends SetUp and keeps the test body from
        // running. English, the language of the source texts, is exempt.
        if (QByteArrayView(GetParam()) != "en") {
            ASSERT_EQ(installed.language, QString::fromLatin1(GetParam()));
        }
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        // Translations hold for the whole application, not for one window, so they are replaced
        // last, in the reverse order of SetUp.
        ProgramTranslations::install({}, QString());
    }
};

// At the design size every fixed control shows its caption whole: the main
// window waiting for a name, the settings dialog and the About box.
TEST_P(LanguageWindowsTest, EveryCaptionFitsItsControl)
{
    showMainWindow();
    // Misfits are expectations, not assertions, so the remaining windows are still measured after
    // one fails. Assertions are kept for windows that do not appear, where going on would be
    // pointless or would use a null pointer.
    EXPECT_EQ(captionsThatDoNotFit(mainForm), QStringList()) << "the main window";
    EXPECT_EQ(nextCaptionsThatDoNotFit(controls().Next_Question_Button), QStringList()) << "the quiz's button";
    settingsForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settingsForm));
    EXPECT_EQ(captionsThatDoNotFit(settingsForm), QStringList()) << "the settings dialog";
    settingsForm->hide();
    aboutBox->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aboutBox));
    EXPECT_EQ(captionsThatDoNotFit(aboutBox), QStringList()) << "the About box";
    aboutBox->hide();

    // The windows laid out by Qt's layouts, at the size they open with.
    controls().Results_Option->trigger();
    auto* results = mainForm->findChild<QWidget*>(QStringLiteral("ResultsWindow"));
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
    // The counts come once the log is read, and the layout follows them.
    QTest::qWait(200);
    EXPECT_EQ(captionsThatDoNotFit(results), QStringList()) << "the results window";
    results->close();
    controls().Edit_Question_Bank_Option->trigger();
    QWidget* editor = nullptr;
    // The editor is looked for among the application's top-level windows, by name and visibility,
    // rather than as a child of the main window like the results window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == u"Bank_Editor_Window" && window->isVisible())
            editor = window;
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    QTest::qWait(200);
    EXPECT_EQ(captionsThatDoNotFit(editor), QStringList()) << "the bank editor";
}

// Access keys are unique in each menu, in the menu bar and in each dialog.
TEST_P(LanguageWindowsTest, AccessKeysAreUniqueInEachMenuAndDialog)
{
    showMainWindow();
    EXPECT_EQ(accessKeyClashes(mainForm), QStringList());
    for (QWidget* dialog : std::initializer_list<QWidget*> { settingsForm, aboutBox }) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(accessKeyClashes(dialog), QStringList()) << dialog->objectName().toStdString();
        dialog->hide();
    }
    // The results window on each of its pages, with the tabs' own keys.
    controls().Results_Option->trigger();
    auto* results = mainForm->findChild<ResultsWindow*>(QStringLiteral("ResultsWindow"));
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
    // Only the current page's controls count as visible, so each page is made current in turn. Two
    // pages may then use the same key, but a page may not repeat one of the tabs' keys.
    for (int page = 0; page < results->pages()->count(); ++page) {
        results->pages()->setCurrentIndex(page);
        EXPECT_EQ(accessKeyClashes(results), QStringList()) << "the results window, page " << page;
    }
    results->close();
}

// A control whose caption is one of the program's texts.
struct Captioned {
    // object is the control's object name, sought within its own window; context and source are
    // the pair under which the translation is looked up.
    const char* object;
    const char* context;
    const char* source;
};

// A screen reader hears each window in the language: the accessible names of
// the main window's, the settings dialog's and the About box's controls are
// their translated captions, and in a language other than English most of
// them differ from the English.
TEST_P(LanguageWindowsTest, TheScreenReaderHearsTheWindowsInTheLanguage)
{
    // Object names repeat between windows: Label3 is the score's caption in the main window and
    // the system resources' in the About box. The controls are therefore grouped by the window to
    // search.
    const std::pair<QWidget*, std::vector<Captioned>> windowsAndControls[] = {
        { mainForm,
            { { "Start_Quiz_Button", "TMainForm1", "Start Quiz" }, { "Exit_Button", "TMainForm1", "Exit" },
                { "Label2", "TMainForm1", "Surname :" }, { "Label4", "TMainForm1", "First Name :" },
                { "Label1", "TMainForm1", "Question :" }, { "Label3", "TMainForm1", "Score So Far :" } } },
        { settingsForm,
            { { "Select_Quiz_Q_and_A_File_Button", "TSettings_Form", "Select Q+A" },
                { "Select_Log_File_Button", "TSettings_Form", "Select Log" },
                { "Reset_Log_File_Button", "TSettings_Form", "Reset Log" },
                { "Play_Sounds_CheckBox", "TSettings_Form", "Play Sounds during Quiz" } } },
        { aboutBox, { { "Label3", "TAboutBox", "Free System Resources :" }, { "OKButton", "TAboutBox", "OK" } } },
    };
    showMainWindow();
    int translated = 0;
    int all = 0;
    for (const auto& [window, controls] : windowsAndControls) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        for (const Captioned& control : controls) {
            SCOPED_TRACE(control.object);
            auto* widget = window->findChild<QWidget*>(QLatin1String(control.object));
            ASSERT_NE(widget, nullptr);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            // The expected name is built from the translation without the access key's marker, and
            // both sides are trimmed so that padding in a caption does not matter.
            const QString expected
                = drawnCaption(QCoreApplication::translate(control.context, control.source)).trimmed();
            EXPECT_EQ(accessible->text(QAccessible::Name).trimmed(), expected);
            ++all;
            // A text that is the same in both languages, as "OK" may well be, does not count as
            // translated.
            if (expected != QLatin1String(control.source).trimmed())
                ++translated;
        }
        if (window != mainForm)
            window->hide();
    }
    // The table holds 6 + 4 + 2 = 12 controls, so a language other than English must change at
    // least 12 * 2 / 3 = 8 of them; up to four may read as in English. In English none may differ.
    if (QByteArrayView(GetParam()) == "en")
        EXPECT_EQ(translated, 0);
    else
        EXPECT_GE(translated, all * 2 / 3);
}

// The lambda names each run after its language. Test names may hold only letters, digits and
// underscores, which "pt_BR" keeps to and "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindowsTest, ::testing::Values("en", "de", "fr", "es", "it", "pt_BR"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A message box in German: the program's own question and its title, and Qt's
// standard buttons from Qt's own German translation.
class GermanMessageBoxTest : public LanguageWindowsTest { };

TEST_P(GermanMessageBoxTest, AMessageBoxSpeaksGerman)
{
    // Two records make the count in the question 2, which calls for the plural form of the
    // translation.
    const QByteArray log = "Smith,John,3/14/98,2:05:10 PM,2:09:47 PM,277.0,80%\r\n"
                           "Jones,Ann,3/14/98,3:05:10 PM,3:09:47 PM,277.0,100%\r\n";
    const QString existing = writeFile(QStringLiteral("results.log"), log);
    settingsForm->Quiz_Results_Log_File_Name_Edit->setText(QStringLiteral("results.log"));
    settingsForm->Reset_Log_File_Button->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Frage"));
    const QString english = QStringLiteral("Empty the results log %1? Its 2 results will be lost.").arg(existing);
    // translate picks the plural form for 2 and puts the number in place of %n; the path then
    // fills %1. The path is the one writeFile returned, although the settings box was given the
    // bare file name.
    EXPECT_EQ(boxes[0].text,
        QCoreApplication::translate(
            "TSettings_Form", "Empty the results log %1? Its %n result(s) will be lost.", nullptr, 2)
            .arg(existing));
    EXPECT_NE(boxes[0].text, english);
    EXPECT_TRUE(boxes[0].text.contains(u"2 "_qs)) << boxes[0].text.toStdString();

    // The box is built but never shown, as its buttons have their texts already. drawnCaption
    // removes access key markers, so the words can be compared alone.
    QMessageBox qtBox(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(drawnCaption(qtBox.button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
    EXPECT_EQ(drawnCaption(qtBox.button(QMessageBox::No)->text()), QStringLiteral("Nein"));
    EXPECT_EQ(drawnCaption(qtBox.button(QMessageBox::Cancel)->text()), QStringLiteral("Abbrechen"));
}

// The tests of the base fixture are not repeated here: a TEST_P belongs to the suite it names, so
// this instantiation runs just the message box test.
INSTANTIATE_TEST_SUITE_P(German, GermanMessageBoxTest, ::testing::Values("de"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
