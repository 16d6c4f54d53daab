/*
 * Checks what assistive technology can read from the quiz window at rest, while a question is open
 * and as its countdown runs. tree() walks the accessible interfaces down from the main form into a
 * flat list of nodes; nodeOf() then finds a control in that list, and expectNowhere() searches its
 * texts for what must stay hidden. The list is a snapshot, so a test takes a new one after the
 * window has changed. The countdown tests put their own announcer in place before the quiz starts
 * and call the timer's handler themselves, which makes the announcements repeatable.
 */
#include "dialogs/TSettings_Form.h"
#include "mainwindow/MainWindowAccessibility.h"
#include "services/Announcer.h"
#include "support/QuizWindowFixture.h"
#include "widgets/TGauge.h"
#include "widgets/TMemo.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <vector>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// GoogleTest finds a PrintTo by the argument's namespace, so these stand in the global one and not
// in the anonymous namespace below. A list of a and b prints as { "a" "b" }.
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (const QString& text : texts)
        *os << " \"" << text.toStdString() << '"';
    *os << " }";
}

namespace {

// One node of the accessible tree as a screen reader reads it.
struct Node {
    // Borrowed from the window; nodeOf() matches a control by this pointer.
    QObject* object;
    QAccessible::Role role;
    QString name;
    QString description;
    QString value;
    QString text; // the text interface's whole text, where there is one
};

// Adds the interface first and then its children. It returns void because the ASSERT macros need
// that, and hands its result back through nodes. A failed ASSERT leaves the current call alone:
// the callers go on, so the list may then be incomplete.
void collect(QAccessibleInterface* iface, std::vector<Node>& nodes, int depth = 0)
{
    // Stops a tree whose children lead back to a parent from recursing without end; depths 0 to 29
    // are accepted.
    ASSERT_LT(depth, 30);
    QString text;
    if (QAccessibleTextInterface* textInterface = iface->textInterface())
        text = textInterface->text(0, textInterface->characterCount());
    nodes.push_back({ iface->object(), iface->role(), iface->text(QAccessible::Name),
        iface->text(QAccessible::Description), iface->text(QAccessible::Value), text });
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // The recursive call reads the child at once, so a null one must stop this level here.
        ASSERT_NE(child, nullptr);
        // Every child knows its place, so a reader can walk up and down.
        EXPECT_EQ(iface->indexOfChild(child), i);
        collect(child, nodes, depth + 1);
    }
}

class RecordingAnnouncer : public Announcer {
public:
    explicit RecordingAnnouncer(QStringList* log)
        : m_log(log)
    {
    }
    void announce(QObject* source, const QString& text) override
    {
        // The source's object name goes in front, so a test also checks which control was spoken
        // for, as in "Question_Timer_Gauge: Time is up".
        m_log->append(source->objectName() + QStringLiteral(": ") + text);
    }

private:
    QStringList* m_log;
};

class AccessibilityTest : public QuizWindowFixture {
protected:
    std::vector<Node> tree() const
    {
        std::vector<Node> nodes;
        collect(QAccessible::queryAccessibleInterface(mainForm), nodes);
        return nodes;
    }
    // The pointer leads into the given vector and is valid until that vector is assigned or
    // destroyed. Null means that the walk from the main form did not reach the control, which some
    // checks below expect.
    const Node* nodeOf(const std::vector<Node>& nodes, const QObject* object) const
    {
        for (const Node& node : nodes) {
            if (node.object == object)
                return &node;
        }
        return nullptr;
    }
    // Nothing that a screen reader can read holds these texts.
    void expectNowhere(const std::vector<Node>& nodes, const QStringList& secrets) const
    {
        for (const Node& node : nodes) {
            for (const QString& secret : secrets) {
                // The search is for a case-sensitive part of a text, so a short mark such as Q::
                // also catches a whole line of the bank.
                for (const QString& said : { node.name, node.description, node.value, node.text })
                    EXPECT_FALSE(said.contains(secret)) << secret.toStdString() << " in " << said.toStdString();
            }
        }
    }
};

