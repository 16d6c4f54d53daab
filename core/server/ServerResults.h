#pragma once

#include "results/AnswersTable.h"
#include "results/ResultsLogReader.h"
#include "server/QuizRecord.h"

#include <QList>
#include <QLocale>

// The server's quizzes as the results window shows the log's: a row each,
// its fields written as the log's line writes them in locale's forms (the
// times in this machine's time zone), so the same filters, figures and
// export apply to every room of the school at once.
ResultsLogContent serverResultsContent(const QList<QuizRecord>& quizzes, const QLocale& locale);

class ResultsServer;

// The server's answers as the questions view reads the answers file's: the
// same rows, so the same statistics, for every room of the school at once,
// or that machine's and that bank's where given.
AnswersTable serverAnswersTable(ResultsServer& server, const QString& machine = {}, const QString& bank = {});
