#include "commandline.h"

#include <cstdio>

void showCommandLineAnswer(const QString& answer)
{
    const QByteArray bytes = answer.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}
