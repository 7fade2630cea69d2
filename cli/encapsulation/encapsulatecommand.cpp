#include "cli/encapsulation/encapsulatecommand.h"

#include "cli/terminal/printable.h"
#include "cli/terminal/standardstreams.h"
#include "files/inplacefile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int Failed = 2;

// "FILE:LINE: message" a line, "noted: " before each message where notes are given.
QByteArray placedLines(const QString& inputName, const std::vector<EncapsulationRefusal>& entries,
                       QByteArrayView before = {})
{
    const QByteArray name = inputName.toUtf8();
    QByteArray lines;
    for (const EncapsulationRefusal& r : entries) {
        lines += name + ':';
        if (r.line > 0)
            lines += QByteArray::number(r.line) + ':';
        lines += ' ' + before.toByteArray() +
                 printable(QByteArrayView(r.message.data(), qsizetype(r.message.size()))) + '\n';
    }
    return lines;
}

} // namespace

int runEncapsulate(const EncapsulateOptions& options, const QString& inputName,
                   const QByteArray& bytes, const std::optional<QString>& file)
{
    EncapsulationRequest request = options.request;
    // A class read from a file is named by it, as the language's editor names its classes.
    if (request.className.empty() && file)
        request.className = QFileInfo(*file).completeBaseName().toStdString();
    const Encapsulation result =
        encapsulate(std::string_view(bytes.constData(), bytes.size()), options.style, request);
    if (!result.written()) {
        writeStandardError(placedLines(inputName, result.refusals));
        return Failed;
    }
    if (!result.leftAsTheyAre.empty())
        writeStandardError(placedLines(inputName, result.leftAsTheyAre, "noted: "));
    const QByteArray text = QByteArray::fromStdString(result.text);
    QString error;
    if (options.inPlace) {
        if (rewriteInPlace(*file, bytes, text, error))
            return 0;
        writeStandardError((QCoreApplication::applicationName() +
                            QStringLiteral(": cannot rewrite the file: ") + error + '\n')
                               .toUtf8());
        return Failed;
    }
    if (writeStandardOutput(text, error))
        return 0;
    writeStandardError((QCoreApplication::applicationName() +
                        QStringLiteral(": cannot write the output: ") + error + '\n')
                           .toUtf8());
    return Failed;
}
