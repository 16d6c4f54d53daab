#pragma once

// Keeps the main window's contents in proportion to its client area: a
// snapshot of the design layout taken once at the first show, and a rescale
// of every control from it at every change of the client size.
void Take_Layout_Snapshot();
void Rescale_Layout();
