#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// Where the values of a JSON text start, as byte offsets, so that a message about a value can
// point at it. QJsonDocument does the parsing and keeps no positions; these scans only step
// over white space, strings and nesting, so the text must be one QJsonDocument has accepted.

struct JsonMember
{
    QString key;         // as QJsonObject knows it, escapes decoded
    qsizetype keyAt = 0; // the key's opening quote
    qsizetype valueAt = 0;
};

// The first byte of the document's top-level value.
qsizetype jsonDocumentStart(QByteArrayView text);

// The first bytes of the elements of the array that starts at arrayAt, in order.
std::vector<qsizetype> jsonElements(QByteArrayView text, qsizetype arrayAt);

// Where the string that starts at stringAt (its opening quote) spells the character that is
// its decoded text's UTF-16 unit number unit: the escape's backslash, or the character itself.
qsizetype jsonStringUnit(QByteArrayView text, qsizetype stringAt, qsizetype unit);

// The members of the object that starts at objectAt, in the text's order, a repeated key
// each time it appears (QJsonObject keeps only the last).
std::vector<JsonMember> jsonMembers(QByteArrayView text, qsizetype objectAt);
