#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QWidget;

// The settings dialog's one open-file dialog, shared by its two file pickers.
// It lists all files, accepts the name of a file that does not exist yet and
// gives the chosen file's full path. Each run starts with the file chosen
// last, in that file's folder; the first starts with no name in the current
// directory. Confirming a choice makes the chosen file's folder the current
// directory, so relative names in the settings refer to it from then on.
class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QWidget* parent);

    // Runs the dialog modally; true when the user confirmed a file.
    bool Execute();
    // The full path of the file chosen last.
    const QString& fileName() const { return m_fileName; }

    // Where the next run starts: the folder and the name shown.
    QString initialDirectory() const;
    QString initialName() const;

    // Test seam: the next Execute() does not open a window but answers as if
    // the user had typed fileName and confirmed, or, with no value, had
    // cancelled. Each answer is used once.
    static void setNextAnswer(std::optional<QString> fileName);

private:
    bool confirm(const QString& chosen);

    QWidget* m_parent;
    QString m_fileName;
};
