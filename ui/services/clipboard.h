#pragma once

#include <QString>

#include <stdexcept>

class QMimeData;

// Raised when the clipboard cannot take the text; the message is the text the user sees.
class ClipboardError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The system's clipboard as Copy and Paste reach it: Qt's clipboard, unless a test has put one
// of its own in its place (for instance one that refuses text, as a clipboard held open by
// another program does). What Copy makes of a refusal is the same either way.
class SystemClipboard
{
public:
    virtual ~SystemClipboard() = default;
    // Offers text as the clipboard's only contents, as Unicode text. Returns false when the
    // system did not take it; the clipboard then keeps what it held.
    virtual bool putText(const QString& text) = 0;
    // What the clipboard holds, valid until it next changes; nullptr when there is no clipboard.
    virtual const QMimeData* mimeData() const = 0;
};

namespace Clipboard {
// Replaces the clipboard's contents with text; throws ClipboardError, with the system's
// reason, when the clipboard does not take it.
void setText(const QString& text);
// What the clipboard holds, for Paste; nullptr when there is no clipboard.
const QMimeData* mimeData();
// Not owned; nullptr puts the system's clipboard back.
void setSystemForTesting(SystemClipboard* clipboard);
} // namespace Clipboard
