#include "clipboard.h"

#include "platform/clipboardplatform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

std::string cannotOpen(const QString& reason)
{
    return QCoreApplication::translate("Clipboard", "Cannot open clipboard: %1")
        .arg(reason)
        .toStdString();
}

class SystemClipboard : public ClipboardWriter
{
public:
    void setText(const QString& text) override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            throw ClipboardError(
                cannotOpen(QCoreApplication::translate("Clipboard", "no clipboard is available")));
        clipboard->setText(text, QClipboard::Clipboard);
        // Qt only logs a warning when the system refuses the text (on Windows, while another
        // program holds the clipboard open), and the clipboard keeps its old text: the text
        // has landed only if the program now owns the clipboard or the clipboard holds it.
        if (!clipboard->ownsClipboard() && clipboard->text(QClipboard::Clipboard) != text)
            throw ClipboardError(cannotOpen(clipboardFailureReason()));
        settleClipboard();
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
