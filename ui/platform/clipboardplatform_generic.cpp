#include "ui/platform/clipboardplatform.h"

#include <QCoreApplication>
#include <QString>

QString clipboardFailureReason()
{
    // The window system reports no reason to the program.
    return QCoreApplication::translate("Clipboard", "the window system did not take the text");
}

void settleClipboard()
{
    // The window system asks the program for the text whenever it is pasted.
}
