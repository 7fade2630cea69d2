#include "ui/services/errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ErrorBox::Presenter& testPresenter()
{
    static ErrorBox::Presenter presenter;
    return presenter;
}

void showBox(QMessageBox::Icon icon, const QString& message)
{
    if (ErrorBox::presentedForTesting(message))
        return;
    // Plain text: a message may quote what the user pasted, which is no markup of the box's.
    QMessageBox box(icon, ErrorBox::caption(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
    showBox(QMessageBox::Critical, message);
}

void ErrorBox::warn(const QString& message)
{
    showBox(QMessageBox::Warning, message);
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
