#include "ui/services/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <optional>
#include <utility>

namespace {
ErrorBox::Presenter& testPresenter()
{
    static ErrorBox::Presenter presenter;
    return presenter;
}

std::optional<int>& nextTestAnswer()
{
    static std::optional<int> answer;
    return answer;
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

int ErrorBox::ask(const Question& question)
{
    if (presentedForTesting(question.text))
        return std::exchange(nextTestAnswer(), std::nullopt).value_or(question.escapeButton);
    QMessageBox box(QMessageBox::Question, caption(), question.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> buttons;
    for (qsizetype i = 0; i < question.buttons.size(); ++i) {
        // The roles order the buttons as the platform does: the default one, the others, and the
        // escape one.
        const QMessageBox::ButtonRole role = i == question.defaultButton ? QMessageBox::AcceptRole
                                             : i == question.escapeButton
                                                 ? QMessageBox::RejectRole
                                                 : QMessageBox::DestructiveRole;
        buttons << box.addButton(question.buttons[i], role);
    }
    box.setDefaultButton(buttons.value(question.defaultButton));
    box.setEscapeButton(buttons.value(question.escapeButton));
    box.exec();
    const qsizetype pressed = buttons.indexOf(box.clickedButton());
    return pressed < 0 ? question.escapeButton : int(pressed);
}

void ErrorBox::setNextAnswerForTesting(int button)
{
    nextTestAnswer() = button;
}

void ErrorBox::setPresenterForTesting(Presenter presenter)
{
    testPresenter() = std::move(presenter);
    nextTestAnswer().reset();
}

bool ErrorBox::presentedForTesting(const QString& message)
{
    if (!testPresenter())
        return false;
    testPresenter()(caption(), message);
    return true;
}
