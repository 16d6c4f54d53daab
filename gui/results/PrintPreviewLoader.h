#pragma once

#include "PrintModule.h"

#include <QString>
#include <QStringList>

// Opens the print module and shows its print preview. The results window's
// and the review window's Print come here (through ResultsReport::preview),
// so a run that prints nothing never loads Qt's print support. The module is
// looked for as the sound module is (see ProgramModule).
//
// Returns once the preview is closed: true, or false with whyNot telling in
// a sentence why it could not be shown. Never throws.
bool showPrintPreview(const PrintPreviewRequest& request, QString& whyNot);

// The places looked at, in order.
QStringList printModuleCandidates();

// Test seam: the one path to load the module from while set (empty: the
// usual places again).
void setPrintModulePathForTesting(const QString& path);
