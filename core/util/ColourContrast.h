#pragma once

// How well one colour reads on another, by the relative luminance and the
// contrast ratio of the Web Content Accessibility Guidelines (sRGB). The
// windows use it to pick the colour of a text drawn on a fill they do not
// choose themselves (the countdown's colours, the desktop's palette).

struct Rgb {
    int red = 0; // 0..255 each
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The smallest ratio at which normal-sized text counts as readable (level AA).
inline constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white.
double relativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(Rgb first, Rgb second);

// Black or white, whichever has the higher contrast on the background.
Rgb readableTextOn(Rgb background);

// The background itself when the text reads on it, otherwise white or black,
// whichever the text reads better on.
Rgb readableBackgroundFor(Rgb text, Rgb background);
