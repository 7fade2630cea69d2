#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class SystemClipboard : public ClipboardWriter
{
public:
    void setText(const QString& text) override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            throw ClipboardError("Cannot open clipboard: no clipboard is available");
        clipboard->setText(text, QClipboard::Clipboard);
    }
};

ClipboardWriter* testWriter = nullptr;

} // namespace

void Clipboard::setText(const QString& text)
{
    static SystemClipboard system;
    (testWriter ? testWriter : static_cast<ClipboardWriter*>(&system))->setText(text);
}

void Clipboard::setWriterForTesting(ClipboardWriter* writer)
{
    testWriter = writer;
}
