#pragma once

#include "quiz/QuizReview.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

// The window of File > Review Last Quiz: the review of the quiz just ended as
// a table, one row per question asked, and the score at its foot. It can be
// resized, walked with the arrow keys, and copied as text (Ctrl+C copies the
// rows selected, "Copy All" every row). Opened window-modal by the main
// window, so the names cannot change under it.
class ReviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReviewWindow(QWidget* parent = nullptr);

    void setReview(const QuizReview& review);
    // Whose review it is, for its printed title.
    void setCandidate(const QString& surname, const QString& firstName);
    // The review in a print preview, or saved as a PDF file (A4 or Letter by
    // the locale's paper).
    void printReview();
    void savePdf();
    QString reportHtml() const;
    // Test seam: the next PDF goes to fileName without a file picker, or,
    // with no value, is cancelled.
    static void setNextPdfFileName(std::optional<QString> fileName);
    // Empties the table and the foot (the review has been forgotten).
    void clearReview();

    // The text Ctrl+C copies: the selected rows, or all when none is selected.
    QString selectedText() const;

    QTableWidget* table() const { return m_table; }
    QLabel* foot() const { return m_foot; }
    QPushButton* copyAllButton() const { return m_copyAll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QuizReview m_review;
    QTableWidget* m_table;
    QLabel* m_foot;
    QPushButton* m_copyAll;
    QString m_surname;
    QString m_firstName;
};
