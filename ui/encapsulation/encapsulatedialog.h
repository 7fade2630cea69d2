#pragma once

#include "model/encapsulation/encapsulation.h"
#include "model/encapsulation/encapsulationcandidates.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QDragEnterEvent;
class QDropEvent;
class QTableWidgetItem;

namespace Ui {
class EncapsulateDialog;
}

// Encapsulate Fields: a class's fields in a list, each with a box that takes it, its property's
// name to edit and a box that makes the property read-only; where the properties go and the
// options of the class's language; and the whole class as it would be written, its changed
// lines marked and counted, or the reasons it would not be, each at its line. The class comes
// from the clipboard or from a file (Open…, or a file dropped on the dialog). Copy puts the class
// written on the clipboard, Save writes it over its file (the old text kept in FILE~); either is
// the default button and closes; Close or Escape leaves it.
class EncapsulateDialog : public QDialog
{
    Q_OBJECT

public:
    // The list's columns.
    enum Column { FieldColumn, PropertyColumn, LineColumn, ReadOnlyColumn, ColumnCount };

    // bytes is the class as encapsulate() takes it (UTF-8 from the clipboard); its public fields
    // start taken. The class is read in the style in use where it reads as well in another, as
    // a paste is.
    EncapsulateDialog(std::string bytes, CodeStyleId inUse, const QFont& codeFont,
                      QWidget* parent = nullptr);
    ~EncapsulateDialog() override;

    // Shows the class of a file in place of the one shown, its bytes as they are. When the file
    // cannot be read, says why in the error box, keeps the class shown and returns false.
    bool openClassFile(const QString& path);
    // The file that the class shown came from; empty for the clipboard's.
    const QString& file() const { return m_file; }

    // What the boxes ask of encapsulate(), and its answer, as the preview shows it.
    const EncapsulationRequest& request() const { return m_request; }
    const Encapsulation& encapsulation() const { return m_result; }
    // The preview's lines (from 0) that the change wrote.
    const std::vector<int>& changedLines() const { return m_changed; }

    void cmdOpenClick();
    void cmdSaveClick();
    void cmdCopyClassClick();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setClass(std::string bytes, QString file);
    void fillFields();
    // The options that the class's language takes, the others greyed with the reason.
    void offerOptions();
    // Reads the boxes into the request and writes the preview again.
    void update();
    void readRequest();
    void showPreview();
    void showRefusals();
    void showPage(QWidget* page);
    // Each field's refusals at its row, none where there are none.
    void markRefusedFields();
    void itemChanged(QTableWidgetItem* item);
    // The property's name in the list, as the user left it.
    QString propertyName(int row) const;

    std::unique_ptr<Ui::EncapsulateDialog> ui;
    CodeStyleId m_inUse;
    std::string m_bytes; // the class's, as read
    QString m_file;
    CodeStyleId m_style = CodeStyleId::SubGetSet;
    std::vector<EncapsulationCandidate> m_candidates;
    EncapsulationRequest m_request;
    Encapsulation m_result;
    std::vector<int> m_changed;
    bool m_filling = false;
};
