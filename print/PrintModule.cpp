#include "PrintModule.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <type_traits>

extern "C" Q_DECL_EXPORT bool trivolo_show_print_preview_v1(const PrintPreviewRequest& request)
{
    // Nothing may escape into the program through a C entry point.
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(request.documentName);
        printer.setPageLayout(
            QPageLayout(request.pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPrintPreviewDialog dialog(&printer, request.parent);
        dialog.setObjectName(QStringLiteral("Print_Preview_Dialog"));
        dialog.setWindowTitle(request.windowTitle);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&request](QPrinter* target) {
            if (request.paintPages)
                request.paintPages(*target);
        });
        dialog.exec();
        return true;
    } catch (...) {
        return false;
    }
}

// The loader calls the entry point through this type: a change on one side
// only fails the build here rather than every Print at run time.
static_assert(std::is_same_v<decltype(&trivolo_show_print_preview_v1), ShowPrintPreviewFunction>);
