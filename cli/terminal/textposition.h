#pragma once

#include <QByteArrayView>

// A place in a text as an editor shows it: line and column from 1.
struct TextPosition
{
    qsizetype line = 1;
    qsizetype column = 1;

    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

// Where the byte at offset stands in UTF-8 text. LF, CR LF and a lone CR each end a line;
// columns count characters (a tab is one), and a byte order mark at the start takes none.
TextPosition textPosition(QByteArrayView text, qsizetype offset);
