/*
 * Gathers a report line by line and an exit code that starts at 0. The server is tried first and
 * the outbox is read afterwards, so a failed connection still leaves the outbox lines in the
 * report. Only a TrivoloError or a missing right to add quizzes turns the code to 1.
 */
#include "server/ServerStatus.h"

#include "server/Outbox.h"
#include "server/ResultsServer.h"
#include "server/SchemaMigrations.h"
#include "server/ServerAddress.h"
#include "util/TrivoloError.h"

ServerStatus ServerStatus::check(const QString& url, const QString& outboxFolder)
{
    ServerStatus status;
    // Without a server the code stays 0, and the outbox is not looked at.
    if (url.isEmpty()) {
        status.lines << tr("No results server is named: the administrator's file has no [results] database=.");
        return status;
    }
    const auto failed = [&](const QString& line) {
        status.exitCode = 1;
        status.lines << line;
    };
    // Parsing sits inside the try too, so a malformed address becomes a report line like a failed
    // connection.
    try {
        ResultsServer server(parseServerAddress(url));
        server.open();
        const int version = server.schemaVersion();
        const ResultsServer::Rights rights = server.rights();
        // last() needs a non-empty list, hence the 0.
        const int latest = schemaMigrations().isEmpty() ? 0 : schemaMigrations().last().version;
        status.lines << tr("The results server %1 answers to the role %2; its schema is at step %3 of %4.")
                            .arg(server.address().displayName(), server.address().user)
                            .arg(version)
                            .arg(latest);
        if (rights.addQuizzes)
            status.lines << tr("The role may add quizzes.");
        else
            failed(tr("The role %1 may not add quizzes: run the server's schema script (trivolo --server-schema) "
                      "with -v room_role=%1.")
                       .arg(server.address().user));
        // Lacking this right leaves the exit code alone: sending quizzes does not need it.
        status.lines << (rights.readResults ? tr("The role may read the results.")
                                            : tr("The role may not read the results."));
    } catch (const TrivoloError& error) {
        failed(error.message());
    }
    const Outbox outbox(outboxFolder);
    const QString waiting = outboxStatusLine(outbox);
    status.lines << (waiting.isEmpty() ? tr("No quiz waits in the outbox %1.").arg(outboxFolder)
                                       : tr("In the outbox %1: %2.").arg(outboxFolder, waiting));
    // Reported without failed(), so an earlier try's problem does not change this check's code.
    if (const QString problem = outbox.problem(); !problem.isEmpty())
        status.lines << tr("The last try stopped: %1").arg(problem);
    return status;
}
