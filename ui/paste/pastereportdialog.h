#pragma once

#include "ui/paste/pastereport.h"

#include <QDialog>
#include <QFont>

class QTreeView;

// The report of a paste that did not take everything or read nothing: a warning, the summary
// with the rest of the class in counts, and every entry in a list (its place, the property or
// field by its name in the code's font, the reason). Copy puts the
// report on the clipboard as plain text; Close, the default button, or Escape closes it. It
// opens as wide as its columns need, within the screen.
class PasteReportDialog : public QDialog
{
    Q_OBJECT

public:
    PasteReportDialog(const PasteReport& report, const QFont& codeFont, QWidget* parent = nullptr);

    // Shows the report modal to parent, or hands its plain text to the error box's presenter
    // when a test has set one.
    static void present(const PasteReport& report, const QFont& codeFont, QWidget* parent);

    void copyReport() const;

private:
    // The size that shows the columns at their content, within the bounds of the screen.
    QSize fittedSize() const;

    PasteReport m_report;
    QFont m_codeFont;
    QTreeView* m_lines;
};
