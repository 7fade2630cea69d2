#include "ui/encapsulation/classfile.h"

#include "files/inplacefile.h"
#include "ui/paste/pastedtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// The texts' context for the translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ClassFile)
};

QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

std::optional<std::string> readClassFile(const QString& path, QString& error)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = Texts::tr("%1 cannot be opened: %2").arg(shown, file.errorString());
        return std::nullopt;
    }
    if (file.size() > MaxPasteSize) {
        error = Texts::tr("%1 is larger than %2 MB: it is no class module.")
                    .arg(shown)
                    .arg(MaxPasteSize / (1024 * 1024));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = Texts::tr("%1 cannot be read: %2").arg(shown, file.errorString());
        return std::nullopt;
    }
    if (bytes.contains('\0')) {
        error = Texts::tr("%1 holds a zero byte: it is no text.").arg(shown);
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool saveClassFile(const QString& path, const std::string& opened, const std::string& written,
                   QString& error)
{
    const QString shown = QDir::toNativeSeparators(path);
    QString why;
    const std::optional<std::string> now = readClassFile(path, why);
    if (!now) {
        error = Texts::tr("%1 was not saved: %2").arg(shown, why);
        return false;
    }
    // The backup keeps what was opened: a text written to the file since would be lost.
    if (*now != opened) {
        error = Texts::tr("%1 was not saved: it has changed since it was opened. Open it again to "
                          "encapsulate what it holds now.")
                    .arg(shown);
        return false;
    }
    if (!rewriteInPlace(path, bytesOf(opened), bytesOf(written), why)) {
        error = Texts::tr("%1 was not saved, and is as it was: %2").arg(shown, why);
        return false;
    }
    return true;
}