TEST_F(AccessibilityTest, TheTreeNamesTheControlsAndNeverReachesTheStorage)
{
    writeBank("Q::Secret question?\nA::Right answer::Wrong answer::Other answer\n"
              "Q::Never asked?\nA::Hidden right::Hidden wrong\n");
    settings->setNumberToAsk(1);
    // The bank has no T:: line, so this default gives the question the 9 seconds that the gauge
    // checks below rely on.
    settings->setDefaultTimeAllowed(9);
    // The second draw decides where the right answer stands: with 1, the choices are expected as
    // Wrong, Right, Other.
    scriptDraws({ 0, 1 });

    // At rest: the edit boxes by their labels, the welcome text whole; no
    // hidden choice, no layout snapshot, no storage list.
    std::vector<Node> nodes = tree();
    const struct {
        QObject* control;
        QAccessible::Role role;
        const char* name;
    } named[] = {
        { controls().Surname_Edit, QAccessible::EditableText, "Surname" },
        { controls().First_Name_Edit, QAccessible::EditableText, "First Name" },
        { controls().Question_Num_Edit, QAccessible::EditableText, "Question" },
        { controls().Correct_So_Far_Num_Edit, QAccessible::EditableText, "Score So Far" },
        { controls().Start_Quiz_Button, QAccessible::Button, "Start Quiz" },
        { controls().Exit_Button, QAccessible::Button, "Exit" },
        { controls().Question_Memo, QAccessible::EditableText,
            "Welcome to Trivolo v1.0 ! Please press the \"Start Quiz\" button to start." },
    };
    for (const auto& row : named) {
        const Node* node = nodeOf(nodes, row.control);
        // Stops before a null node is read; it also covers the unguarded lookup of First_Name_Edit
        // after the loop.
        ASSERT_NE(node, nullptr) << row.name;
        EXPECT_EQ(node->role, row.role) << row.name;
        EXPECT_EQ(node->name, row.name);
    }
    EXPECT_FALSE(nodeOf(nodes, controls().First_Name_Edit)->description.isEmpty());
    // The gauge and the first radio button are on this list because no question is open yet; the
    // checks during the question expect both in the tree.
    for (QObject* unreachable : std::initializer_list<QObject*> { controls().Scaling_ListBox,
             controls().Question_List_Memo, controls().Answer_List_Memo, controls().Work_Memo, controls().RadioButton1,
             controls().Question_Timer_Gauge, controls().Answer_RadioGroup })
        EXPECT_EQ(nodeOf(nodes, unreachable), nullptr) << unreachable->objectName().toStdString();
    expectNowhere(nodes, { "RadioButton", "W/H Mainform1", "Mainform1", "Scaling_ListBox" });

    // During a question: the choices shown with their keys, the bar with its
    // seconds, and still nothing of the bank beyond what is on screen.
    startQuiz();
    next();
    nodes = tree();
    // The question has three answers, so choices 1 to 3 must be reachable while RadioButton4 must
    // not.
    for (int k = 1; k <= 3; ++k) {
        const Node* choice = nodeOf(nodes, controls().answerChoice(k));
        ASSERT_NE(choice, nullptr) << k;
        EXPECT_EQ(choice->role, QAccessible::RadioButton);
        EXPECT_TRUE(choice->description.contains(QString::number(k))) << choice->description.toStdString();
    }
    EXPECT_EQ(nodeOf(nodes, controls().RadioButton1)->name, "1: Wrong answer");
    EXPECT_EQ(nodeOf(nodes, controls().RadioButton2)->name, "2: Right answer");
    EXPECT_EQ(nodeOf(nodes, controls().RadioButton3)->name, "3: Other answer");
    EXPECT_EQ(nodeOf(nodes, controls().RadioButton4), nullptr);
    EXPECT_EQ(nodeOf(nodes, controls().Question_Memo)->name, "Secret question?");
    const Node* gauge = nodeOf(nodes, controls().Question_Timer_Gauge);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->role, QAccessible::ProgressBar);
    EXPECT_EQ(gauge->name, "Time left");
    EXPECT_EQ(gauge->value, "9 seconds left");
    // The numbers are checked apart from the text: 9 of 9 tells a reader how full the bar is,
    // which "9 seconds left" does not.
    QAccessibleValueInterface* value
        = QAccessible::queryAccessibleInterface(controls().Question_Timer_Gauge)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 9);
    EXPECT_EQ(value->maximumValue().toInt(), 9);
    expectNowhere(nodes, { "Q::", "A::", "Never asked", "Hidden right", "Hidden wrong", "RadioButton" });

    // Asked for directly, a storage control shows nothing it holds.
    ASSERT_GT(controls().Scaling_ListBox->count(), 0);
    for (QWidget* storage : std::initializer_list<QWidget*> { controls().Scaling_ListBox, controls().Question_List_Memo,
             controls().Answer_List_Memo, controls().Work_Memo }) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(storage);
        ASSERT_NE(iface, nullptr);
        // The list box has rows, as asserted above, so no children here means that they are
        // withheld and not that there are none.
        EXPECT_EQ(iface->childCount(), 0);
        EXPECT_TRUE(iface->state().invisible);
        EXPECT_EQ(iface->textInterface(), nullptr);
        EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(iface->text(QAccessible::Value).isEmpty());
    }
}

