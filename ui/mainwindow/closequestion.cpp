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
