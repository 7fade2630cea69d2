#include "cli/table/jsonpositions.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// JSON's whitespace, which unlike a line of code's takes line breaks too.
bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipSpace(QByteArrayView text, qsizetype at)
{
    while (at < text.size() && isJsonSpace(text[at]))
        ++at;
    return at;
}

// Just past the string whose opening quote is at at.
qsizetype stringEnd(QByteArrayView text, qsizetype at)
{
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return text.size();
}

// Just past the value that starts at at.
qsizetype valueEnd(QByteArrayView text, qsizetype at)
{
    if (at >= text.size())
        return text.size();
    const char first = text[at];
    if (first == '"')
        return stringEnd(text, at);
    if (first == '[' || first == '{') {
        int depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                at = stringEnd(text, at);
                continue;
            }
            if (c == '[' || c == '{')
                ++depth;
            else if ((c == ']' || c == '}') && --depth == 0)
                return at + 1;
            ++at;
        }
        return text.size();
    }
    // A number, true, false or null: up to what may follow a value.
    while (at < text.size() && !isJsonSpace(text[at]) && text[at] != ',' && text[at] != ']' &&
           text[at] != '}')
        ++at;
    return at;
}

// The next value's start after the one at at, past its comma; -1 when the container ends.
qsizetype nextValue(QByteArrayView text, qsizetype at)
{
    at = skipSpace(text, valueEnd(text, at));
    if (at >= text.size() || text[at] != ',')
        return -1;
    return skipSpace(text, at + 1);
}

// A key's escapes decoded by the same parser that read the document.
QString decodedString(QByteArrayView quoted)
{
    const QByteArray document = "[" + quoted.toByteArray() + "]";
    return QJsonDocument::fromJson(document).array().at(0).toString();
}

} // namespace

qsizetype jsonDocumentStart(QByteArrayView text)
{
    // QJsonDocument accepts a byte order mark before the document.
    return skipSpace(text, text.startsWith("\xEF\xBB\xBF") ? 3 : 0);
}

std::vector<qsizetype> jsonElements(QByteArrayView text, qsizetype arrayAt)
{
    std::vector<qsizetype> starts;
    qsizetype at = skipSpace(text, arrayAt + 1);
    if (at >= text.size() || text[at] == ']')
        return starts;
    for (; at >= 0; at = nextValue(text, at))
        starts.push_back(at);
    return starts;
}

qsizetype jsonStringUnit(QByteArrayView text, qsizetype stringAt, qsizetype unit)
{
    qsizetype at = stringAt + 1;
    while (at < text.size() && text[at] != '"') {
        const auto lead = static_cast<unsigned char>(text[at]);
        qsizetype bytes = 1;
        qsizetype units = 1;
        if (lead == '\\') {
            bytes = at + 1 < text.size() && text[at + 1] == 'u' ? 6 : 2;
        } else if (lead >= 0xF0) {
            bytes = 4; // beyond the Basic Multilingual Plane: a surrogate pair
            units = 2;
        } else if (lead >= 0xE0) {
            bytes = 3;
        } else if (lead >= 0xC0) {
            bytes = 2;
        }
        if (unit < units)
            return at;
        unit -= units;
        at += bytes;
    }
    return at;
}

std::vector<JsonMember> jsonMembers(QByteArrayView text, qsizetype objectAt)
{
    std::vector<JsonMember> members;
    qsizetype at = skipSpace(text, objectAt + 1);
    if (at >= text.size() || text[at] != '"')
        return members;
    while (at >= 0) {
        JsonMember member;
        member.keyAt = at;
        const qsizetype keyEnd = stringEnd(text, at);
        member.key = decodedString(text.sliced(at, keyEnd - at));
        const qsizetype colon = skipSpace(text, keyEnd);
        member.valueAt = skipSpace(text, colon + 1);
        at = nextValue(text, member.valueAt);
        members.push_back(std::move(member));
    }
    return members;
}
