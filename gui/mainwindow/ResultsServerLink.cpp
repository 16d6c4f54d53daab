#include "mainwindow/ResultsServerLink.h"

#include "server/Outbox.h"
#include "server/QuizRecord.h"
#include "server/ResultsUplink.h"
#include "services/TApplication.h"
#include "settings/QuizSettings.h"
#include "util/FileLocations.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
int g_firstRetryDelayForTesting = 0;
}

void ResultsServerLink::setFirstRetryDelayForTesting(int milliseconds)
{
    g_firstRetryDelayForTesting = milliseconds;
}

ResultsServerLink::ResultsServerLink(QObject* parent)
    : QObject(parent)
    , m_retry(g_firstRetryDelayForTesting > 0 ? g_firstRetryDelayForTesting : SendRetryPolicy::kFirstDelayMilliseconds)
{
}

void ResultsServerLink::connectTo(const QString& url, const QString& room)
{
    if (url.isEmpty() || m_uplink)
        return;
    m_room = room;
    m_clock.start();
    m_uplink = std::make_unique<ResultsUplink>(url, Outbox::defaultFolder());
    m_retryTimer = new QTimer(this);
    m_retryTimer->setObjectName(QStringLiteral("Server_Retry_Timer"));
    m_retryTimer->setSingleShot(true);
    connectHandler(m_retryTimer, &QTimer::timeout, this, &ResultsServerLink::retry);
    connect(m_uplink.get(), &ResultsUplink::delivered, this,
        [this](int, int waiting, const QString&) { runGuarded([this, waiting] { delivered(waiting); }); });
    if (auto* window = qobject_cast<QMainWindow*>(parent())) {
        m_statusLabel = new QLabel(window->menuBar());
        m_statusLabel->setObjectName(QStringLiteral("Server_Status_Label"));
        m_statusLabel->setContentsMargins(6, 0, 6, 0);
        m_statusLabel->hide();
        window->menuBar()->setCornerWidget(m_statusLabel, Qt::TopRightCorner);
    }
    // What waits from an earlier run; the first run also makes the tables.
    m_uplink->sendWaiting();
    showStatus();
}

ResultsServerLink::~ResultsServerLink() = default;

QuizOutboxHandOver ResultsServerLink::outboxHandOver(const QuizSettings& settings)
{
    if (!m_uplink)
        return {};
    return [this, &settings](const ResultsLogEntry& entry, const QList<AnswerRecord>& answers) {
        const QString bankFile = FileLocations::current().dataFile(settings.questionBankFile());
        const QString problem = m_uplink->submit(quizRecord(entry, answers, bankFile, m_room));
        // The outbox is the quizzes' safety net: a full disk there is the
        // room's teacher's to know (the status line counts the quiz held in
        // memory), never the candidate's.
        if (!problem.isEmpty())
            std::fprintf(stderr, "trivolo: %s\n", problem.toLocal8Bit().constData());
        showStatus();
        return problem;
    };
}

void ResultsServerLink::delivered(int waiting)
{
    // Each new reason a try stopped, and the server reached again, for the
    // session's log and whoever started the program from a terminal.
    const QString problem = m_uplink->problem();
    if (problem != m_toldProblem) {
        const QString line = problem.isEmpty() ? tr("The results server takes the quizzes again.") : problem;
        std::fprintf(stderr, "trivolo: %s\n", line.toLocal8Bit().constData());
        m_toldProblem = problem;
    }
    m_retry.tried(m_clock.elapsed(), waiting);
    if (const std::optional<qint64> next = m_retry.nextTryAt())
        m_retryTimer->start(static_cast<int>(std::max<qint64>(0, *next - m_clock.elapsed())));
    else
        m_retryTimer->stop();
    showStatus();
}

void ResultsServerLink::retry()
{
    // A try under way (a quiz just ended) makes this one needless: its
    // report schedules the next.
    if (m_uplink->busy() || !m_retry.nextTryAt())
        return;
    // A coarse timer may fire a little early.
    if (!m_retry.due(m_clock.elapsed())) {
        m_retryTimer->start(static_cast<int>(std::max<qint64>(1, *m_retry.nextTryAt() - m_clock.elapsed())));
        return;
    }
    m_uplink->sendWaiting();
}

void ResultsServerLink::showStatus()
{
    if (!m_statusLabel)
        return;
    const Outbox outbox(m_uplink->outboxFolder());
    QString line = outboxStatusLine(outbox);
    // Nothing waits, but the next quiz would have only the memory to wait in.
    if (line.isEmpty() && !m_uplink->keepProblem().isEmpty())
        line = tr("The outbox cannot keep quizzes for the server");
    m_statusLabel->setText(line);
    m_statusLabel->setToolTip(outboxStatusDetails(outbox, m_uplink->problem()));
    m_statusLabel->setVisible(!line.isEmpty());
}
