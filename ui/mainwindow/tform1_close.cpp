// Closing the window, which ends the list: it asks first while the list holds properties whose
// code Copy has not taken since the list last changed.

#include "ui/mainwindow/tform1.h"

#include "ui/list/propertylistmodel.h"
#include "ui/mainwindow/closequestion.h"
#include "ui/services/errorbox.h"

#include <QCloseEvent>

void TForm1::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TForm1::FormCloseQuery(bool& canClose)
{
    // An empty list loses nothing, whatever the pane still shows.
    if (!m_changedSinceCopy || m_listModel->rowCount() == 0)
        return;
    switch (CloseAnswer(ErrorBox::ask(closeQuestion()))) {
    case CloseAnswer::CopyAndClose:
        // A Copy that the clipboard refused has shown why; the window stays.
        ErrorBox::guard([&] { cmdCopyClick(); });
        canClose = !m_changedSinceCopy;
        return;
    case CloseAnswer::Close:
        return;
    case CloseAnswer::Cancel:
        canClose = false;
        return;
    }
}

void TForm1::listChanged()
{
    m_changedSinceCopy = true;
}
