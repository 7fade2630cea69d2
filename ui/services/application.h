#pragma once

#include <QApplication>

// The application object, with the process settings the window's work asks for. Errors that
// end a command are shown where the window connects its handlers (ErrorBox::guard).
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // Settings that must be made before the application object exists; main() calls it first.
    static void preparePlatform();
};
