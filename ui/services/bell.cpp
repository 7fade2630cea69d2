#include "ui/services/bell.h"

#include <QApplication>

namespace {
std::function<void()>& testRinger()
{
    static std::function<void()> ringer;
    return ringer;
}
} // namespace

void Bell::ring()
{
    if (testRinger())
        testRinger()();
    else
        QApplication::beep();
}

void Bell::setForTesting(std::function<void()> ringer)
{
    testRinger() = std::move(ringer);
}
