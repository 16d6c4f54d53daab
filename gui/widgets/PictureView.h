#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A picture drawn as large as fits the widget, in proportion and centred, at
// the screen's pixel density; or, in its place, a text saying why it cannot
// be shown. A click emits clicked. Its accessible name is the picture's
// alternative text.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    void setPicture(const QImage& image, const QString& alternativeText);
    // No picture: the text instead, word-wrapped.
    void setProblem(const QString& text);
    void clearPicture();

    const QImage& image() const { return m_image; }
    QString problem() const { return m_problem; }
    // Where the picture is drawn, in the widget's coordinates.
    QRect pictureRect() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_image;
    QString m_problem;
    // The picture scaled for the current size, made once per size.
    QImage m_scaled;
};
