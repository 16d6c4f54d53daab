#pragma once

#include <QtGlobal>

class QFont;
struct MainWindowControls;

// Keeps the main window's contents in proportion to its client area: a
// snapshot of the design layout taken once at the first show, and a rescale
// of every control from it at every change of the client size. FormShow calls
// the first, FormResize the second.

// Records the client size and every component's bounds and font size in
// Scaling_ListBox. Turns "System" fonts into "Arial" bold first. Does nothing
// once the snapshot exists.
void Take_Layout_Snapshot(const MainWindowControls& controls);

// Places and sizes every component in proportion to the current client size,
// from the snapshot. Does nothing before the snapshot exists.
void Rescale_Layout(const MainWindowControls& controls);

// The size in points that the scaler reads from and gives to a font, at the
// 96 pixels per inch the window is laid out for.
qint64 layoutFontPoints(const QFont& font);
