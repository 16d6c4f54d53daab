#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QScrollArea;

// A question's picture at its full size in a window of its own, scrolled
// when it is larger than the screen allows; Escape closes it. Titled with
// the picture's file name; its alternative text is the picture's accessible
// name.
class PictureWindow : public QDialog {
    Q_OBJECT
public:
    explicit PictureWindow(QWidget* parent = nullptr);

    void showPicture(const QImage& image, const QString& file, const QString& alternativeText);

    QLabel* pictureLabel() const { return m_label; }

private:
    QScrollArea* m_scroll;
    QLabel* m_label;
};
