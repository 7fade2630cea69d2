#pragma once

class QFont;

// The window's font: Tahoma at 11 pixels. Where the system has no Tahoma, the one that
// Debian's fonts-wine ships outside fontconfig's search path is loaded for the program.
QFont windowFont();
