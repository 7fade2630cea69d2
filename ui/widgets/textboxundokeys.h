#pragma once

class QWidget;

// The text boxes and the code pane keep Ctrl+Z for their own undo, and Ctrl+Y and
// Ctrl+Shift+Z for their own redo, on every platform: each box takes the keys before the
// window's Undo and Redo see them, whatever keys the platform itself gives a text box.
namespace TextBoxUndoKeys {

// box is a QLineEdit or a QPlainTextEdit; it owns what is installed.
void install(QWidget* box);

} // namespace TextBoxUndoKeys
