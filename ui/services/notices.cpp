#include "ui/services/notices.h"

#include <QFile>

QString thirdPartyNotices()
{
    // The resource is built into the library; it cannot be missing.
    QFile file(QStringLiteral(":/notices/THIRD-PARTY-NOTICES.txt"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
