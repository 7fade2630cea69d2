#include "errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ErrorBox::Presenter& testPresenter()
{
    static ErrorBox::Presenter presenter;
    return presenter;
}
} // namespace

void ErrorBox::show(const QString& message)
{
    // The application's name is the executable's unless the program sets another.
    const QString caption = QCoreApplication::applicationName();
    if (testPresenter()) {
        testPresenter()(caption, message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), caption, message, QMessageBox::Ok);
}

void ErrorBox::setPresenterForTesting(Presenter presenter)
{
    testPresenter() = std::move(presenter);
}
