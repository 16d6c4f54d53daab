#include "mainwindow/QuestionPictureArea.h"

#include "dialogs/PictureWindow.h"
#include "mainwindow/TMainForm1.h"
#include "services/PictureLoader.h"
#include "widgets/PictureView.h"
#include "widgets/TMemo.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextDocument>

namespace {

// The gap between the text and the picture, at the design size; the shares
// of the question area's width a picture beside the text may take, largest
// first; the least share of its height the text keeps above a picture.
constexpr int kGap = 4;
constexpr double kWidestBeside = 0.6;
constexpr double kNarrowestBeside = 0.2;
constexpr double kLeastTextHeight = 0.3;

// How large a picture of size shows in a box of room.
qint64 shownArea(QSize picture, QSize room)
{
    if (picture.isEmpty() || room.isEmpty())
        return 0;
    const QSize fitted = picture.scaled(room, Qt::KeepAspectRatio);
    return qint64(fitted.width()) * fitted.height();
}

} // namespace

QuestionPictureArea::QuestionPictureArea(TMainForm1& window)
    : QObject(&window)
    , m_window(window)
    , m_view(new PictureView(window.clientArea()))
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
        m_window.Question_Memo->setGeometry(m_memoBounds);
        m_memoShrunk = false;
    }
}

void QuestionPictureArea::relayout()
{
    // The scaler gives the question area its own bounds again (before its
    // snapshot exists it leaves them as they are).
    if (m_memoShrunk && m_window.Question_Memo->geometry() != m_textBox)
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
        m_fullSize = new PictureWindow(&m_window);
    m_fullSize->showPicture(m_view->image(), m_picture->file, m_view->accessibleName());
    return true;
}

void QuestionPictureArea::sizeKnown(QSize size)
{
    m_pictureSize = size;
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
        //: %1 is the question's number, %2 the picture's file name, %3 why it cannot be shown (as "is missing")
        m_view->setProblem(tr("Question %1: the picture \"%2\" %3.").arg(m_number).arg(m_picture->file, problem));
    } else {
        m_pictureSize = image.size();
        m_view->setPicture(image, m_picture->alt.isEmpty() ? m_picture->file : m_picture->alt);
    }
    place();
    showIfReady();
}

int QuestionPictureArea::textHeight(int width) const
{
    const TMemo* memo = m_window.Question_Memo;
    QTextDocument document;
    document.setDefaultFont(memo->font());
    document.setDocumentMargin(memo->document()->documentMargin());
    // The question area's blank first line, then the text.
    document.setPlainText(QStringLiteral(" \n") + m_text);
    document.setTextWidth(std::max(1, width - 2 * memo->frameWidth()));
    return int(std::ceil(document.size().height())) + 2 * memo->frameWidth();
}

void QuestionPictureArea::place()
{
    TMemo* memo = m_window.Question_Memo;
    if (!m_memoShrunk)
        m_memoBounds = memo->geometry();
    const QRect area = m_memoBounds;
    // Beside the text (on the right) or under it, whichever shows the
    // picture larger, with room for the whole text either way as far as
    // the area allows.
    const int gap = std::max(1, kGap * area.width() / 521);
    const int leastTextHeight = int(area.height() * kLeastTextHeight);
    const int textUnder = std::clamp(textHeight(area.width()), leastTextHeight, area.height() - leastTextHeight);
    const QSize under(area.width(), area.height() - textUnder - gap);
    int besideWidth = int(area.width() * kNarrowestBeside);
    for (double share = kWidestBeside; share > kNarrowestBeside; share -= 0.05) {
        const int width = int(area.width() * share);
        if (textHeight(area.width() - width - gap) <= area.height()) {
            besideWidth = width;
            break;
        }
    }
    const QSize beside(besideWidth, area.height());
    const bool putBeside = shownArea(m_pictureSize, beside) >= shownArea(m_pictureSize, under);
    // The picture's box is only as large as the fitted picture, and the text
    // takes the rest.
    QRect pictureBox;
    QRect textBox;
    if (putBeside) {
        const int width = std::min(m_pictureSize.scaled(beside, Qt::KeepAspectRatio).width(), beside.width());
        pictureBox = QRect(area.right() - width + 1, area.top(), width, area.height());
        textBox = QRect(area.left(), area.top(), area.width() - width - gap, area.height());
    } else {
        const int height = std::min(m_pictureSize.scaled(under, Qt::KeepAspectRatio).height(), under.height());
        pictureBox = QRect(area.left(), area.bottom() - height + 1, area.width(), height);
        textBox = QRect(area.left(), area.top(), area.width(), area.height() - height - gap);
    }
    memo->setGeometry(textBox);
    m_textBox = textBox;
    m_memoShrunk = true;
    m_view->setGeometry(pictureBox);
    m_view->raise();
}

void QuestionPictureArea::showIfReady()
{
    if (m_picture && m_loaded && m_revealed && !m_pictureSize.isEmpty())
        m_view->show();
}
