#include "app/commandline/commandline.h"

#include <cstdio>

void showCommandLineAnswer(const CommandLineAnswer& answer)
{
    std::FILE* stream = answer.status == 0 ? stdout : stderr;
    const QByteArray bytes = answer.text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}
