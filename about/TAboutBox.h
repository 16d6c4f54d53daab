#pragma once

#include <QDialog>

// The About box: the product texts, a live free-resources figure and two
// buttons that copy the contact addresses to the clipboard.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Sets the box's caption, labels and button captions (the main window's
    // show does this once).
    void Set_Texts();

    // The caption of the ProductName label.
    QString productName() const;
};

extern TAboutBox* AboutBox;
