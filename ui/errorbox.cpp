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

QString ErrorBox::caption()
{
    // The program's name as the window shows it; the application's name is the executable's,
    // for the settings and the command line.
    return QStringLiteral("Propwright");
}

void ErrorBox::show(const QString& message)
{
    if (presentedForTesting(message))
        return;
    // Plain text: a message may quote what the user pasted, which is no markup of the box's.
    QMessageBox box(QMessageBox::Critical, caption(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ErrorBox::setPresenterForTesting(Presenter presenter)
{
    testPresenter() = std::move(presenter);
}

bool ErrorBox::presentedForTesting(const QString& message)
{
    if (!testPresenter())
        return false;
    testPresenter()(caption(), message);
    return true;
}
