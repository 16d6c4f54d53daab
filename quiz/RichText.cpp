#include "quiz/RichText.h"

#include <QTextDocument>

namespace {

// Without a display, laying out a heading warns about font sizes that only a
// window would have; the text itself is right, so those warnings are dropped
// while a document is read.
class QuietMessages {
public:
    QuietMessages()
        : m_previous(qInstallMessageHandler(drop))
    {
    }
    ~QuietMessages() { qInstallMessageHandler(m_previous); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    static void drop(QtMsgType, const QMessageLogContext&, const QString&) { }
    QtMessageHandler m_previous;
};

} // namespace

QString plainTextOfHtml(const QString& html)
{
    QuietMessages quiet;
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString plainTextOfMarkdown(const QString& markdown)
{
    QuietMessages quiet;
    QTextDocument document;
    document.setMarkdown(markdown);
    return document.toPlainText();
}
