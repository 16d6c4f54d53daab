#pragma once

#include <QString>

// The few services that differ between operating systems, one small function
// each, so another system's build replaces only this file's source.

// The full path of the running executable.
QString platformProgramPath();

// The share of physical memory still available, 0..100 (the About box's
// free-resources figure).
int platformFreeMemoryPercent();
