#pragma once

#include <QByteArray>
#include <QString>

// A file rewritten without ever being lost: its old bytes are first kept whole in FILE~ (the
// backup from which it can be had back), then the new bytes are written beside the file and
// renamed over it only once complete (QSaveFile), so that a failure at any step leaves the file
// as it was. Whether both steps were done; the system's reason in error when not.
bool rewriteInPlace(const QString& file, const QByteArray& oldBytes, const QByteArray& newBytes,
                    QString& error);

// The backup's name: the file's with "~" after it.
QString backupName(const QString& file);
