#include "ui/services/clipboard.h"

#include "ui/platform/clipboardplatform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

class QtClipboard : public SystemClipboard
{
public:
    bool putText(const QString& text) override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            return false;
        clipboard->setText(text, QClipboard::Clipboard);
        // Qt only logs a warning when the system refuses the text (on Windows, while another
        // program holds the clipboard open), and the clipboard keeps its old text: the text
        // has landed only if the program now owns the clipboard or the clipboard holds it.
        if (!clipboard->ownsClipboard() && clipboard->text(QClipboard::Clipboard) != text)
            return false;
        settleClipboard();
        return true;
    }

    const QMimeData* mimeData() const override
    {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    }
};

SystemClipboard* testClipboard = nullptr;

SystemClipboard& systemClipboard()
{
    static QtClipboard qt;
    return testClipboard ? *testClipboard : qt;
}

} // namespace

void Clipboard::setText(const QString& text)
{
    if (!systemClipboard().putText(text))
        throw ClipboardError(QCoreApplication::translate("Clipboard", "Cannot open clipboard: %1")
                                 .arg(clipboardFailureReason())
                                 .toStdString());
}

const QMimeData* Clipboard::mimeData()
{
    return systemClipboard().mimeData();
}

void Clipboard::setSystemForTesting(SystemClipboard* clipboard)
{
    testClipboard = clipboard;
}
