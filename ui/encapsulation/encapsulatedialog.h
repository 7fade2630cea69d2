#pragma once

#include "model/encapsulation/encapsulation.h"
#include "model/encapsulation/encapsulationcandidates.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

// Encapsulate Fields: a class's fields in a list, each with a box that takes it and one that
// makes its property read-only, and the whole class as it would be written, its changed lines
// marked and counted, or the reasons it would not be, each at its line. Copy, the default
// button, puts the class on the clipboard and closes; Close or Escape leaves it.
class EncapsulateDialog : public QDialog
{
    Q_OBJECT

public:
    // The list's columns.
    enum Column { FieldColumn, PropertyColumn, LineColumn, ReadOnlyColumn, ColumnCount };

    // bytes is the class as encapsulate() takes it (UTF-8); its public fields start taken. The
    // class is read in the style in use where it reads as well in another, as a paste is.
    EncapsulateDialog(std::string bytes, CodeStyleId inUse, const QFont& codeFont,
                      QWidget* parent = nullptr);

    // What the boxes ask of encapsulate(), and its answer, as the preview shows it.
    const EncapsulationRequest& request() const { return m_request; }
    const Encapsulation& encapsulation() const { return m_result; }
    // The preview's lines (from 0) that the change wrote.
    const std::vector<int>& changedLines() const { return m_changed; }

    void copyClass();

private:
    void fillFields();
    // Reads the boxes into the request and writes the preview again.
    void update();
    void showPreview();
    void showRefusals();
    void itemChanged(QTableWidgetItem* item);

    std::string m_bytes;
    CodeStyleId m_style{};
    std::vector<EncapsulationCandidate> m_candidates;
    EncapsulationRequest m_request;
    Encapsulation m_result;
    std::vector<int> m_changed;
    QTableWidget* m_fields;
    QStackedWidget* m_pages;
    QPlainTextEdit* m_preview;
    QListWidget* m_refusals;
    QLabel* m_status;
    QPushButton* m_copy = nullptr;
    bool m_filling = false;
};
