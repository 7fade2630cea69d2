#include "tests/support/clipboardtext.h"

#include <QClipboard>
#include <QGuiApplication>

QString systemClipboardText()
{
    return QGuiApplication::clipboard()->text();
}
