#pragma once

#include <QString>

#include <optional>

class QWidget;

// The system's Open dialog, or a test's answer in its place so that a headless test never waits
// on a modal dialog.
namespace OpenFileDialog {

// The file that the user chose, or an empty string when the dialog was cancelled.
QString fileName(QWidget* parent, const QString& caption, const QString& folder,
                 const QString& filters);
// The answer that the next fileName() gives without showing a dialog (empty: cancelled);
// nullopt puts the real dialog back.
void setNextAnswerForTesting(std::optional<QString> answer);

} // namespace OpenFileDialog
