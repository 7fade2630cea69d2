#pragma once

#include <QValidator>

// Keeps a one-line box on one line: every line break that reaches it, by pasting, dropping or
// the program's own setText, becomes one space, so nothing typed is lost and what the box
// shows is what the code gets. CR LF counts as one break; LF, CR and the Unicode line and
// paragraph separators each as one. A tab stays a tab.
class OneLineValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;

    // The text with its line breaks made spaces.
    static QString joined(QString text);
};
