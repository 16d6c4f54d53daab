#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The settings dialog's one open-file dialog, shared by its two file pickers.
// It lists all files, accepts the name of a file that does not exist yet and
// gives the chosen file's full path. Each run starts with the file chosen
// last, in that file's folder; the first starts with no name in the current
// directory. Confirming a choice makes the chosen file's folder the current
// directory, so relative names in the settings refer to it from then on. A
// choice the caller refuses changes none of this.
class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QWidget* parent);

    // Runs the dialog modally; true when the user confirmed a file. A caller
    // that cannot take every path passes acceptable, which sees the chosen
    // full path before anything changes; when it says no, the dialog keeps
    // its start folder and name, the current directory stays, and Execute
    // gives false as for a cancel.
    bool Execute(const std::function<bool(const QString& chosen)>& acceptable = {});
    // The same, the dialog listing the files of nameFilters (Qt's "Name
    // (*.a *.b)" form; the first is chosen) and starting at startFile, in its
    // folder, instead of the file chosen last: the question bank's picker (a
    // startFile ending in "/" is a folder to start in with no name given).
    bool Execute(const std::function<bool(const QString& chosen)>& acceptable, const QStringList& nameFilters,
        const QString& startFile);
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
    bool run(const std::function<bool(const QString&)>& acceptable, const QStringList& nameFilters,
        const QString& startFile);
    bool confirm(const QString& chosen, const std::function<bool(const QString&)>& acceptable);

    QWidget* m_parent;
    QString m_fileName;
};
