#include "mainwindow/MainWindowAccessibility.h"

#include "mainwindow/MainWindowControls.h"
#include "services/Announcer.h"
#include "sound/TMediaPlayer.h"
#include "widgets/AccessibleContainer.h"
#include "widgets/AccessibleGauge.h"
#include "widgets/AccessibleStorage.h"
#include "widgets/TGauge.h"
#include "widgets/TMemo.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace {

const char* const kContainer = "trivoloAccessibleContainer";

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (AccessibleContainer::isKeptFromAssistiveTechnology(widget))
        return new AccessibleStorage(widget);
    if (widget->property(kContainer).toBool())
        return new AccessibleContainer(widget);
    if (auto* gauge = qobject_cast<TGauge*>(widget))
        return new AccessibleGauge(gauge);
    return nullptr;
}

void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

// An interface made before the widget was marked (a screen reader already
// running asks for interfaces as controls are created) is dropped, so the
// next question builds the marked one.
void refreshInterface(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return;
    const bool current = AccessibleContainer::isKeptFromAssistiveTechnology(widget)
        ? dynamic_cast<AccessibleStorage*>(iface) != nullptr
        : widget->property(kContainer).toBool() ? dynamic_cast<AccessibleContainer*>(iface) != nullptr
                                                : true;
    if (!current)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void keepFrom(QWidget* widget)
{
    AccessibleContainer::keepFromAssistiveTechnology(widget);
    refreshInterface(widget);
}

void filterChildrenOf(QWidget* widget)
{
    widget->setProperty(kContainer, true);
    refreshInterface(widget);
}

// An edit box named by its label, without the label's trailing colon.
void nameByLabel(QLineEdit* edit, QLabel* label, const QString& description)
{
    label->setBuddy(edit);
    QString name = label->text();
    while (name.endsWith(u':') || name.endsWith(u' '))
        name.chop(1);
    edit->setAccessibleName(name);
    edit->setAccessibleDescription(description);
}

} // namespace

MainWindowAccessibility::MainWindowAccessibility(QObject* parent, const MainWindowControls& controls)
    : QObject(parent)
    , m_gauge(controls.Question_Timer_Gauge)
    , m_announcer(std::make_unique<AccessibleEventAnnouncer>())
{
    installFactoryOnce();

    for (QWidget* storage : std::initializer_list<QWidget*> { controls.Scaling_ListBox, controls.Question_List_Memo,
             controls.Answer_List_Memo, controls.Work_Memo, controls.MediaPlayer1 })
        keepFrom(storage);
    filterChildrenOf(controls.clientArea);
    filterChildrenOf(controls.Name_Entry_Panel);
    refreshInterface(controls.Question_Timer_Gauge);

    //: Screen reader's description of the candidate's surname box
    nameByLabel(controls.Surname_Edit, controls.Label2, tr("Your surname"));
    //: Screen reader's description of the candidate's first name box
    nameByLabel(controls.First_Name_Edit, controls.Label4, tr("Your first name; Enter starts the quiz"));
    //: Screen reader's description of the box showing the question's number, as " 3  /  5"
    nameByLabel(controls.Question_Num_Edit, controls.Label1, tr("The question on show of the questions asked"));
    //: Screen reader's description of the box showing the score
    nameByLabel(controls.Correct_So_Far_Num_Edit, controls.Label3, tr("The points scored so far and their percentage"));
    controls.Question_Memo->setNamedByText(true);
    //: Screen reader's description of the area showing the question's text
    controls.Question_Memo->setAccessibleDescription(tr("Question"));
    //: Screen reader's name of the countdown bar
    controls.Question_Timer_Gauge->setAccessibleName(tr("Time left"));
}

MainWindowAccessibility::~MainWindowAccessibility() = default;

void MainWindowAccessibility::setAnnouncer(std::unique_ptr<Announcer> announcer)
{
    m_announcer = std::move(announcer);
}

void MainWindowAccessibility::countdownTicked(const QString& announcement)
{
    if (!announcement.isEmpty() && m_announcer)
        m_announcer->announce(m_gauge, announcement);
}
