#pragma once

#include <QtGlobal>

// The ratio of a current client size to the recorded one, as the layout
// scaler uses it: the quotient is first formed to a 64-bit significand and
// then held to 40 significant bits (nearest, a remainder of exactly one half
// rounding away from zero). Scaling a value forms the product with that held
// ratio exactly and truncates it toward zero, so 440 at 285/550 gives 227,
// not the 228 of exact arithmetic; the layout depends on these rounding steps.
class ScaleRatio {
public:
    // The ratio 1.
    ScaleRatio() = default;

    // current / recorded. Both are sizes, so negative ones count as 0; a
    // recorded size of 0 gives the ratio 1, leaving that direction at its
    // design values rather than dividing by zero.
    static ScaleRatio of(qint64 current, qint64 recorded);

    // value × ratio, exact, truncated toward zero.
    qint64 applyTo(qint64 value) const;

    // The held value as a double (exact: 40 bits fit a double's significand).
    double toDouble() const;

    bool operator==(const ScaleRatio& other) const = default;
    // Compares the held values.
    bool operator<=(const ScaleRatio& other) const;

private:
    ScaleRatio(quint64 significand, int exponent)
        : m_significand(significand)
        , m_exponent(exponent)
    {
    }

    // value = m_significand × 2^m_exponent; m_significand is 0 or has its
    // top bit at bit 39, so equal values have equal representations.
    quint64 m_significand = quint64(1) << 39;
    int m_exponent = -39;
};

// The three ratios of one rescale: positions and sizes across use the width
// ratio, those down the height ratio, font sizes the smaller of the two, so
// text never outgrows the control in the direction that grew less.
struct ScaleRatios {
    ScaleRatio width;
    ScaleRatio height;
    ScaleRatio font;

    static ScaleRatios of(qint64 currentWidth, qint64 currentHeight, qint64 recordedWidth, qint64 recordedHeight);
};
