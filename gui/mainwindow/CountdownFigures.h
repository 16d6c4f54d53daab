#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class QuizSettings;
class TGauge;

// The seconds left of a countdown in large figures beside the bar, for a
// room that reads the screen from afar; shown only while the seconds-left
// setting is on. The bar then gives up the figures' width on its right and
// keeps its colours, its fill and its percentage; with the setting off the
// bar has its whole width and nothing else shows. The figures follow the
// bar: shown and hidden with it, a tick's second at once, and sized to the
// bar's height as the layout scaler scales it.
class CountdownFigures : public QObject {
    Q_OBJECT
public:
    CountdownFigures(TGauge* gauge, const QuizSettings& settings);

    QLabel* label() const { return m_label; }

    // Called after each rescale of the layout, which gives the bar its whole
    // width: with the setting on, the bar gives up the figures' share.
    void layOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    TGauge* m_gauge;
    // The window's, which goes before the bar when the window is destroyed.
    QPointer<const QuizSettings> m_settings;
    QLabel* m_label;
};
