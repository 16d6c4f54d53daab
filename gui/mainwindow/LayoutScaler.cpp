#include "mainwindow/LayoutScaler.h"

#include "mainwindow/MainWindowControls.h"
#include "program/CaptionRoom.h"
#include "program/LayoutSnapshot.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace {

const QString kReplacedFamily = QStringLiteral("System");
const QString kReplacementFamily = QStringLiteral("Arial");

// The widget a component places, or none for the components that have no
// position of their own: menus and their items, the timer, file dialogs.
QWidget* placedWidget(QObject* component)
{
    auto* widget = qobject_cast<QWidget*>(component);
    if (widget == nullptr || qobject_cast<QMenuBar*>(widget) != nullptr || qobject_cast<QMenu*>(widget) != nullptr
        || qobject_cast<QFileDialog*>(widget) != nullptr)
        return nullptr;
    return widget;
}

void replaceSystemFont(QWidget* widget)
{
    QFont font = widget->font();
    if (font.family() != kReplacedFamily)
        return;
    // The size stays; the style becomes bold and nothing else.
    font.setFamily(kReplacementFamily);
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    widget->setFont(font);
}

int toWidgetRange(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, QWIDGETSIZE_MAX));
}

void applyFontSize(QWidget* widget, qint64 points)
{
    // A window made small enough truncates font sizes to 0 points. Qt has no
    // font of size 0, so such text is drawn at the smallest size there is,
    // one pixel: a control that small has no room for legible text anyway.
    const qint64 pixels = std::max<qint64>(LayoutSnapshot::pixelsFromPoints(points), 1);
    const int pixelSize = static_cast<int>(std::min<qint64>(pixels, QWIDGETSIZE_MAX));
    QFont font = widget->font();
    // Re-setting an equal font would still relayout the control's text.
    if (font.pixelSize() == pixelSize)
        return;
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

QStringList snapshotLines(const QListWidget* store)
{
    QStringList lines;
    lines.reserve(store->count());
    for (int row = 0; row < store->count(); ++row)
        lines.append(store->item(row)->text());
    return lines;
}

// Holds back the repaints of a widget and its children for its lifetime, so
// that moving every control costs one repaint of the client area, not one
// per control.
class UpdatesHeldBack {
public:
    explicit UpdatesHeldBack(QWidget* widget)
        : m_widget(widget)
        , m_wasEnabled(widget->updatesEnabled())
    {
        if (m_wasEnabled)
            m_widget->setUpdatesEnabled(false);
    }
    ~UpdatesHeldBack()
    {
        if (m_wasEnabled)
            m_widget->setUpdatesEnabled(true);
    }
    UpdatesHeldBack(const UpdatesHeldBack&) = delete;
    UpdatesHeldBack& operator=(const UpdatesHeldBack&) = delete;

private:
    QWidget* m_widget;
    bool m_wasEnabled;
};

// A label whose translated caption is wider than the design's label takes
// the free room to its right (see CaptionRoom).
void giveCaptionRoom(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (label == nullptr || label->wordWrap() || label->parentWidget() == nullptr || label->text().isEmpty())
        return;
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + label->width()
        - label->contentsRect().width() + 2 * label->margin();
    if (needed <= label->width())
        return;
    QList<QRect> siblings;
    for (const QObject* child : label->parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling != nullptr && sibling != label && !sibling->isWindow())
            siblings.append(sibling->geometry());
    }
    label->resize(
        CaptionRoom::width(label->geometry(), needed, siblings, label->parentWidget()->width()), label->height());
}

} // namespace

qint64 layoutFontPoints(const QFont& font)
{
    if (font.pixelSize() > 0)
        return LayoutSnapshot::pointsFromPixels(font.pixelSize());
    return qRound64(font.pointSizeF());
}

void Take_Layout_Snapshot(const MainWindowControls& controls)
{
    if (controls.Scaling_ListBox->count() > 0)
        return;

    // The client area is a plain widget, not a scroll area, so the window
    // never scrolls its contents: there are no scroll bars to switch off.
    const QWidget* client = controls.clientArea;
    QStringList lines { LayoutSnapshot::headerLine(client->width(), client->height()) };
    for (QObject* component : controls.components) {
        QWidget* widget = placedWidget(component);
        if (widget == nullptr) {
            lines.append(LayoutSnapshot::unplacedLine());
            continue;
        }
        // Before the line is written, so it records the font the control
        // shows from now on. Controls that inherit their font follow the
        // parent's change, the panel's children the panel's.
        replaceSystemFont(widget);
        giveCaptionRoom(widget);
        const QRect bounds = widget->geometry();
        lines.append(LayoutSnapshot::componentLine(
            { bounds.x(), bounds.width(), bounds.y(), bounds.height(), layoutFontPoints(widget->font()) },
            widget->objectName()));
    }
    controls.Scaling_ListBox->addItems(lines);
}

void Rescale_Layout(const MainWindowControls& controls)
{
    if (controls.Scaling_ListBox->count() == 0)
        return;

    QWidget* client = controls.clientArea;
    const LayoutSnapshot snapshot(snapshotLines(controls.Scaling_ListBox));
    const QList<std::optional<ComponentBounds>> layout = snapshot.scaledTo(client->width(), client->height());
    const QList<QObject*>& components = controls.components;

    const UpdatesHeldBack heldBack(client);
    const qsizetype count = std::min(layout.size(), components.size());
    for (qsizetype i = 0; i < count; ++i) {
        const std::optional<ComponentBounds>& bounds = layout.at(i);
        QWidget* widget = placedWidget(components.at(i));
        if (!bounds || widget == nullptr)
            continue;
        // Left, width, top and height in one change of the bounds: no control
        // has a layout reacting to a half-done move, so one change gives the
        // same final state as four and moves each control once. Parents come
        // before their children in component order, and children keep their
        // places within the parent, so the panel's controls follow it.
        widget->setGeometry(toWidgetRange(bounds->left), toWidgetRange(bounds->top), toWidgetRange(bounds->width),
            toWidgetRange(bounds->height));
        applyFontSize(widget, bounds->fontSize);
    }
}
