#pragma once

#include <QColor>
#include <QWidget>

// A horizontal gauge bar: white background, a single-line border, the bar
// filled from the left in proportion Progress / MaxValue, and the share done
// written in its middle as a whole percentage ("80%"). It holds the seconds
// left of a countdown, so Progress only takes values within MinValue..MaxValue.
class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent = nullptr);

    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    int progress() const { return m_progress; }
    QColor foreColor() const { return m_foreColor; }

    // A maximum below the minimum is ignored; a progress above a new maximum
    // is brought down to it.
    void setMaxValue(int value);
    // A value outside MinValue..MaxValue is ignored and the old one stays.
    void setProgress(int value);
    void setForeColor(const QColor& color);

    // (Progress - MinValue) * 100 / (MaxValue - MinValue), truncated; 0 for an
    // empty range.
    int percentDone() const;

    // The background, and the colours the percentage is written in over the
    // bar and over the empty part: black or white, whichever reads better on
    // what lies under it (white on lime or yellow would all but vanish).
    static QColor backgroundColour() { return Qt::white; }
    QColor textColourOnBar() const;
    QColor textColourOnBackground() const;

signals:
    // The seconds left changed (a tick, or a countdown's start).
    void progressChanged(int progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_progress = 0;
    QColor m_foreColor = Qt::black;
};
