#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler is shown in the error
// box and the message loop goes on, instead of ending the program.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // Settings that must be made before the application object exists; main() calls it first.
    static void preparePlatform();

    bool notify(QObject* receiver, QEvent* event) override;
};
