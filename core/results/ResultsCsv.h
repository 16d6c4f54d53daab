#pragma once

#include "results/ResultsRow.h"

#include <QString>
#include <vector>

class QIODevice;

// Exporting rows of the results log as a comma-separated file (RFC 4180):
// UTF-8, a header line, CR LF after every record, a field in double quotes
// with its quotes doubled when it holds a comma, a quote or a line break.
// The texts are those of the log, as the results window shows them, except
// that a cell a spreadsheet would run as a formula gets an apostrophe first
// (spreadsheetTextField); the log itself is never changed.

// The header and the records of rows, in their order.
QByteArray resultsCsv(const std::vector<const ResultsRow*>& rows);

// Writes them to fileName with writeWholeFile: an existing file is replaced
// whole or not at all, a FIFO or a device is written into, never replaced.
// Throws TrivoloError "Unable to write to <name> (<reason>)" on failure, the
// old file kept.
void exportResultsCsv(const QString& fileName, const std::vector<const ResultsRow*>& rows);
