#pragma once

#include "ui/mainwindow/tform1.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <utility>

// The window's test classes derive from this. Around each test function it opens a new window,
// shown and active as at start-up with all its controls, collects what the error box would show
// and counts the bell's rings instead of showing or sounding them, and afterwards puts all of
// that back and fails the function for any message it did not take.
//
// QtTest runs the init() and cleanup() slots of this class for the derived class. A derived
// class must not declare slots of those names: QtTest would run them instead of these. It adds
// its own steps by overriding beforeWindow() and afterWindow().
class WindowTestCase : public QObject
{
    Q_OBJECT

protected:
    // The derived class's own set-up, before the window opens. A failure here fails the test
    // function, which then does not run.
    virtual void beforeWindow() {}
    // Its own tidying, once the window is closed and the hooks are put back; also after a failed
    // set-up.
    virtual void afterWindow() {}

    // A new window in place of the one open, as at the next start: the list starts empty.
    void restart();
    // The error box's messages so far, which the test has now seen.
    QStringList takeErrors() { return std::exchange(errors, {}); }

    std::unique_ptr<TForm1> form;
    QStringList errors; // what the error box would have shown, "caption: message"
    int beeps = 0;

private slots:
    void init();
    void cleanup();

private:
    void putBack();
};
