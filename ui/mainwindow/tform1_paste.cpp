// Paste Properties: property code from the clipboard or dropped on the list is read back into
// records, each appended as Create appends one.

#include "ui/mainwindow/tform1.h"
#include "ui_tform1.h"

#include "model/records/propertylist.h"
#include "ui/list/propertylistmodel.h"
#include "ui/paste/pastedtext.h"
#include "ui/paste/pastereport.h"
#include "ui/paste/pastereportdialog.h"
#include "ui/paste/skipreasontext.h"
#include "ui/services/bell.h"
#include "ui/services/boxtext.h"
#include "ui/services/clipboard.h"
#include "ui/services/errorbox.h"

#include "model/reading/codereader.h"
#include "model/reading/fieldreader.h"
#include "model/text/textlines.h"

#include <QAction>
#include <QMimeData>
#include <QTimer>

#include <algorithm>

namespace {

// A line that the report lists: one that was skipped, or one read with something left out.
// Its text is taken out of the reading, which does not outlive the text's turn.
struct Skipped
{
    QString source; // the file's name; empty for pasted text
    std::size_t number = 0;
    QString text;
    std::string_view reason;
};

// A text's skipped and noted lines, in line order.
void addReported(std::vector<Skipped>& reported, const QString& source, const CodeReading& reading)
{
    const auto add = [&](const SkippedLine& line) {
        reported.push_back({source, line.number, toQString(line.text), line.reason});
    };
    auto noted = reading.noted.begin();
    for (const SkippedLine& line : reading.skipped) {
        for (; noted != reading.noted.end() && noted->number < line.number; ++noted)
            add(*noted);
        add(line);
    }
    for (; noted != reading.noted.end(); ++noted)
        add(*noted);
}

PasteReport pasteReport(std::size_t added, std::size_t skipped, const std::vector<Skipped>& lines)
{
    PasteReport report;
    report.summary = TForm1::tr("Properties added: %1. Lines skipped: %2.").arg(added).arg(skipped);
    if (const std::size_t noted = lines.size() - skipped; noted > 0)
        report.summary +=
            QLatin1Char(' ') + TForm1::tr("Lines read with something left out: %1.").arg(noted);
    report.lines.reserve(static_cast<qsizetype>(lines.size()));
    for (const Skipped& s : lines) {
        // In one pass: a "%1" in the file's name is part of the name.
        const QString where =
            s.source.isEmpty() ? TForm1::tr("Line %1").arg(s.number)
                               : TForm1::tr("%1, line %2").arg(s.source, QString::number(s.number));
        report.lines.append({where, s.text, skipReasonText(s.reason)});
    }
    return report;
}

} // namespace

TForm1::PasteReader TForm1::propertyReader() const
{
    // Property code in any style; a text that reads as well in more than one goes to the
    // window's.
    return [style = style()](std::string_view text) { return readCodeText(text, style); };
}

void TForm1::mnuPastePropertiesClick()
{
    pasteFromClipboard(propertyReader(), tr("Paste Properties"));
}

void TForm1::mnuPasteFieldsClick()
{
    // The fields' properties take the prefix, the help and the change test from the inputs.
    const FieldInputs inputs{toStdString(ui->txtPrefix->text()),
                             splitLines(toStdString(boxText(ui->txtHelp))),
                             ui->chkTest->isChecked()};
    // A field whose getter and setter are in the text too is read as Paste Properties reads
    // it, with the window's style preferred.
    pasteFromClipboard(
        [&inputs, style = style()](std::string_view text) {
            return readFieldDeclarations(text, inputs, style);
        },
        tr("Paste Fields as Properties"));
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
        ErrorBox::guard(
            [&] { pasteProperties(pastedTexts(offer), propertyReader(), tr("Paste Properties")); });
    });
}

void TForm1::pasteProperties(const std::vector<PastedText>& texts, const PasteReader& read,
                             const QString& step)
{
    // No text at all is nothing to paste; text without a property is reported as what it is.
    if (std::all_of(texts.begin(), texts.end(),
                    [](const PastedText& pasted) { return pasted.text.isEmpty(); })) {
        Bell::ring();
        return;
    }
    std::vector<TProperty> records;
    std::vector<Skipped> reported;
    std::size_t skipped = 0;
    for (const PastedText& pasted : texts) {
        CodeReading reading = read(pasted.text.toStdString());
        std::move(reading.properties.begin(), reading.properties.end(),
                  std::back_inserter(records));
        skipped += reading.skipped.size();
        addReported(reported, pasted.source, reading);
    }

    const std::size_t added = records.size();
    // Each pasted row is the one that Create would make of the help lines as Edit loads them.
    if (added > 0)
        appendProperties(ListRecords::read(std::move(records)), step);
    if (added == 0 || !reported.empty())
        PasteReportDialog::present(pasteReport(added, skipped, reported), ui->txtCode->font(),
                                   window());
}

void TForm1::updatePasteEnabled()
{
    // The clipboard is looked at only when the menu opens: on X11 each look can wait on the
    // program that owns it, which neither the start nor every copy elsewhere should pay for.
    const bool offered = offersPaste(Clipboard::mimeData());
    mnuPasteProperties->setEnabled(offered);
    mnuPasteFields->setEnabled(offered);
}
