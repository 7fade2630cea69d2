#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <stdexcept>
#include <vector>

class QMimeData;

// Raised when what is pasted or dropped cannot be taken; the message is the text the user sees.
class PasteRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The most that one paste or drop reads: bytes of files, characters of text. The code of
// 5,000 properties is about 2 MB.
constexpr qint64 MaxPasteSize = 16 * 1024 * 1024;

// What the clipboard or a drop offers, taken out of its data: a drop's data lives only as long
// as the drop, and the drop is read after it has ended.
struct PasteOffer
{
    QList<QUrl> urls;
    QString text; // Qt gives the URLs as text when the data has no text of its own
};

PasteOffer pasteOffer(const QMimeData& data);

// Whether the data holds text or names a local file; a look at its formats, nothing is read.
bool offersPaste(const QMimeData* data);

// One text to read properties from, with where it came from: a file's name, or empty for text
// that came as text.
struct PastedText
{
    QString source;
    QString text;
    bool windows1252 = false; // a file that is not UTF-8, read as Windows-1252
};

// The texts of an offer: when it names local files and nothing else, each file's contents in
// the order given, read as UTF-8, or as Windows-1252 (in which the editors of western Europe
// save a class) where it is not UTF-8; otherwise its text. A file that cannot be read, holds a
// zero byte (it is no text) or takes the whole past MaxPasteSize refuses the paste as a whole
// (PasteRefused), as does a text longer than that.
std::vector<PastedText> pastedTexts(const PasteOffer& offer);
