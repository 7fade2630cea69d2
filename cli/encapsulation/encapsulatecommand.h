#pragma once

#include "model/encapsulation/encapsulation.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What --encapsulate is asked for on the command line.
struct EncapsulateOptions
{
    EncapsulationRequest request;
    std::optional<CodeStyleId> style; // --style; without it, the style the class reads in
    bool inPlace = false;             // the file itself rewritten, kept in FILE~
};

// --encapsulate on a class read from the input: the whole class written to standard output, or
// over the file itself; nothing written and every refusal on standard error ("file:line: field
// Count: ..."), with what could garble a terminal escaped. The exit status: 0, or 2 when
// nothing was written.
int runEncapsulate(const EncapsulateOptions& options, const QString& inputName,
                   const QByteArray& bytes, const std::optional<QString>& file);
