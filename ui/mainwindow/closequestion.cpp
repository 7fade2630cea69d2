#include "ui/mainwindow/closequestion.h"

ErrorBox::Question closeQuestion()
{
    return {QCoreApplication::translate(
                "CloseQuestion", "The list has changed since its code was last copied, and it "
                                 "ends when the window closes. Copy the code before closing?"),
            {QCoreApplication::translate("CloseQuestion", "&Copy and Close"),
             QCoreApplication::translate("CloseQuestion", "C&lose"),
             QCoreApplication::translate("CloseQuestion", "Ca&ncel")},
            int(CloseAnswer::CopyAndClose),
            int(CloseAnswer::Cancel)};
}

ErrorBox::Question takenPropertyCloseQuestion()
{
    return {QCoreApplication::translate(
                "CloseQuestion", "The property that Edit took out of the list is in the inputs "
                                 "only, not in the list or its code, until Create puts it back. "
                                 "It ends when the window closes, as the list does. Close without "
                                 "it?"),
            {QCoreApplication::translate("CloseQuestion", "C&lose"),
             QCoreApplication::translate("CloseQuestion", "Ca&ncel")},
            int(TakenCloseAnswer::Cancel),
            int(TakenCloseAnswer::Cancel)};
}
