// Encapsulate Fields over a file: Open…, a file dropped on the dialog, Save over the file, and
// Copy to the clipboard.

#include "ui/encapsulation/encapsulatedialog.h"
#include "ui_encapsulatedialog.h"

#include "model/editing/classtext.h"
#include "ui/encapsulation/classfile.h"
#include "ui/services/bell.h"
#include "ui/services/boxtext.h"
#include "ui/services/clipboard.h"
#include "ui/services/errorbox.h"
#include "ui/services/openfiledialog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

namespace {

// The one local file that a drop names; empty for text, several files or none.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

bool EncapsulateDialog::openClassFile(const QString& path)
{
    QString error;
    std::optional<std::string> bytes = readClassFile(path, error);
    if (!bytes) {
        ErrorBox::show(error);
        return false;
    }
    setClass(std::move(*bytes), QFileInfo(path).absoluteFilePath());
    return true;
}

void EncapsulateDialog::cmdOpenClick()
{
    const QString folder = m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath();
    const QString path = OpenFileDialog::fileName(this, tr("Open a Class"), folder,
                                                  tr("Class modules (*.cls *.class *.vb)") +
                                                      QStringLiteral(";;") + tr("All files (*)"));
    if (!path.isEmpty())
        openClassFile(path);
}

void EncapsulateDialog::cmdSaveClick()
{
    if (m_file.isEmpty() || !m_result.written() || m_result.edits.empty()) {
        Bell::ring();
        return;
    }
    // The class written is the engine's bytes, in the class's own line breaks and code page.
    QString error;
    if (!saveClassFile(m_file, m_bytes, m_result.text, error)) {
        ErrorBox::show(error);
        return;
    }
    accept();
}

void EncapsulateDialog::cmdCopyClassClick()
{
    if (!m_result.written() || m_result.edits.empty()) {
        Bell::ring();
        return;
    }
    // The clipboard takes text: a Windows-1252 class's characters, not its bytes.
    Clipboard::setText(toQString(ClassText(m_result.text).utf8()));
    accept();
}

void EncapsulateDialog::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void EncapsulateDialog::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Read once the drop has ended: the program that the file came from waits until the drop
    // returns, and would wait on the error box too.
    QTimer::singleShot(0, this, [this, path] { ErrorBox::guard([&] { openClassFile(path); }); });
}
