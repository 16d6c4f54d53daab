#include "app/ProgramTranslations.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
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
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The width a control needs to draw its caption whole, or -1 where it has
// none to measure (a control that wraps is measured by height instead).
struct Need {
    QString caption;
    int width = -1;
    int height = -1;
};

Need captionNeed(const QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const QStyle* style = widget->style();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const QString caption = drawnCaption(button->text());
        return { caption, metrics.horizontalAdvance(caption) + 2 * style->pixelMetric(QStyle::PM_ButtonMargin) };
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        const QString caption = drawnCaption(box->text());
        return { caption,
            style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
                + metrics.horizontalAdvance(caption) };
    }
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
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return {};
        const QString caption = drawnCaption(label->text());
        const int inner = label->contentsRect().width() - 2 * label->margin() - label->indent();
        if (label->wordWrap())
            return { caption, -1,
                metrics.boundingRect(QRect(0, 0, inner, 100000), Qt::TextWordWrap, caption).height() };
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
        if (!widget->isVisibleTo(window))
            continue;
        const Need need = captionNeed(widget);
        const bool tooWide = need.width > widget->width();
        const bool tooTall = need.height > widget->contentsRect().height();
        if (tooWide || tooTall)
            wrong.append(QStringLiteral("%1 \"%2\": needs %3 × %4, has %5 × %6")
                             .arg(widget->objectName(), need.caption)
                             .arg(need.width)
                             .arg(need.height)
                             .arg(widget->width())
                             .arg(widget->contentsRect().height()));
    }
    return wrong;
}

// The access key of a caption ('&' before it), lower case; none for none.
std::optional<QChar> accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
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
    QStringList clashes;
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList captions;
        for (const QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                captions.append(action->text());
        clashes += sharedAccessKeys(captions, menu->title());
    }
    if (const auto* bar = window->findChild<QMenuBar*>()) {
        QStringList titles;
        for (const QAction* action : bar->actions())
            titles.append(action->text());
        clashes += sharedAccessKeys(titles, QStringLiteral("the menu bar"));
    }
    QStringList captions;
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
    clashes += sharedAccessKeys(captions, window->objectName());
    return clashes;
}

class LanguageWindowsTest : public MainWindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        const ProgramTranslations::Installed installed = ProgramTranslations::install(
            { QString::fromLatin1(GetParam()) }, QStringLiteral(TRIVOLO_TRANSLATIONS_DIR));
        if (QByteArrayView(GetParam()) != "en") {
            ASSERT_EQ(installed.language, QString::fromLatin1(GetParam()));
        }
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        ProgramTranslations::install({}, QString());
    }
};

// At the design size every fixed control shows its caption whole: the main
// window waiting for a name, the settings dialog and the About box.
TEST_P(LanguageWindowsTest, EveryCaptionFitsItsControl)
{
    showMainWindow();
    EXPECT_EQ(captionsThatDoNotFit(mainForm), QStringList()) << "the main window";
    settingsForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settingsForm));
    EXPECT_EQ(captionsThatDoNotFit(settingsForm), QStringList()) << "the settings dialog";
    settingsForm->hide();
    aboutBox->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aboutBox));
    EXPECT_EQ(captionsThatDoNotFit(aboutBox), QStringList()) << "the About box";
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
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindowsTest, ::testing::Values("en", "de"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
