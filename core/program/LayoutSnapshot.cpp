/*
 * Writes component bounds as text lines and computes a layout for a client size from them.
 * scaledTo gets its ratios from the header through ratiosFor, then reads and scales the lines
 * after it, leaving the stored text as it was. Fields are found by position between single spaces,
 * so the order in which a line is written and the order in which it is read must change together.
 */
#include "program/LayoutSnapshot.h"

#include "util/TextUtils.h"

namespace {

const QString kSeparator = QStringLiteral(" ");

} // namespace

QString LayoutSnapshot::headerLine(qint64 clientWidth, qint64 clientHeight)
{
    return QStringLiteral("%1 %2 W/H Mainform1").arg(clientWidth).arg(clientHeight);
}

QString LayoutSnapshot::unplacedLine()
{
    return QStringLiteral("0");
}

QString LayoutSnapshot::componentLine(const ComponentBounds& bounds, const QString& name)
{
    // The name goes in last, so that a percent sign and digit inside it are not taken for a
    // placeholder by a later arg().
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(bounds.left)
        .arg(bounds.width)
        .arg(bounds.top)
        .arg(bounds.height)
        .arg(bounds.fontSize)
        .arg(name);
}

std::optional<ComponentBounds> LayoutSnapshot::readComponentLine(const QString& line)
{
    if (line.size() <= 1)
        return std::nullopt;
    ComponentBounds bounds;
    bounds.left = Field_Value(line, kSeparator, 1);
    bounds.width = Field_Value(line, kSeparator, 2);
    bounds.top = Field_Value(line, kSeparator, 3);
    bounds.height = Field_Value(line, kSeparator, 4);
    bounds.fontSize = Field_Value(line, kSeparator, 5);
    return bounds;
}

ComponentBounds LayoutSnapshot::scaled(const ComponentBounds& bounds, const ScaleRatios& ratios)
{
    ComponentBounds result;
    result.left = ratios.width.applyTo(bounds.left);
    result.width = ratios.width.applyTo(bounds.width);
    result.top = ratios.height.applyTo(bounds.top);
    result.height = ratios.height.applyTo(bounds.height);
    result.fontSize = ratios.font.applyTo(bounds.fontSize);
    return result;
}

qint64 LayoutSnapshot::pointsFromPixels(qint64 pixels)
{
    // pixels × 72 / 96, half away from zero.
    const qint64 scaled = pixels * 72;
    // Half the divisor is added before dividing: 2 pixels give (144 + 48) / 96 = 2. Integer
    // division truncates toward zero, so a negative value is rounded by its magnitude, and -2
    // gives -2.
    return scaled >= 0 ? (scaled + 48) / 96 : -((-scaled + 48) / 96);
}

qint64 LayoutSnapshot::pixelsFromPoints(qint64 points)
{
    const qint64 scaled = points * 96;
    // Not an exact inverse, as both ways round: 10 pixels become 8 points, and 8 points become 11
    // pixels.
    return scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72);
}

ScaleRatios LayoutSnapshot::ratiosFor(qint64 clientWidth, qint64 clientHeight) const
{
    if (m_lines.isEmpty())
        return {};
    const QString& header = m_lines.first();
    return ScaleRatios::of(
        clientWidth, clientHeight, Field_Value(header, kSeparator, 1), Field_Value(header, kSeparator, 2));
}

QList<std::optional<ComponentBounds>> LayoutSnapshot::scaledTo(qint64 clientWidth, qint64 clientHeight) const
{
    QList<std::optional<ComponentBounds>> layout;
    if (m_lines.isEmpty())
        return layout;
    const ScaleRatios ratios = ratiosFor(clientWidth, clientHeight);
    layout.reserve(m_lines.size() - 1);
    for (qsizetype k = 1; k < m_lines.size(); ++k) {
        const std::optional<ComponentBounds> stored = readComponentLine(m_lines.at(k));
        // An unplaced component still takes an entry, which keeps entry k - 1 matched to line k.
        layout.append(stored ? std::optional(scaled(*stored, ratios)) : std::nullopt);
    }
    return layout;
}
