// The commands that build the list of properties and take the code away. They change Properties
// through the list's model, as undoable steps; the list view shows the model.

#include "ui/mainwindow/tform1.h"
#include "ui_tform1.h"

#include "model/records/propertylist.h"
#include "ui/list/liststeps.h"
#include "ui/list/propertylistmenu.h"
#include "ui/list/propertylistmodel.h"
#include "ui/mainwindow/windowinputs.h"
#include "ui/services/bell.h"
#include "ui/services/boxtext.h"
#include "ui/services/clipboard.h"
#include "ui/services/errorbox.h"
#include "ui/services/refusedinputtext.h"

#include "model/records/startinginputs.h"
#include "model/styles/codestyle.h"

#include <QAction>
#include <QTextBlock>
#include <QUndoStack>

void TForm1::cmdCreateClick()
{
    const WindowInputs typed = inputs();
    TProperty p = typed.property();

    // Code that the style's language would refuse is not made: the inputs stay as they are,
    // the box at fault gets the focus with the part to change selected.
    // Nor a name that the list's code has already, as the language compares names.
    const CodeStyle& written = codeStyle(style());
    const std::span<const TProperty> list(Properties.begin(), Properties.end());
    if (const std::optional<RefusedPart> refused = refusedPart(written, p, list)) {
        ErrorBox::warn(refusedInputText(written, *refused));
        selectRefusedInput(*refused, p);
        return;
    }

    // The row shows the help box's whole text, line breaks included; the record keeps its lines.
    appendProperties(ListRecords::typed(std::move(p), typed.helpEndsWithBreak()), tr("Create"));
}

void TForm1::selectRefusedInput(const RefusedPart& refused, const TProperty& p)
{
    // The record's texts are the boxes' as UTF-8: the refused bytes, counted again in the box's
    // own units.
    const auto selectIn = [&](QLineEdit* box, const std::string& text) {
        box->setFocus();
        const qsizetype start = QString::fromUtf8(text.data(), qsizetype(refused.begin)).size();
        const qsizetype length =
            QString::fromUtf8(text.data() + refused.begin, qsizetype(refused.size)).size();
        box->setSelection(int(start), int(length));
    };
    switch (refused.part) {
    case RefusedPart::Part::Name:
        selectIn(ui->txtPropertyName, p.Description);
        return;
    case RefusedPart::Part::Type:
        selectIn(ui->cboType->lineEdit(), p.AType);
        return;
    case RefusedPart::Part::Prefix:
        selectIn(ui->txtPrefix, p.APrefix);
        return;
    case RefusedPart::Part::HelpLine: {
        // The help box's lines are the record's: the one at fault is selected.
        ui->txtHelp->setFocus();
        QTextCursor cursor(
            ui->txtHelp->document()->findBlockByNumber(static_cast<int>(refused.helpLine)));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        ui->txtHelp->setTextCursor(cursor);
        return;
    }
    }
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
    const int count = m_listModel->rowCount();
    if (count == 0)
        return;
    m_steps->push(new TakeStep(stepTarget(), tr("Erase All"), 0, count, TakeStep::Pane::Kept,
                               TakeStep::RowBack::Unselected));
}

void TForm1::mnuEditClick()
{
    const int k = selectedRow();
    if (k < 0)
        return;
    // The property leaves the list, as by Delete, its values going into the inputs; Create puts
    // it back. Undone, the inputs get back what they held.
    m_steps->push(new EditStep(stepTarget(), m_listMenu->edit()->text(), k, inputs(),
                               [this](const WindowInputs& values) { setInputs(values); }));
}

void TForm1::lvPropertiesDblClick(int row)
{
    // The double-click's first press has selected the row; one that a modifier left unselected
    // is not edited.
    if (row == selectedRow())
        mnuEditClick();
}

WindowInputs TForm1::inputs() const
{
    return {ui->txtPropertyName->text(), ui->cboType->currentText(),
            ui->txtDefaultValue->text(), boxText(ui->txtHelp, QStringLiteral("\n")),
            ui->chkRead->isChecked(),    ui->chkWrite->isChecked(),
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
    takeOutRow(k, m_listMenu->remove()->text());
}

ListStepTarget TForm1::stepTarget()
{
    return {*m_listModel, *ui->lvProperties, [this] { GenerateCode(); }, [this] { return style(); },
            [this](const QStringList& names) { showUntranslated(names); }};
}

void TForm1::appendProperties(ListRecords records, const QString& step)
{
    m_steps->push(new InsertStep(stepTarget(), step, m_listModel->rowCount(), std::move(records)));
    revealCodeOfLastProperty();
}

void TForm1::takeOutRow(int row, const QString& step)
{
    m_steps->push(new TakeStep(stepTarget(), step, row, 1));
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
    m_changedSinceCopy = false;
}