TEST_F(AccessibilityTest, AQuestionAndTheVerdictAreReadWholeWhileTheLettersAppear)
{
    writeBank("Q::Which planet is closest to the sun?\nA::Mercury::Venus\n");
    settings->setLetterDelayMs(2);
    scriptDraws({ 0, 0 });
    startQuiz();
    QStringList namesDuringReveal;
    // Each change of the text takes a sample of the accessible name as it is at that moment, while
    // the visible text may still be half written.
    QObject::connect(controls().Question_Memo, &QTextEdit::textChanged, mainForm, [&] {
        if (controls().Question_Memo->lines().size() == 2)
            namesDuringReveal.append(controls().Question_Memo->accessibleName());
    });
    next();
    // More than 10 samples prove that the text did come in steps. Without this, the comparison
    // after removeDuplicates() could pass on a single sample of the finished question.
    ASSERT_GT(namesDuringReveal.size(), 10);
    namesDuringReveal.removeDuplicates();
    EXPECT_EQ(namesDuringReveal, QStringList({ "Which planet is closest to the sun?" }));
    choose(QStringLiteral("Mercury"));
    next();
    EXPECT_EQ(controls().Question_Memo->accessibleName(),
        "The Quiz is now over - and you got a perfect score ! Keep up the superb work !");
}

TEST_F(AccessibilityTest, TheCountdownIsAnnouncedAtItsMilestonesOnly)
{
    QStringList announced;
    // The accessibility object takes ownership of the announcer, which writes into the test's own
    // list.
    mainForm->findChild<MainWindowAccessibility*>()->setAnnouncer(std::make_unique<RecordingAnnouncer>(&announced));
    writeBank("T::12\nQ::First?\nA::R1::W1\nQ::Second?\nA::R2::W2\n");
    settings->setNumberToAsk(2);
    // One hour between real ticks, so the countdown moves by the calls below alone.
    controls().Question_Timer->setInterval(3600 * 1000);
    scriptDraws({ 0, 0, 0, 0 });
    startQuiz();
    next();
    // From 12 seconds, tick 2 leaves 10, tick 6 leaves 6, which is half, tick 7 leaves 5 and tick
    // 12 leaves 0. The other eight ticks must add nothing.
    for (int i = 0; i < 12; ++i)
        mainForm->Question_TimerTimer();
    // The second question's countdown starts full: no announcement.
    EXPECT_EQ(announced,
        QStringList({ "Question_Timer_Gauge: 10 seconds left", "Question_Timer_Gauge: Half time: 6 seconds left",
            "Question_Timer_Gauge: 5 seconds left", "Question_Timer_Gauge: Time is up" }));
    EXPECT_EQ(questionShown(), "Second?");
}

// With no announcement event (Qt 6.4), a milestone reaches assistive
// technology as the bar's new description, a value change with the seconds
// left and an alert; the seconds between pass without an event.
TEST_F(AccessibilityTest, AMilestoneIsSentAsDescriptionValueAndAlertEvents)
{
    // Type and value are copied out inside the callback, so the events need not outlive it; an
    // Alert is stored with an invalid QVariant.
    std::vector<std::pair<QAccessible::Event, QVariant>> sent;
    mainForm->findChild<MainWindowAccessibility*>()->setAnnouncer(
        std::make_unique<AccessibleEventAnnouncer>([&](QAccessibleEvent* event) {
            EXPECT_EQ(event->object(), controls().Question_Timer_Gauge);
            QVariant value;
            // The cast is valid for this event type alone.
            if (event->type() == QAccessible::ValueChanged)
                value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
            sent.emplace_back(event->type(), value);
        }));
    writeBank("T::4\nQ::First?\nA::R1::W1\n");
    settings->setNumberToAsk(1);
    controls().Question_Timer->setInterval(3600 * 1000);
    startQuiz();
    next();

    mainForm->Question_TimerTimer(); // 3 left: no milestone
    EXPECT_TRUE(sent.empty());
    mainForm->Question_TimerTimer(); // 2 left: half time
    EXPECT_EQ(controls().Question_Timer_Gauge->accessibleDescription(), "Half time: 2 seconds left");
    // The order counts: the new value comes first, then the alert. With 4 seconds half time falls
    // at 2, which is also the value sent.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, QAccessible::ValueChanged);
    EXPECT_EQ(sent[0].second.toInt(), 2);
    EXPECT_EQ(sent[1].first, QAccessible::Alert);
}

} // namespace
