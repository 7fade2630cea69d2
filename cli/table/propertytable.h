#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <QByteArray>
#include <QByteArrayView>

#include <stdexcept>
#include <vector>

class QString;

// The property table as JSON: an array with one object per record, keys name, type, default,
// read, write, help (an array of lines), prefix, test and notify. Only name and type must be
// given; the others start as the window's inputs do. Texts are UTF-8 and kept exactly.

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
std::vector<TProperty> readPropertyTable(QByteArrayView json,
                                         const CodeStyle& style = defaultCodeStyle());

// The table of records with every key, in the order above, indented four spaces a level,
// lines ending in LF; non-ASCII characters stay UTF-8.
QByteArray writePropertyTable(const std::vector<TProperty>& properties);
