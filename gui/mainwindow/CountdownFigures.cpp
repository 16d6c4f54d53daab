#include "mainwindow/CountdownFigures.h"

#include "settings/QuizSettings.h"
#include "widgets/TGauge.h"

#include <QEvent>
#include <QLabel>

CountdownFigures::CountdownFigures(TGauge* gauge, const QuizSettings& settings)
    : QObject(gauge)
    , m_gauge(gauge)
    , m_settings(&settings)
    , m_label(new QLabel(gauge->parentWidget()))
{
    m_label->setObjectName(QStringLiteral("Countdown_Seconds_Label"));
    m_label->setAlignment(Qt::AlignCenter);
    //: Screen reader's name of the figures beside the countdown bar
    m_label->setAccessibleName(tr("Seconds left"));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    m_label->setPalette(palette);
    m_label->hide();
    connect(gauge, &TGauge::progressChanged, m_label, [this](int seconds) { m_label->setNum(seconds); });
    gauge->installEventFilter(this);
}

void CountdownFigures::layOut()
{
    if (!m_settings || !m_settings->countdownSeconds()) {
        m_label->hide();
        return;
    }
    // The bar's rectangle as the scaler left it: the figures take twice its
    // height on the right (a third of it at most), after a gap of a fifth of
    // its height; three digits fit at nine tenths of the height.
    const QRect whole = m_gauge->geometry();
    const int height = whole.height();
    const int width = qMin(whole.width() / 3, height * 2);
    const int gap = height / 5;
    m_gauge->setGeometry(whole.x(), whole.y(), qMax(0, whole.width() - width - gap), height);
    m_label->setGeometry(whole.right() + 1 - width, whole.y(), width, height);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(qMax(1, height * 9 / 10));
    m_label->setFont(font);
    follow();
}

void CountdownFigures::follow()
{
    m_label->setNum(m_gauge->progress());
    m_label->setVisible(m_settings && m_settings->countdownSeconds() && m_gauge->isVisibleTo(m_gauge->parentWidget()));
}

bool CountdownFigures::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_gauge && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        follow();
    return QObject::eventFilter(watched, event);
}
