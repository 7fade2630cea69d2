// Paste Properties: property code from the clipboard or dropped on the list is read back into
// records, each appended as Create appends one.

#include "ui/mainwindow/tform1.h"
#include "ui_tform1.h"

#include "model/records/propertylist.h"
#include "ui/list/propertylistmenu.h"
#include "ui/list/propertylistmodel.h"
#include "ui/mainwindow/windowinputs.h"
#include "ui/paste/pastedtext.h"
#include "ui/paste/pastereport.h"
#include "ui/paste/pastereportdialog.h"
#include "ui/paste/readingreporttext.h"
#include "ui/services/bell.h"
#include "ui/services/boxtext.h"
#include "ui/services/clipboard.h"
#include "ui/services/errorbox.h"

#include "model/reading/codereader.h"
#include "model/reading/fieldreader.h"

#include <QAction>
#include <QMimeData>
#include <QTimer>

#include <algorithm>

TForm1::PasteReader TForm1::propertyReader() const
{
    // Property code in any style; a text that reads as well in more than one goes to the
    // window's.
    return [style = style()](std::string_view text) { return readCodeText(text, style); };
}

void TForm1::mnuPastePropertiesClick()
{
    pasteFromClipboard(propertyReader(), m_listMenu->pasteProperties()->text());
}

void TForm1::mnuPasteFieldsClick()
{
    pasteFields(false);
}

void TForm1::mnuPasteAllFieldsClick()
{
    pasteFields(true);
}

void TForm1::pasteFields(bool allFields)
{
    // The fields' properties take the prefix, the help and the change test from the inputs. Of
    // a whole class only the public fields, unless all are asked for.
    FieldInputs inputs = this->inputs().fieldInputs();
    inputs.allFields = allFields;
    // A field whose getter and setter are in the text too is read as Paste Properties reads
    // it, with the window's style preferred.
    pasteFromClipboard(
        [&inputs, style = style()](std::string_view text) {
            return readFieldDeclarations(text, inputs, style);
        },
        (allFields ? m_listMenu->pasteAllFields() : m_listMenu->pasteFields())->text());
}

void TForm1::pasteFromClipboard(const PasteReader& read, const QString& step)
{
    const QMimeData* data = Clipboard::mimeData();
    if (!offersPaste(data)) {
        Bell::ring();
        return;
    }
    pasteProperties(pastedTexts(pasteOffer(*data)), read, step);
}

void TForm1::lvPropertiesDragDrop(const QMimeData* data)
{
    // Read once the drop has ended: on Windows the program that the data came from waits until
    // the drop returns, and would wait on a message box too.
    QTimer::singleShot(0, this, [this, offer = pasteOffer(*data)] {
        ErrorBox::guard([&] {
            pasteProperties(pastedTexts(offer), propertyReader(),
                            m_listMenu->pasteProperties()->text());
        });
    });
}

void TForm1::pasteProperties(const std::vector<PastedText>& texts, const PasteReader& readText,
                             const QString& step)
{
    // No text at all is nothing to paste; text without a property is reported as what it is.
    if (std::all_of(texts.begin(), texts.end(),
                    [](const PastedText& pasted) { return pasted.text.isEmpty(); })) {
        Bell::ring();
        return;
    }
    std::vector<TProperty> records;
    std::vector<ReadPaste> read;
    for (const PastedText& pasted : texts) {
        CodeReading reading = readText(pasted.text.toStdString());
        std::move(reading.properties.begin(), reading.properties.end(),
                  std::back_inserter(records));
        Properties.addValueTypes(reading.valueTypes);
        // A file that is not UTF-8 was read as Windows-1252 before the reader saw it.
        if (pasted.windows1252)
            reading.report.insert(reading.report.begin(), {0, ReportKind::Windows1252, {}, {}, 0});
        read.push_back({pasted.source, std::move(reading.report), reading.rest});
    }

    const std::size_t added = records.size();
    // Each pasted row is the one that Create would make of the help lines as Edit loads them.
    if (added > 0)
        appendProperties(ListRecords::read(std::move(records)), step);
    if (added == 0 || hasEntries(read))
        PasteReportDialog::present(pasteReport(added, read), ui->txtCode->font(), window());
}
