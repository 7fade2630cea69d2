#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

// The application's standard answer to an error that ends a handler: a message box with an
// error icon and an OK button, captioned with the application's name, after which the
// program goes on. A command that did its work but has something to report shows a box of its
// own with the same caption (the paste report).
namespace ErrorBox {

void show(const QString& message);
// The same box with a warning icon, for a command that does nothing because of what the user
// gave it (Create with a name that the code style's language refuses), or that leaves something
// for the user to see to (a default that a new code style has no exact form of).
void warn(const QString& message);

// The caption of every box: the program's name as the window shows it.
QString caption();

// A question in a box of the same caption with a question icon: its buttons in their order, each
// text with its mnemonic, the one that Return presses and the one that Escape and the box's
// close button press.
struct Question
{
    QString text;
    QStringList buttons;
    int defaultButton = 0;
    int escapeButton = 0;
};
// Asks the question modal to the active window and returns the index of the button pressed.
int ask(const Question& question);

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
// Hands the message to a test's presenter, if one is set, and returns whether it did: a box of
// a command's own asks before it shows itself, so that tests see its plain text as they see the
// error box's.
bool presentedForTesting(const QString& message);
// The button that the next question a test's presenter sees is answered with; without one, its
// escape button, as if the test had pressed Escape.
void setNextAnswerForTesting(int button);

} // namespace ErrorBox
