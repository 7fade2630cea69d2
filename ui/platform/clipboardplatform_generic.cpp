#include "clipboardplatform.h"

#include <QString>

QString clipboardFailureReason()
{
    // The window system reports no reason to the program.
    return QStringLiteral("the window system did not take the text");
}

void settleClipboard()
{
    // The window system asks the program for the text whenever it is pasted.
}
