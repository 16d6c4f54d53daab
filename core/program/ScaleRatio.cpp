#include "program/ScaleRatio.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Products of a 63-bit value and a 40-bit significand need more than 64 bits.
__extension__ typedef unsigned __int128 Wide;

constexpr int kQuotientBits = 64;
constexpr int kHeldBits = 40;
constexpr int kDroppedBits = kQuotientBits - kHeldBits;

int bitLength(Wide value)
{
    const auto high = static_cast<quint64>(value >> 64);
    if (high != 0)
        return 64 + std::bit_width(high);
    return std::bit_width(static_cast<quint64>(value));
}

} // namespace

ScaleRatio ScaleRatio::of(qint64 current, qint64 recorded)
{
    if (recorded <= 0)
        return {};
    if (current <= 0)
        return { 0, 0 };

    const auto numerator = static_cast<Wide>(current);
    const auto denominator = static_cast<Wide>(recorded);

    // Shift the numerator so that the integer quotient has exactly 64 bits:
    // 2^63 <= (numerator << shift) / denominator < 2^64. Both are below 2^63,
    // so the shift stays below 127 - 63 and the shifted value fits 128 bits.
    int shift = kQuotientBits - 1 - (bitLength(numerator) - bitLength(denominator));
    if (((numerator << shift) / denominator) < (Wide(1) << (kQuotientBits - 1)))
        ++shift;
    const Wide shifted = numerator << shift;
    Wide quotient = shifted / denominator;
    const Wide remainder = shifted % denominator;

    // The 64-bit quotient rounds to nearest, ties to even, as the
    // extended-precision division it stands for does.
    if (2 * remainder > denominator || (2 * remainder == denominator && (quotient & 1) != 0))
        ++quotient;
    if (quotient == (Wide(1) << kQuotientBits)) {
        quotient >>= 1;
        --shift;
    }

    // Then to 40 bits, the half rounding away from zero.
    const Wide half = Wide(1) << (kDroppedBits - 1);
    const Wide dropped = quotient & ((Wide(1) << kDroppedBits) - 1);
    quint64 held = static_cast<quint64>(quotient >> kDroppedBits);
    if (dropped >= half)
        ++held;
    int exponent = kDroppedBits - shift;
    if (held == (quint64(1) << kHeldBits)) {
        held >>= 1;
        ++exponent;
    }
    return { held, exponent };
}

qint64 ScaleRatio::applyTo(qint64 value) const
{
    const bool negative = value < 0;
    const Wide magnitude = negative ? Wide(0) - static_cast<Wide>(value) : static_cast<Wide>(value);
    constexpr auto kLargest = static_cast<Wide>(std::numeric_limits<qint64>::max());
    Wide product = magnitude * m_significand;
    if (m_exponent >= 0) {
        // Only a ratio of 2^39 or more gets here; the result saturates.
        product = bitLength(product) + m_exponent > 63 ? kLargest : product << m_exponent;
    } else if (-m_exponent >= 128) {
        product = 0;
    } else {
        product >>= -m_exponent; // truncation toward zero: the sign is applied after
    }
    const auto result = static_cast<qint64>(product > kLargest ? kLargest : product);
    return negative ? -result : result;
}

double ScaleRatio::toDouble() const
{
    return std::ldexp(static_cast<double>(m_significand), m_exponent);
}

bool ScaleRatio::operator<=(const ScaleRatio& other) const
{
    if (m_significand == 0 || other.m_significand == 0)
        return m_significand == 0;
    if (m_exponent != other.m_exponent)
        return m_exponent < other.m_exponent;
    return m_significand <= other.m_significand;
}

ScaleRatios ScaleRatios::of(qint64 currentWidth, qint64 currentHeight, qint64 recordedWidth, qint64 recordedHeight)
{
    ScaleRatios ratios;
    ratios.height = ScaleRatio::of(currentHeight, recordedHeight);
    ratios.width = ScaleRatio::of(currentWidth, recordedWidth);
    ratios.font = ratios.width <= ratios.height ? ratios.width : ratios.height;
    return ratios;
}
