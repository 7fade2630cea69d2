#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The standard streams as bytes. In text mode Windows' C runtime would turn each LF written
// into CR LF (a CR LF into CR CR LF) and end reading at a Ctrl+Z; these switch it off first.

// All of standard input; nothing and the system's reason in error when it cannot be read.
std::optional<QByteArray> readStandardInput(QString& error);

// Whether all of bytes reached standard output; the system's reason in error when not.
bool writeStandardOutput(const QByteArray& bytes, QString& error);

void writeStandardError(const QByteArray& bytes);
