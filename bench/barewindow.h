#pragma once

class QWidget;

// Fills window as a plain Qt window with Propwright's controls in their places and with their
// contents, a container for the client area and three buttons standing in for the drawn
// caption bar's: what the benchmarks compare the window with.
void buildBareWindow(QWidget& window);
