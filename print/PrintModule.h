#pragma once

#include <QPageSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// The print module (libtrivolo_print.so) holds the print preview and with it
// Qt's print support, so that a run that prints nothing never loads them.
// The results and review windows open the module at the first Print and call
// its one entry point, by this name. The number in the name changes whenever
// the entry point or the request changes shape, so a module left over from
// another build is refused at load instead of being called the wrong way.
inline constexpr char kShowPrintPreviewSymbol[] = "trivolo_show_print_preview_v1";

// What the preview shows: pages laid out by paintPages on the printer's
// device, starting on pageSize with no margins of the printer's own (the
// report keeps its own).
struct PrintPreviewRequest {
    QWidget* parent = nullptr;
    QPageSize pageSize;
    // The printed document's name, as the printers' queues show it.
    QString documentName;
    QString windowTitle;
    std::function<void(QPagedPaintDevice& device)> paintPages;
};

// Shows the preview, modal, until it is closed; its Print button offers the
// printers. False when the preview could not be made.
using ShowPrintPreviewFunction = bool (*)(const PrintPreviewRequest& request);
