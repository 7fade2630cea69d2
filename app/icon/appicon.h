#pragma once

#include <QIcon>

// The window's icon, from the images built into the program: the sizes that a window's
// caption, task bar and window switcher show. The large image belongs to the desktop entry
// (and, on Windows, to the executable's own icon), not to the window.
QIcon applicationIcon();
