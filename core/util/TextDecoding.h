#pragma once

#include <QByteArray>
#include <QString>

// Text files the user writes by hand (question banks, the settings file) come
// from today's editors in UTF-8 and from older ones in the Windows-1252 code
// page; both are read with their accented letters intact.

// The text of bytes in Windows-1252. The five codes the page leaves undefined
// keep their Latin-1 (control) meaning, as Windows maps them.
QString fromWindows1252(const QByteArray& bytes);

// The text of bytes: UTF-8 when they are valid UTF-8, else Windows-1252. A
// leading byte-order mark stays in the text as U+FEFF; a caller that takes it
// for a mark drops it.
QString decodeUtf8OrWindows1252(const QByteArray& bytes);
