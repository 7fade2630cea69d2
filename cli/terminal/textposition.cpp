#include "cli/terminal/textposition.h"

TextPosition textPosition(QByteArrayView text, qsizetype offset)
{
    TextPosition position;
    const qsizetype end = qBound(qsizetype(0), offset, text.size());
    qsizetype i = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++position.line;
            position.column = 1;
        } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // A UTF-8 continuation byte belongs to the character before it.
            ++position.column;
        }
    }
    return position;
}
