/*
 * Loads a question's picture while its text is still being revealed, and shows it once both are
 * finished, whichever comes last. prepare() starts the load, the loader's two signals lead to
 * place(), which divides the question area between text and picture, and showIfReady() makes the
 * final check. While the memo is shrunk, m_memoBounds holds its full bounds, from which each new
 * division is worked out and which clear() puts back.
 */
#include "mainwindow/QuestionPictureArea.h"

#include "mainwindow/MainWindowControls.h"
#include "mainwindow/PictureWindow.h"
#include "quiz/PicturePlacement.h"
#include "services/PictureLoader.h"
#include "widgets/PictureView.h"
#include "widgets/TMemo.h"

#include <QImage>

QuestionPictureArea::QuestionPictureArea(QWidget* window, const MainWindowControls& controls)
    : QObject(window)
    , m_window(window)
    , m_memo(controls.Question_Memo)
    , m_view(new PictureView(controls.clientArea))
    , m_loader(new PictureLoader(this))
{
    m_view->hide();
    connect(m_loader, &PictureLoader::sizeKnown, this, &QuestionPictureArea::sizeKnown);
    connect(m_loader, &PictureLoader::loaded, this, &QuestionPictureArea::loaded);
    connect(m_view, &PictureView::clicked, this, [this] { showFullSize(); });
}

QuestionPictureArea::~QuestionPictureArea() = default;

void QuestionPictureArea::prepare(
    const std::optional<QuestionPicture>& picture, const QString& bankFolder, int number, const QString& text)
{
    // This must come first: it cancels the last question's load and gives the memo its full bounds
    // back, which place() then measures.
    clear();
    m_picture = picture;
    m_number = number;
    m_text = text;
    if (!m_picture)
        return;
    m_loader->load(bankFolder, m_picture->file);
}

void QuestionPictureArea::textRevealed()
{
    m_revealed = true;
    showIfReady();
}

void QuestionPictureArea::clear()
{
    m_loader->cancel();
    m_picture.reset();
    m_loaded = false;
    m_revealed = false;
    m_pictureSize = QSize();
    m_view->hide();
    m_view->clearPicture();
    if (m_fullSize)
        m_fullSize->hide();
    if (m_memoShrunk) {
        m_memo->setGeometry(m_memoBounds);
        m_memoShrunk = false;
    }
}

void QuestionPictureArea::relayout()
{
    // The scaler gives the question area its own bounds again (before its
    // snapshot exists it leaves them as they are).
    if (m_memoShrunk && m_memo->geometry() != m_textBox)
        m_memoShrunk = false;
    if (m_picture && !m_pictureSize.isEmpty())
        place();
}

bool QuestionPictureArea::pictureOnShow() const
{
    return m_view->isVisible();
}

bool QuestionPictureArea::showFullSize()
{
    if (!m_view->isVisible() || m_view->image().isNull() || !m_picture)
        return false;
    if (!m_fullSize)
        m_fullSize = new PictureWindow(m_window);
    m_fullSize->showPicture(m_view->image(), m_picture->file, m_view->accessibleName());
    return true;
}

void QuestionPictureArea::sizeKnown(QSize size)
{
    m_pictureSize = size;
    // Room is made before the image itself arrives; the view stays hidden until showIfReady().
    place();
}

void QuestionPictureArea::loaded(const QImage& image, const QString& problem)
{
    m_loaded = true;
    if (!m_picture)
        return;
    if (!problem.isEmpty()) {
        // Said where the picture would be; the quiz goes on without it.
        m_pictureSize = QSize(4, 1);
        // The 4 by 1 size gives the message a wide shape and, not being empty, passes the same
        // checks in relayout() and showIfReady() as a real picture's size.
        m_view->setProblem(pictureProblemText(m_number, m_picture->file, problem));
    } else {
        m_pictureSize = image.size();
        m_view->setPicture(image, m_picture->alt.isEmpty() ? m_picture->file : m_picture->alt);
    }
    place();
    showIfReady();
}

void QuestionPictureArea::place()
{
    TMemo* memo = m_memo;
    // One picture is usually placed twice, from sizeKnown() and again from loaded(). Reading the
    // geometry the second time would divide the already reduced box again.
    if (!m_memoShrunk)
        m_memoBounds = memo->geometry();
    const QStringList lines { QStringLiteral(" "), m_text };
    // The question area's blank first line, then the text.
    const PicturePlacement placement = placePicture(
        m_memoBounds, m_pictureSize, [memo, &lines](int width) { return memo->heightForLines(lines, width); });
    memo->setGeometry(placement.textBox);
    // Kept so that relayout() can tell whether the memo has been given other bounds since.
    m_textBox = placement.textBox;
    m_memoShrunk = true;
    m_view->setGeometry(placement.pictureBox);
    m_view->raise();
}

void QuestionPictureArea::showIfReady()
{
    if (m_picture && m_loaded && m_revealed && !m_pictureSize.isEmpty())
        m_view->show();
}
