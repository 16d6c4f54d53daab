/*
 * Picks readable colours by comparing contrast ratios, which rest on luminances computed from
 * linear channel values. The functions keep no state, so they can be called in any order.
 */
#include "util/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rgb kBlack { 0, 0, 0 };
constexpr Rgb kWhite { 255, 255, 255 };

// One sRGB channel, 0..255, to linear light, 0..1.
double linearChannel(int value)
{
    const double c = std::clamp(value, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(Rgb colour)
{
    return 0.2126 * linearChannel(colour.red) + 0.7152 * linearChannel(colour.green)
        + 0.0722 * linearChannel(colour.blue);
}

double contrastRatio(Rgb first, Rgb second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // Taking the larger luminance as numerator makes the argument order irrelevant, and the added
    // 0.05 keeps the divisor above zero for black.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb readableTextOn(Rgb background)
{
    // On grey 128 black reaches about 5.3 and white about 3.9, so black wins; a tie also gives
    // black.
    return contrastRatio(kBlack, background) >= contrastRatio(kWhite, background) ? kBlack : kWhite;
}

Rgb readableBackgroundFor(Rgb text, Rgb background)
{
    if (contrastRatio(text, background) >= kReadableContrast)
        return background;
    return contrastRatio(text, kWhite) >= contrastRatio(text, kBlack) ? kWhite : kBlack;
}
