#pragma once

#include <QIcon>

// The window icon as app/main.cpp sets it, from the resources that the benchmark builds in.
inline QIcon benchApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/propwright-%1.png").arg(size), QSize(size, size));
    return icon;
}
