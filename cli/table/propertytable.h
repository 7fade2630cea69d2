#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <QByteArray>
#include <QByteArrayView>

#include <stdexcept>
#include <string>
#include <vector>

class QString;

// The property table as JSON: an array with one object per record, keys name, type, default,
// read, write, help (an array of lines), prefix, test, notify and valuetype. Only name and type
// must be given; the others start as the window's inputs do. Texts are UTF-8 and kept exactly.

// A table's records and the types that its records mark as values: an enum or a user type that
// the class they were read from declares is written without Set, and the table keeps that.
struct PropertyTable
{
    std::vector<TProperty> properties;
    std::vector<std::string> valueTypes; // each once, in the spelling first met

    friend bool operator==(const PropertyTable&, const PropertyTable&) = default;
};

// Why a table cannot be read, and where in its text (line and column from 1).
class TableError : public std::runtime_error
{
public:
    TableError(qsizetype line, qsizetype column, const QString& message);
    qsizetype line() const noexcept { return m_line; }
    qsizetype column() const noexcept { return m_column; }

private:
    qsizetype m_line;
    qsizetype m_column;
};

// The records of a table, in its order. Throws TableError for text that is no JSON, for a
// value of the wrong kind, a missing name or type, and for a key that is unknown or given
// twice in one object: a misspelt key would otherwise be dropped without a word.
// A name or prefix that the style's language refuses is refused too, where it stands.
PropertyTable readPropertyTable(QByteArrayView json, const CodeStyle& style = defaultCodeStyle());

// The table of records with every key, in the order above, indented four spaces a level,
// lines ending in LF; non-ASCII characters stay UTF-8. A record's valuetype is true where its
// type is one of the value types (in any case).
QByteArray writePropertyTable(const PropertyTable& table);
