// Encapsulate Fields…: the class on the clipboard, its fields chosen in a dialog and made
// properties in place.

#include "ui/mainwindow/tform1.h"
#include "ui_tform1.h"

#include "ui/encapsulation/encapsulatedialog.h"
#include "ui/services/bell.h"
#include "ui/services/clipboard.h"

#include <QMimeData>

void TForm1::mnuEncapsulateFieldsClick()
{
    const QMimeData* data = Clipboard::mimeData();
    if (!data || !data->hasText()) {
        Bell::ring();
        return;
    }
    // The engine takes the class's bytes: the clipboard's text as UTF-8.
    const QByteArray bytes = data->text().toUtf8();
    EncapsulateDialog dialog(bytes.toStdString(), style(), ui->txtCode->font(), this);
    dialog.exec();
}
