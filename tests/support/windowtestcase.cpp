#include "tests/support/windowtestcase.h"

#include "model/records/propertylist.h"
#include "tests/support/formtesting.h"
#include "ui/services/bell.h"
#include "ui/services/clipboard.h"
#include "ui/services/errorbox.h"

#include <QLocale>

void WindowTestCase::init()
{
    QLocale::setDefault(QLocale::c());
    errors.clear();
    beeps = 0;
    ErrorBox::setPresenterForTesting([this](const QString& caption, const QString& message) {
        errors << caption + ": " + message;
    });
    Bell::setForTesting([this] { ++beeps; });
    beforeWindow();
    if (!QTest::currentTestFailed())
        restart();
    // After a failed init() QtTest runs neither the test function nor cleanup().
    if (QTest::currentTestFailed())
        putBack();
}

void WindowTestCase::cleanup()
{
    putBack();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void WindowTestCase::restart()
{
    form.reset();
    Properties.clear();
    form = std::make_unique<TForm1>();
    QVERIFY(showActive(*form));
    WINDOW_CONTROLS(*form);
}

// The window goes first, while its messages are still collected.
void WindowTestCase::putBack()
{
    form.reset();
    Clipboard::setSystemForTesting(nullptr);
    ErrorBox::setPresenterForTesting({});
    Bell::setForTesting({});
    afterWindow();
}
