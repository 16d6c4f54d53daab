/*
 * Renders the rows as comma-separated text in memory, then hands the complete bytes to the file
 * writer, so no row is still being formatted once writing starts.
 */
#include "results/ResultsCsv.h"

#include "results/ResultsLogLine.h"
#include "util/TrivoloError.h"
#include "util/WholeFileWriter.h"

#include <QCoreApplication>

QByteArray resultsCsv(const std::vector<const ResultsRow*>& rows)
{
    QByteArray out("Surname,First name,Date,Start,End,Seconds,Percentage\r\n");
    out.reserve(static_cast<qsizetype>(rows.size()) * 64 + out.size());
    for (const ResultsRow* row : rows) {
        QStringList fields;
        fields.reserve(ResultsRow::ColumnCount);
        // The order of the columns must match the fixed header text above, since nothing else ties
        // a value to its title.
        for (int column = 0; column < ResultsRow::ColumnCount; ++column)
            fields.append(spreadsheetTextField(row->fieldText(column)));
        out += csvLine(fields);
    }
    return out;
}

void exportResultsCsv(const QString& fileName, const std::vector<const ResultsRow*>& rows)
{
    try {
        writeWholeFile(fileName, resultsCsv(rows), StreamTargets::WriteInto);
    } catch (const TrivoloError& error) {
        throw TrivoloError(
            QCoreApplication::translate("ResultsCsv", "Unable to write to %1 (%2)").arg(fileName, error.message()));
    }
}
