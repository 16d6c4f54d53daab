#pragma once

#include "lines/QuestionPicture.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>

class PictureLoader;
class PictureView;
class PictureWindow;
class QWidget;
class TMemo;
struct MainWindowControls;

// The picture of the question on show, in the question area: loaded off the
// window's thread while the text is revealed, given the side of the question
// area (beside the text or under it) where it shows largest, and shown once
// the text has been revealed. The question area keeps its place and size
// while no picture is on show, so a question without one looks as it always
// did. A click on the picture, or P, shows it full size in a window of its
// own.
class QuestionPictureArea : public QObject {
    Q_OBJECT
public:
    // window is the main window, the full-size window's parent.
    QuestionPictureArea(QWidget* window, const MainWindowControls& controls);
    ~QuestionPictureArea() override;

    // A question is being set up: the picture of the last one goes, and this
    // one's (if any) starts loading. number counts from 1; text is the text
    // to be revealed, which the picture leaves room for.
    void prepare(
        const std::optional<QuestionPicture>& picture, const QString& bankFolder, int number, const QString& text);
    // The question's text has been revealed: its picture shows as soon as it
    // is loaded.
    void textRevealed();
    // No question on show: no picture, and the question area in its own place.
    void clear();
    // The question area has been rescaled: the picture keeps its share of it.
    void relayout();

    // The picture full size, when one is on show; false when none is.
    bool showFullSize();

    PictureView* view() const { return m_view; }
    PictureWindow* fullSizeWindow() const { return m_fullSize; }
    PictureLoader* loader() const { return m_loader; }
    // A picture (or the text of why it cannot be shown) is on show.
    bool pictureOnShow() const;

private:
    void sizeKnown(QSize size);
    void loaded(const QImage& image, const QString& problem);
    void place();
    void showIfReady();

    QWidget* m_window;
    TMemo* m_memo;
    PictureView* m_view;
    PictureLoader* m_loader;
    PictureWindow* m_fullSize = nullptr;
    std::optional<QuestionPicture> m_picture;
    int m_number = 0;
    QString m_text;
    // The question area's own bounds, as the layout scaler last set them.
    QRect m_memoBounds;
    bool m_memoShrunk = false;
    // The bounds the question area was given beside the picture.
    QRect m_textBox;
    QSize m_pictureSize;
    bool m_loaded = false;
    bool m_revealed = false;
};
