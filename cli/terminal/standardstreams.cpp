#include "cli/terminal/standardstreams.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The descriptors every C runtime gives the standard streams.
constexpr int StandardInput = 0;
constexpr int StandardOutput = 1;
constexpr int StandardError = 2;

void useBinaryMode(int descriptor)
{
#ifdef Q_OS_WIN
    _setmode(descriptor, _O_BINARY);
#else
    Q_UNUSED(descriptor);
#endif
}

bool writeAll(int descriptor, const QByteArray& bytes, QString& error)
{
    useBinaryMode(descriptor);
    QFile stream;
    if (!stream.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        stream.write(bytes) != bytes.size()) {
        error = stream.errorString();
        return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> readStandardInput(QString& error)
{
    useBinaryMode(StandardInput);
    QFile stream;
    if (!stream.open(StandardInput, QIODevice::ReadOnly)) {
        error = stream.errorString();
        return std::nullopt;
    }
    QByteArray bytes = stream.readAll();
    if (stream.error() != QFileDevice::NoError) {
        error = stream.errorString();
        return std::nullopt;
    }
    return bytes;
}

bool writeStandardOutput(const QByteArray& bytes, QString& error)
{
    return writeAll(StandardOutput, bytes, error);
}

void writeStandardError(const QByteArray& bytes)
{
    QString ignored; // with standard error gone there is no one left to tell
    writeAll(StandardError, bytes, ignored);
}
