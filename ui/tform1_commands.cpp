// The commands that build the list of properties and take the code away. They keep the list
// view and Properties in step: row i shows record i.

#include "tform1.h"
#include "ui_tform1.h"

#include "bell.h"
#include "boxtext.h"
#include "clipboard.h"
#include "liststeps.h"
#include "propertylist.h"
#include "propertylistview.h"
#include "textlines.h"

#include <codestyle.h>
#include <startinginputs.h>

#include <QAction>
#include <QUndoStack>

void TForm1::cmdCreateClick()
{
    const QString name = ui->txtPropertyName->text();
    const QString type = ui->cboType->currentText();
    const QString defaultValue = ui->txtDefaultValue->text();
    const QString help = boxText(ui->txtHelp);

    // The row shows the help box's whole text, line breaks included; the record keeps its lines.
    QTreeWidgetItem* row = PropertyListView::propertyRow(
        name, type, defaultValue, ui->chkRead->isChecked(), ui->chkWrite->isChecked(), help);

    TProperty p;
    p.Description = toStdString(name);
    p.ARead = ui->chkRead->isChecked();
    p.AWrite = ui->chkWrite->isChecked();
    p.AType = toStdString(type);
    p.ATest = ui->chkTest->isChecked();
    p.APrefix = toStdString(ui->txtPrefix->text());
    p.DefaultValue = toStdString(defaultValue);
    p.Help = splitLines(toStdString(help));

    std::vector<TProperty> records;
    records.push_back(std::move(p));
    appendRows(std::move(records), {row}, tr("Create"));
}

void TForm1::cmdNewPropertyClick()
{
    // The prefix and Test Changed carry over to the next property. The help text goes in with
    // no line break after its last line, unlike the one the window starts with.
    const TProperty start = startingInputs();
    ui->txtPropertyName->setText(toQString(start.Description));
    ui->chkRead->setChecked(start.ARead);
    ui->chkWrite->setChecked(start.AWrite);
    ui->cboType->setEditText(toQString(start.AType));
    ui->txtDefaultValue->setText(toQString(start.DefaultValue));
    QStringList help;
    for (const std::string& line : start.Help)
        help << toQString(line);
    ui->txtHelp->setPlainText(help.join(QLatin1Char('\n')));
}

void TForm1::cmdEraseAllClick()
{
    // The code pane keeps the erased properties' code until the next rebuild.
    const int count = ui->lvProperties->topLevelItemCount();
    if (count == 0)
        return;
    m_steps->push(new TakeStep(
        propertyRows(), tr("Erase All"), [this] { GenerateCode(); }, 0, count, TakeStep::Pane::Kept,
        TakeStep::RowBack::Unselected));
}

void TForm1::mnuEditClick()
{
    const int k = selectedRow();
    if (k < 0)
        return;
    // The property leaves the list, as by Delete, its values going into the inputs; Create puts
    // it back. Undone, the inputs get back what they held.
    m_steps->push(new EditStep(
        propertyRows(), tr("Edit"), [this] { GenerateCode(); }, k, inputs(),
        [this](const WindowInputs& values) { setInputs(values); }));
    ui->lvProperties->clearSelection();
    GenerateCode();
}

WindowInputs TForm1::inputs() const
{
    return {ui->txtPropertyName->text(), ui->cboType->currentText(), ui->txtDefaultValue->text(),
            ui->txtHelp->toPlainText(),  ui->chkRead->isChecked(),   ui->chkWrite->isChecked(),
            ui->txtPrefix->text(),       ui->chkTest->isChecked()};
}

void TForm1::setInputs(const WindowInputs& inputs)
{
    ui->txtPropertyName->setText(inputs.name);
    ui->cboType->setEditText(inputs.type);
    ui->chkRead->setChecked(inputs.read);
    ui->chkWrite->setChecked(inputs.write);
    ui->txtDefaultValue->setText(inputs.defaultValue);
    ui->txtHelp->setPlainText(inputs.help);
    ui->txtPrefix->setText(inputs.prefix);
    ui->chkTest->setChecked(inputs.test);
}

void TForm1::mnuDeleteClick()
{
    const int k = selectedRow();
    if (k < 0)
        return;
    takeOutRow(k, tr("Delete"));
}

PropertyRows TForm1::propertyRows() const
{
    return PropertyRows(*ui->lvProperties, Properties);
}

void TForm1::appendRows(std::vector<TProperty> records, QList<QTreeWidgetItem*> rows,
                        const QString& step)
{
    m_steps->push(new InsertStep(
        propertyRows(), step, [this] { GenerateCode(); }, ui->lvProperties->topLevelItemCount(),
        TakenProperties(std::move(records), std::move(rows))));
    GenerateCode();
    revealCodeOfLastProperty();
}

void TForm1::takeOutRow(int row, const QString& step)
{
    m_steps->push(new TakeStep(
        propertyRows(), step, [this] { GenerateCode(); }, row, 1));
    ui->lvProperties->clearSelection();
    GenerateCode();
}

void TForm1::cmdCopyClick()
{
    // With nothing to copy, the clipboard keeps what the user had there: emptying it would lose
    // that for nothing.
    if (ui->txtCode->document()->isEmpty()) {
        Bell::ring();
        return;
    }
    // The pane's text as it stands, with the line breaks of the style in use.
    const std::string_view lineBreak = codeStyle(style()).lineBreak;
    Clipboard::setText(
        boxText(ui->txtCode, QString::fromLatin1(lineBreak.data(), qsizetype(lineBreak.size()))));
}
