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

void ErrorBox::show(const QString& message, Icon icon)
{
    show(message, icon, QString());
}

void ErrorBox::show(const QString& message, Icon icon, const QString& richText)
{
    // Every box is titled with the program's name as the window shows it; the application's
    // name is the executable's, for the settings and the command line.
    const QString caption = QStringLiteral("Propwright");
    if (testPresenter()) {
        testPresenter()(caption, message);
        return;
    }
    // Plain text: a message may quote what the user pasted, which is no markup of the box's.
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Critical, caption,
                    richText.isEmpty() ? message : richText, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(richText.isEmpty() ? Qt::PlainText : Qt::RichText);
    box.exec();
}

void ErrorBox::setPresenterForTesting(Presenter presenter)
{
    testPresenter() = std::move(presenter);
}
