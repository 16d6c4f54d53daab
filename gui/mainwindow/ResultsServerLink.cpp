#include "mainwindow/ResultsServerLink.h"

#include "server/Outbox.h"
#include "server/QuizRecord.h"
#include "server/ResultsDatabaseSetting.h"
#include "server/ResultsUplink.h"
#include "settings/QuizSettings.h"
#include "util/FileLocations.h"
#include "widgets/MessageBoxes.h"

#include <cstdio>

ResultsServerLink::ResultsServerLink(QObject* parent)
    : QObject(parent)
{
    const QString url = resultsDatabaseUrl();
    if (url.isEmpty())
        return;
    m_uplink = std::make_unique<ResultsUplink>(url, Outbox::defaultFolder());
    // What waits from an earlier run; the first run also makes the tables.
    m_uplink->sendWaiting();
}

ResultsServerLink::~ResultsServerLink() = default;

QuizOutboxHandOver ResultsServerLink::outboxHandOver(const QuizSettings& settings)
{
    if (!m_uplink)
        return {};
    return [this, &settings](const ResultsLogEntry& entry, const QList<AnswerRecord>& answers) {
        const QString bankFile = FileLocations::current().dataFile(settings.questionBankFile());
        const QString problem = m_uplink->submit(quizRecord(entry, answers, bankFile));
        // The outbox is the quizzes' safety net: a full disk there is the
        // host's to know at once (the quiz itself still goes from memory).
        if (!problem.isEmpty())
            std::fprintf(stderr, "trivolo: %s\n", problem.toLocal8Bit().constData());
        return problem;
    };
}

void ResultsServerLink::reportOutboxProblem(const QString& problem)
{
    //: %1 is why the quiz could not be kept in the outbox, a sentence without its full stop
    Show_Error_Box(
        tr("%1. The quiz is sent to the server directly and the results log is written as always.").arg(problem));
}
