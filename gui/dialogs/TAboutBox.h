#pragma once

#include <QDialog>
#include <QStringList>

class AdminConfig;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class PathLabel;

// The About box: the product texts, a free-resources figure refreshed at
// each showing, and two buttons that copy the contact addresses to the
// clipboard. It closes as dialogs do: with OK (or Enter), Escape, and the
// title bar's close button or Alt+F4. Created hidden at start, filled once by the main window's first show, and
// hidden again, not destroyed, when closed.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Sets the box's caption, labels and button captions from the build's
    // values (the main window's show does this once).
    void Set_Texts();

    // The caption of the ProductName label.
    QString productName() const;

    // The administrator's configuration the box tells of (the main window's,
    // read at the start), which must outlive the box; none until given.
    void setAdminConfig(const AdminConfig& admin) { m_admin = &admin; }

    // Handlers.
    void FormActivate();
    void Email_ButtonClick();
    void WEB_ButtonClick();
    void OKButtonClick();

    // Controls, in creation order.
    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Author_and_Date;
    QLabel* Developed_using;
    QLabel* Copyright;
    QLabel* Comments;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* WEB_Page_Label;
    QPushButton* Email_Button;
    QPushButton* WEB_Button;
    QPushButton* OKButton;
    QLineEdit* Hidden_EditBox;
    // Where the settings file and the bank and log are, refreshed at each
    // showing (a file picked in the settings dialog moves the current
    // directory).
    PathLabel* Files_Label;
    // "N quizzes waiting for the server": shown, below the OK button, only
    // while the results server's outbox holds any; the box grows to make room.
    QLabel* Server_Waiting_Label;

    // The lines Files_Label shows.
    QStringList filePathLines() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void copyToClipboard(const QString& text);

    const AdminConfig* m_admin = nullptr;
};

// The About box while a ProgramWindows holds it (see there); else nullptr.
extern TAboutBox* AboutBox;
