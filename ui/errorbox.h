#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>

// The application's standard answer to an error that ends a handler: a message box with an
// error icon and an OK button, captioned with the application's name, after which the
// program goes on. A command that did its work but has something to report (lines a paste
// could not read) shows the same box with a warning icon.
namespace ErrorBox {

enum class Icon { Error, Warning };

void show(const QString& message, Icon icon = Icon::Error);
// The same message laid out as rich text, which the box shows in its place; a test's presenter
// gets the plain message.
void show(const QString& message, Icon icon, const QString& richText);

// Runs a handler; an exception that leaves it is shown in the error box.
template <typename Handler>
void guard(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& e) {
        show(QString::fromUtf8(e.what()));
    } catch (...) {
        show(QCoreApplication::translate("ErrorBox", "Unknown error"));
    }
}

// Lets a test see and answer the box instead of a modal dialog. Receives the caption and the
// message; an empty function puts the real box back.
using Presenter = std::function<void(const QString& caption, const QString& message)>;
void setPresenterForTesting(Presenter presenter);

} // namespace ErrorBox
