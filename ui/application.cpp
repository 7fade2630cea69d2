#include "application.h"

#include "errorbox.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    ErrorBox::guard([&] { result = QApplication::notify(receiver, event); });
    return result;
}
