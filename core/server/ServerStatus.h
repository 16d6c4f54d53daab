#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the administrator reads from a machine's command line (trivolo
// --server-status): whether the results server the administrator's file
// names can be reached with this user's password, which step its schema is
// at, what the role may do there, and what waits in the outbox and why the
// last try stopped. The same check the program makes at each try, run once
// and in the open, even where the room is locked.
class ServerStatus {
    Q_DECLARE_TR_FUNCTIONS(ServerStatus)

public:
    // 0 when the machine's quizzes can go to the server (or none is named),
    // 1 when they cannot.
    int exitCode = 0;
    QStringList lines;

    // url: the address as the administrator's file gives it (empty: none);
    // outboxFolder: the outbox of this user.
    static ServerStatus check(const QString& url, const QString& outboxFolder);
};
