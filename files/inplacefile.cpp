#include "files/inplacefile.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool saveWhole(const QString& file, const QByteArray& bytes, QString& error)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        error = QStringLiteral("%1: %2").arg(file, out.errorString());
        return false;
    }
    return true;
}

} // namespace

QString backupName(const QString& file)
{
    return file + QLatin1Char('~');
}

bool rewriteInPlace(const QString& file, const QByteArray& oldBytes, const QByteArray& newBytes,
                    QString& error)
{
    // QSaveFile gives the new file the old one's permissions; the backup is given them too, so
    // that it shows no more of the text than the file did.
    const QString backup = backupName(file);
    if (!saveWhole(backup, oldBytes, error))
        return false;
    QFile::setPermissions(backup, QFile::permissions(file));
    return saveWhole(file, newBytes, error);
}
