#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class QWidget;

// The file an export or a saved PDF is to be written to, asked in the
// desktop's save dialog. A test names it beforehand (setNextFileName), so a
// window test never waits on a dialog: a name, or no value inside for a
// cancelled dialog.
class ExportFileDialog {
    Q_DECLARE_TR_FUNCTIONS(ExportFileDialog)

public:
    enum class Kind { Csv, Pdf };

    // The dialog's filter for the kind of file, then all files.
    static QString filter(Kind kind);

    // The name chosen, empty when the dialog was cancelled.
    static QString fileName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter);

    static void setNextFileName(std::optional<QString> fileName);
};
