#include "mainwindow/ResultsServerLink.h"

#include "quiz/QuizAnswers.h"
#include "quiz/QuizSession.h"
#include "results/ResultsLogLine.h"
#include "server/Outbox.h"
#include "server/QuizRecord.h"
#include "server/ResultsDatabaseSetting.h"
#include "server/ResultsUplink.h"
#include "settings/QuizSettings.h"
#include "util/FileLocations.h"
#include "widgets/MessageBoxes.h"

#include <cstdio>
#include <exception>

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

void ResultsServerLink::quizEnded(
    const QuizSettings& settings, const QuizSession& session, const ResultsLogEntry& entry)
{
    if (!m_uplink)
        return;
    try {
        const QString bankFile = FileLocations::current().dataFile(settings.questionBankFile());
        const QString problem = m_uplink->submit(quizRecord(entry, quizAnswerRecords(session, false), bankFile));
        if (!problem.isEmpty()) {
            // The outbox is the quizzes' safety net: a full disk there is the
            // host's to know at once (the quiz itself still goes from memory).
            std::fprintf(stderr, "trivolo: %s\n", problem.toLocal8Bit().constData());
            //: %1 is why the quiz could not be kept in the outbox, a sentence without its full stop
            Show_Error_Box(tr("%1. The quiz is sent to the server directly and the results log is written as always.")
                               .arg(problem));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivolo: the quiz could not be sent to the results server: %s\n", error.what());
    }
}
