#pragma once

#include <QString>
#include <optional>

class QWidget;

// The file an export or a saved PDF is to be written to, asked in the
// desktop's save dialog. A test names it beforehand (setNextFileName), so a
// window test never waits on a dialog: a name, or no value inside for a
// cancelled dialog.
class ExportFileDialog {
public:
    // The name chosen, empty when the dialog was cancelled.
    static QString fileName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter);

    static void setNextFileName(std::optional<QString> fileName);
};
