#include "quiz/RichText.h"

#include "util/TrivoloError.h"

#include <QGuiApplication>
#include <QTextDocument>

namespace {

// Qt's HTML reader asks the windowing system for the fixed-pitch font of
// <tt>, <code> and <pre>, which only a GUI application object can answer.
// The program's windows have one; the command-line tools and the fuzz runs
// start without any, and get one here on the offscreen platform, which needs
// no display.
void ensureGuiApplication()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (QCoreApplication::instance())
        throw TrivoloError(QStringLiteral("HTML text cannot be read without the program's windowing support"));
    static int argc = 3;
    static char name[] = "trivolo";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = { name, platformOption, platform, nullptr };
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    Q_UNUSED(application);
}

// A bank's text never makes the program read other files: images and style
// sheets it names are not loaded.
class BankTextDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Without a display, laying out a heading warns about font sizes that only a
// window would have, and the offscreen platform about its runtime folder;
// the text itself is right, so those warnings are dropped while a document
// is read.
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

namespace {

// The plain text of a document that fill gives its content.
template <typename Fill> QString plainTextOfDocument(Fill fill)
{
    QuietMessages quiet;
    ensureGuiApplication();
    BankTextDocument document;
    fill(document);
    return document.toPlainText();
}

} // namespace

QString plainTextOfHtml(const QString& html)
{
    return plainTextOfDocument([&](BankTextDocument& document) { document.setHtml(html); });
}

QString plainTextOfMarkdown(const QString& markdown)
{
    return plainTextOfDocument([&](BankTextDocument& document) { document.setMarkdown(markdown); });
}
