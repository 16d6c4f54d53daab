/*
 * Asks for a save path in a QFileDialog, unless an answer was set beforehand, which serves one
 * fileName call and is then dropped.
 */
#include "widgets/ExportFileDialog.h"

#include <QFileDialog>

namespace {

// The answer a test gave for the next dialog.
std::optional<std::optional<QString>> g_nextFileName;

} // namespace

QString ExportFileDialog::fileName(
    QWidget* parent, const QString& title, const QString& suggested, const QString& filter)
{
    if (g_nextFileName) {
        // An empty inner value turns into the empty string that a cancelled dialog also returns.
        const QString name = g_nextFileName->value_or(QString());
        g_nextFileName.reset();
        return name;
    }
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

QString ExportFileDialog::filter(Kind kind)
{
    const QString files = kind == Kind::Csv ? tr("Comma-separated files (%1)").arg(QStringLiteral("*.csv"))
                                            : tr("PDF files (%1)").arg(QStringLiteral("*.pdf"));
    return files + QStringLiteral(";;") + tr("All files (%1)").arg(QStringLiteral("*"));
}

void ExportFileDialog::setNextFileName(std::optional<QString> fileName)
{
    // Passing nullopt still fills the outer optional, so it queues a cancelled answer rather than
    // none.
    g_nextFileName = std::move(fileName);
}
