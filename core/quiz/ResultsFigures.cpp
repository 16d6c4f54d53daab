#include "quiz/ResultsFigures.h"

#include <QCoreApplication>
#include <algorithm>

double ResultsFigures::shareAtOrAbove(int band) const
{
    if (count == 0)
        return 0;
    int atOrAbove = 0;
    for (int b = 0; b <= band && b < kVerdictBands; ++b)
        atOrAbove += inBand[static_cast<std::size_t>(b)];
    return static_cast<double>(atOrAbove) / count;
}

ResultsFigures resultsFigures(std::vector<int> percentages)
{
    ResultsFigures figures;
    figures.count = static_cast<int>(percentages.size());
    if (percentages.empty())
        return figures;
    double sum = 0;
    for (const int percent : percentages) {
        sum += percent;
        ++figures.inBand[static_cast<std::size_t>(verdictBandOf(percent))];
    }
    figures.mean = sum / figures.count;
    // The median without a full sort: the middle element, and for an even
    // count the largest of the lower half beside it.
    const auto middle = percentages.begin() + static_cast<std::ptrdiff_t>(percentages.size() / 2);
    std::nth_element(percentages.begin(), middle, percentages.end());
    if (percentages.size() % 2 == 1) {
        figures.median = *middle;
    } else {
        const int below = *std::max_element(percentages.begin(), middle);
        figures.median = (below + *middle) / 2.0;
    }
    return figures;
}

QString rowCountText(int shown, int all)
{
    if (shown == all)
        return QCoreApplication::translate("ResultsFigures", "%n row(s)", nullptr, all);
    //: The rows the filter shows, of all the rows of the results log
    return QCoreApplication::translate("ResultsFigures", "%1 of %n row(s)", nullptr, all).arg(shown);
}
