#pragma once

#include "quiz/ResultsFigures.h"

#include <QWidget>

// The histogram of the results window: one bar per verdict band, lowest
// band on the left, each labelled with its range and its number of quizzes.
// Drawn by hand; a chart library would add start-up time and a dependency
// for six bars.
class ResultsHistogram : public QWidget {
    Q_OBJECT
public:
    explicit ResultsHistogram(QWidget* parent = nullptr);

    void setFigures(const ResultsFigures& figures);
    const ResultsFigures& figures() const { return m_figures; }

    // "0-29", "30-49", … "100" for band (0 = perfect).
    static QString bandLabel(int band);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ResultsFigures m_figures;
};
