#include "app/icon/appicon.h"

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icons/propwright-%1.png").arg(size), QSize(size, size));
    return icon;
}
