#pragma once

#include <QString>

#include <stdexcept>

// Raised when the clipboard cannot take the text; the message is the text the user sees.
class ClipboardError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Where Copy puts its text: the system clipboard, unless a test has put a writer of its own
// in its place (for instance one that fails as a clipboard held by another program does).
class ClipboardWriter
{
public:
    virtual ~ClipboardWriter() = default;
    // Replaces the clipboard's contents with text as Unicode text; throws ClipboardError.
    virtual void setText(const QString& text) = 0;
};

namespace Clipboard {
void setText(const QString& text);
// Not owned; nullptr puts the system clipboard back.
void setWriterForTesting(ClipboardWriter* writer);
} // namespace Clipboard
