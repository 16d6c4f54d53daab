#include "results/PrintPreviewLoader.h"
#include "results/ResultsReport.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPagedPaintDevice>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// The print preview comes from the print module, opened at the first Print.
// This binary links no print support itself, so what its memory map shows is
// what the program loaded. Each test runs in a process of its own under
// CTest.
namespace {

bool printSupportLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    const QByteArray text = maps.readAll();
    return text.contains("libtrivolo_print") || text.contains("libQt6PrintSupport");
}

// Closes the preview once it shows, noting its title; a preview that never
// shows is given up after a while, so that no test waits on it for ever.
class PreviewCloser {
public:
    PreviewCloser()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            ++m_polls;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                if (dialog->objectName() == QLatin1String("Print_Preview_Dialog"))
                    titles.push_back(dialog->windowTitle());
                dialog->reject();
            }
            if (m_polls > 400) // 20 s
                m_poll.stop();
        });
        m_poll.start(50);
    }
    std::vector<QString> titles;

private:
    QTimer m_poll;
    int m_polls = 0;
};

class PrintModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMessageBoxInterceptor([this](ShownMessageBox& box) { boxes.push_back(box); });
    }
    void TearDown() override
    {
        setMessageBoxInterceptor({});
        setPrintModulePathForTesting(QStringLiteral(TRIVOLO_PRINT_MODULE));
    }
    std::vector<ShownMessageBox> boxes;
};

TEST_F(PrintModuleTest, TheFirstPreviewLoadsThePrintSupportAndShowsTheReport)
{
    EXPECT_FALSE(printSupportLoaded()) << "print support loaded before the first Print";
    PreviewCloser closer;
    ResultsReport(QStringLiteral("<p>Smith, Anna: 3 of 4</p>")).preview(nullptr, QPageSize(QPageSize::A4), "Results");
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    ASSERT_EQ(closer.titles.size(), 1u);
    EXPECT_EQ(closer.titles[0], "Print Preview: Results");
    EXPECT_TRUE(printSupportLoaded());
}

// The pages are laid out by the program's own painting, on the page asked
// for; a second preview goes to the module already opened.
TEST_F(PrintModuleTest, ThePreviewPaintsThePagesOnThePageSizeAskedFor)
{
    for (const auto size : { QPageSize::Letter, QPageSize::A4 }) {
        PreviewCloser closer;
        std::vector<QPageSize::PageSizeId> painted;
        PrintPreviewRequest request;
        request.pageSize = QPageSize(size);
        request.windowTitle = QStringLiteral("Print Preview: Review");
        request.paintPages
            = [&painted](QPagedPaintDevice& device) { painted.push_back(device.pageLayout().pageSize().id()); };
        QString whyNot;
        EXPECT_TRUE(showPrintPreview(request, whyNot)) << whyNot.toStdString();
        ASSERT_FALSE(painted.empty());
        EXPECT_EQ(painted.front(), size);
        EXPECT_EQ(closer.titles, std::vector<QString> { "Print Preview: Review" });
    }
}

struct BrokenModule {
    const char* name;
    // The module's file: absent, not a library, or a library without the
    // print module's entry point.
    QByteArray contents;
    bool useSoundModule;
    const char* expectedStart;
    const char* expectedPart;
};

void PrintTo(const BrokenModule& broken, std::ostream* os)
{
    *os << broken.name;
}

class PrintModuleFailureTest : public PrintModuleTest, public ::testing::WithParamInterface<BrokenModule> { };

TEST_P(PrintModuleFailureTest, AModuleThatCannotBeOpenedIsToldInAnErrorBoxNamingTheFile)
{
    const BrokenModule& broken = GetParam();
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("libtrivolo_print.so"));
    if (broken.useSoundModule) {
        path = QStringLiteral(TRIVOLO_SOUND_MODULE);
    } else if (!broken.contents.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken.contents);
    }
    setPrintModulePathForTesting(path);
    PreviewCloser closer;
    ResultsReport(QStringLiteral("<p>Report</p>")).preview(nullptr, QPageSize(QPageSize::A4), "Results");
    EXPECT_TRUE(closer.titles.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ShownMessageBox::Error);
    const std::string text = boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.startsWith(QLatin1String(broken.expectedStart))) << text;
    EXPECT_TRUE(boxes[0].text.contains(path)) << text;
    EXPECT_TRUE(boxes[0].text.contains(QLatin1String(broken.expectedPart))) << text;
    EXPECT_TRUE(boxes[0].text.endsWith("install the program again to print.")) << text;

    // Put in place, the module is found at the next Print.
    setPrintModulePathForTesting(QStringLiteral(TRIVOLO_PRINT_MODULE));
    ResultsReport(QStringLiteral("<p>Report</p>")).preview(nullptr, QPageSize(QPageSize::A4), "Results");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(closer.titles.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modules, PrintModuleFailureTest,
    ::testing::Values(BrokenModule { "Missing", QByteArray(), false, "The print module libtrivolo_print.so is missing",
                          "looked for" },
        BrokenModule { "NotALibrary", QByteArray("not a library"), false, "The print module could not be opened",
            "Cannot load library" },
        BrokenModule { "AnotherModule", QByteArray(), true, "The print module could not be opened",
            "is from another version of the program" }),
    [](const ::testing::TestParamInfo<BrokenModule>& info) { return std::string(info.param.name); });

} // namespace
