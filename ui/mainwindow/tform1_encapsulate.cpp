// Encapsulate Fields…: the class on the clipboard (or, in the dialog, a file's), its fields
// chosen in a dialog and made properties in place.

#include "ui/mainwindow/tform1.h"
#include "ui_tform1.h"

#include "ui/encapsulation/encapsulatedialog.h"
#include "ui/services/clipboard.h"

#include <QMimeData>

void TForm1::mnuEncapsulateFieldsClick()
{
    // The engine takes the class's bytes: the clipboard's text as UTF-8. Without text the
    // dialog opens with no class, for Open… to give it one.
    const QMimeData* data = Clipboard::mimeData();
    const QByteArray bytes = data && data->hasText() ? data->text().toUtf8() : QByteArray();
    EncapsulateDialog dialog(bytes.toStdString(), style(), ui->txtCode->font(), this);
    dialog.exec();
}
