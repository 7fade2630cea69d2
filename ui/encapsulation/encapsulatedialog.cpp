#include "ui/encapsulation/encapsulatedialog.h"
#include "ui_encapsulatedialog.h"

#include "model/editing/classtext.h"
#include "ui/encapsulation/propertynamedelegate.h"
#include "ui/services/boxtext.h"
#include "ui/services/errorbox.h"
#include "ui/widgets/captionroom.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// A changed line's background: a light wash of the palette's highlight, which the text on it
// still reads against.
QColor changedLineColour(const QPalette& palette)
{
    QColor colour = palette.color(QPalette::Highlight);
    colour.setAlpha(60);
    return colour;
}

// The lines (from 0) of the written text that the edits over the original wrote: each
// replacement's lines, and for a deletion the line it left.
std::vector<int> writtenLines(const std::string& written, const std::vector<TextEdit>& edits)
{
    std::set<int> lines;
    std::size_t scanned = 0;
    int line = 0;
    const auto lineAt = [&](std::size_t offset) {
        // The edits are in text order: the count moves forward only.
        for (; scanned < offset && scanned < written.size(); ++scanned)
            if (written[scanned] == '\n')
                ++line;
        return line;
    };
    std::ptrdiff_t shift = 0;
    for (const TextEdit& e : edits) {
        const std::size_t begin = static_cast<std::size_t>(std::ptrdiff_t(e.span.begin) + shift);
        std::size_t end = begin + e.text.size();
        // The line break that ends a written line belongs to it, not to the next.
        if (end > begin && written[end - 1] == '\n')
            --end;
        const int first = lineAt(begin);
        const int last = lineAt(end);
        for (int k = first; k <= last; ++k)
            lines.insert(k);
        shift += std::ptrdiff_t(e.text.size()) - std::ptrdiff_t(e.span.end - e.span.begin);
    }
    return {lines.begin(), lines.end()};
}

// The class's bytes as the preview shows them, one block a line whether the class ends its
// lines in CR LF or LF, and read as Windows-1252 where they are not UTF-8.
QString shownText(const std::string& bytes)
{
    QString shown = toQString(ClassText(bytes).utf8());
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

// Whether the refusal is of the field: the engine names it first, "field Count: ...".
bool refusesField(const EncapsulationRefusal& refusal, const std::string& field)
{
    const std::string_view message = refusal.message;
    return message.size() > field.size() + 7 && message.substr(0, 6) == "field " &&
           message.substr(6, field.size()) == field && message[6 + field.size()] == ':';
}

} // namespace

EncapsulateDialog::EncapsulateDialog(std::string bytes, CodeStyleId inUse, const QFont& codeFont,
                                     QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::EncapsulateDialog>()), m_inUse(inUse)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("EncapsulateDialog"));
    ui->lstFields->setItemDelegateForColumn(PropertyColumn, new PropertyNameDelegate(this));
    ui->txtPreview->setFont(codeFont);
    // The property's name takes the room that is left; the other columns fit their contents, and
    // a row fits the code font of its names.
    QHeaderView* header = ui->lstFields->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(PropertyColumn, QHeaderView::Stretch);
    const int rowHeight =
        std::max(QFontMetrics(codeFont).height(), ui->lstFields->fontMetrics().height()) + 8;
    ui->lstFields->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Six rows are in sight before the list scrolls.
    ui->lstFields->setMinimumHeight(header->sizeHint().height() + 6 * rowHeight +
                                    2 * ui->lstFields->frameWidth());
    for (QPushButton* button : {ui->cmdOpen, ui->cmdSave, ui->cmdCopyClass, ui->cmdClose})
        giveCaptionRoom(button);

    connect(ui->cmdOpen, &QPushButton::clicked, this,
            [this] { ErrorBox::guard([this] { cmdOpenClick(); }); });
    connect(ui->cmdSave, &QPushButton::clicked, this,
            [this] { ErrorBox::guard([this] { cmdSaveClick(); }); });
    connect(ui->cmdCopyClass, &QPushButton::clicked, this,
            [this] { ErrorBox::guard([this] { cmdCopyClassClick(); }); });
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->lstFields, &QTableWidget::itemChanged, this, &EncapsulateDialog::itemChanged);
    ui->lstFields->installEventFilter(this);
    connect(ui->cboPlace, &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(ui->chkWrapInType, &QCheckBox::toggled, this, [this] { update(); });
    connect(ui->chkUse, &QCheckBox::toggled, this, [this] { update(); });
    connect(ui->chkNotify, &QCheckBox::toggled, this, [this] { update(); });

    setClass(std::move(bytes), {});
    // The size that the form gives it, where the screen has the room.
    resize(size().boundedTo(screen()->availableGeometry().size()));
}

EncapsulateDialog::~EncapsulateDialog() = default;

// F2 anywhere on a row edits its property's name, the one cell of it that is edited.
bool EncapsulateDialog::eventFilter(QObject* watched, QEvent* event)
{
    QTableWidget* fields = ui->lstFields;
    if (watched == fields && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 && fields->currentRow() >= 0 &&
        fields->currentColumn() != PropertyColumn) {
        const int row = fields->currentRow();
        fields->setCurrentCell(row, PropertyColumn);
        fields->editItem(fields->item(row, PropertyColumn));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void EncapsulateDialog::setClass(std::string bytes, QString file)
{
    m_bytes = std::move(bytes);
    m_file = std::move(file);
    // One reading of the class chooses its style and lists its fields.
    ChosenCandidates chosen = chosenEncapsulationCandidates(m_bytes, m_inUse);
    m_style = chosen.style;
    m_candidates = std::move(chosen.candidates);
    ui->lblSource->setText(m_file.isEmpty()
                               ? tr("The clipboard's class")
                               : tr("The class of %1").arg(QDir::toNativeSeparators(m_file)));
    ui->lblSource->setToolTip(ui->lblSource->text());
    fillFields();
    offerOptions();
    ui->cmdSave->setToolTip(m_file.isEmpty()
                                ? tr("Only a class opened from a file is saved: Copy puts this "
                                     "one on the clipboard.")
                                : tr("Writes the class over %1, its old text kept in %1~.")
                                      .arg(QFileInfo(m_file).fileName()));
    // Return saves a class that came from a file, and copies one that came from the clipboard.
    ui->cmdSave->setDefault(!m_file.isEmpty());
    ui->cmdCopyClass->setDefault(m_file.isEmpty());
    update();
    if (ui->lstFields->rowCount() > 0) {
        ui->lstFields->setFocus();
        ui->lstFields->setCurrentCell(0, FieldColumn);
    } else {
        ui->cmdOpen->setFocus();
    }
}

void EncapsulateDialog::fillFields()
{
    m_filling = true;
    QTableWidget* fields = ui->lstFields;
    fields->setRowCount(int(m_candidates.size()));
    for (int row = 0; row < int(m_candidates.size()); ++row) {
        const EncapsulationCandidate& c = m_candidates[std::size_t(row)];
        const auto item = [&](const QString& text, Qt::ItemFlags more) {
            auto* cell = new QTableWidgetItem(text);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | more);
            return cell;
        };
        QTableWidgetItem* field = item(toQString(c.name), Qt::ItemIsUserCheckable);
        // A public field that no property can hold as declared starts unticked, with why.
        field->setCheckState(c.isPublic && c.unfit.empty() ? Qt::Checked : Qt::Unchecked);
        if (!c.unfit.empty()) {
            field->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
            field->setToolTip(toQString(c.unfit));
            field->setData(Qt::AccessibleDescriptionRole, toQString(c.unfit));
        }
        field->setFont(ui->txtPreview->font());
        fields->setItem(row, FieldColumn, field);
        QTableWidgetItem* property = item(toQString(c.property), Qt::ItemIsEditable);
        property->setFont(ui->txtPreview->font());
        fields->setItem(row, PropertyColumn, property);
        QTableWidgetItem* line = item(QString::number(c.line), {});
        line->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields->setItem(row, LineColumn, line);
        QTableWidgetItem* readOnly = item({}, Qt::ItemIsUserCheckable);
        readOnly->setCheckState(Qt::Unchecked);
        readOnly->setData(Qt::AccessibleTextRole, tr("Read-only %1").arg(toQString(c.property)));
        fields->setItem(row, ReadOnlyColumn, readOnly);
    }
    m_filling = false;
}

void EncapsulateDialog::offerOptions()
{
    const CodeStyle& style = codeStyle(m_style);
    const QString styleName = toQString(style.name);
    // The request's options as encapsulate() takes them in the class's language.
    const bool wraps = m_style == CodeStyleId::Vba;
    const bool uses = style.grammar.propertyLines;
    const QSignalBlocker wrapQuiet(ui->chkWrapInType);
    const QSignalBlocker useQuiet(ui->chkUse);
    const QSignalBlocker notifyQuiet(ui->chkNotify);
    // A VB.NET class's setters raise PropertyChanged of the interface that data binding needs.
    const bool notifies = m_style == CodeStyleId::VbNet;
    if (!wraps)
        ui->chkWrapInType->setChecked(false);
    if (!uses)
        ui->chkUse->setChecked(false);
    if (!notifies)
        ui->chkNotify->setChecked(false);
    ui->chkWrapInType->setEnabled(wraps);
    ui->chkUse->setEnabled(uses);
    ui->chkNotify->setEnabled(notifies);
    ui->chkNotify->setToolTip(
        notifies ? tr("Each setter raises PropertyChanged after a change, and the class "
                      "implements INotifyPropertyChanged.")
                 : tr("Only a VB.NET class is told of its changes here: this class is read as "
                      "%1.")
                       .arg(styleName));
    ui->chkWrapInType->setToolTip(
        wraps ? tr("Holds the fields in one Private Type named after the class, as Private this, "
                   "the properties over this.Name.")
              : tr("Only a VBA class holds its fields in a Private Type: this class is read as "
                   "%1.")
                    .arg(styleName));
    ui->chkUse->setToolTip(
        uses ? tr("Makes each field's declaration Property Name As Type Use $field, which "
                  "declares the field itself.")
             : tr("Only a Gambas class declares its properties with Use: this class is read as "
                  "%1.")
                   .arg(styleName));
}

void EncapsulateDialog::itemChanged(QTableWidgetItem* item)
{
    if (m_filling)
        return;
    const int row = item->row();
    QTableWidget* fields = ui->lstFields;
    // A read-only property, or a property given a name, is a field taken; a field left is no
    // property at all.
    m_filling = true;
    if (item->column() == ReadOnlyColumn && item->checkState() == Qt::Checked)
        fields->item(row, FieldColumn)->setCheckState(Qt::Checked);
    if (item->column() == FieldColumn && item->checkState() == Qt::Unchecked)
        fields->item(row, ReadOnlyColumn)->setCheckState(Qt::Unchecked);
    if (item->column() == PropertyColumn) {
        if (toStdString(propertyName(row)) != m_candidates[std::size_t(row)].property)
            fields->item(row, FieldColumn)->setCheckState(Qt::Checked);
        fields->item(row, ReadOnlyColumn)
            ->setData(Qt::AccessibleTextRole, tr("Read-only %1").arg(propertyName(row)));
    }
    m_filling = false;
    update();
}

QString EncapsulateDialog::propertyName(int row) const
{
    return ui->lstFields->item(row, PropertyColumn)->text().trimmed();
}

void EncapsulateDialog::readRequest()
{
    m_request = EncapsulationRequest{};
    const QTableWidget* fields = ui->lstFields;
    for (int row = 0; row < fields->rowCount(); ++row) {
        const EncapsulationCandidate& c = m_candidates[std::size_t(row)];
        const bool readOnly = fields->item(row, ReadOnlyColumn)->checkState() == Qt::Checked;
        if (readOnly)
            m_request.readOnly.push_back(c.name);
        else if (fields->item(row, FieldColumn)->checkState() == Qt::Checked)
            m_request.fields.push_back(c.name);
        else
            continue;
        // Only a name that the user changed is asked for: the field's own is the engine's.
        const std::string name = toStdString(propertyName(row));
        if (name != c.property)
            m_request.names.emplace_back(c.name, name);
    }
    m_request.place =
        ui->cboPlace->currentIndex() == 1 ? PropertyPlace::End : PropertyPlace::AfterDeclarations;
    m_request.wrapInType = ui->chkWrapInType->isEnabled() && ui->chkWrapInType->isChecked();
    m_request.useField = ui->chkUse->isEnabled() && ui->chkUse->isChecked();
    m_request.notify = ui->chkNotify->isEnabled() && ui->chkNotify->isChecked();
    // A class from a file is named by it, as the language's editor names its classes.
    if (!m_file.isEmpty())
        m_request.className = QFileInfo(m_file).completeBaseName().toStdString();
}

void EncapsulateDialog::update()
{
    readRequest();
    if (m_request.fields.empty() && m_request.readOnly.empty()) {
        // The engine takes every public field when none is named: none ticked is no change.
        m_result = Encapsulation{};
        m_result.text = m_bytes;
    } else {
        m_result = encapsulate(m_bytes, m_style, m_request);
    }
    markRefusedFields();
    if (m_result.written())
        showPreview();
    else
        showRefusals();
}

void EncapsulateDialog::showPreview()
{
    QPlainTextEdit* preview = ui->txtPreview;
    m_changed = writtenLines(m_result.text, m_result.edits);
    preview->setPlainText(shownText(m_result.text));
    QList<QTextEdit::ExtraSelection> marks;
    const QColor colour = changedLineColour(preview->palette());
    for (const int line : m_changed) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(preview->document()->findBlockByNumber(line));
        mark.format.setBackground(colour);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    preview->setExtraSelections(marks);
    // The first line changed is in sight, wherever the class puts it.
    if (!m_changed.empty()) {
        preview->setTextCursor(QTextCursor(preview->document()->findBlockByNumber(m_changed[0])));
        preview->ensureCursorVisible();
    }
    showPage(preview);
    const int count = int(m_changed.size());
    ui->lblChanged->setText(m_bytes.empty() ? tr("No class: open a class file, or copy one to "
                                                 "the clipboard first.")
                            : m_request.fields.empty() && m_request.readOnly.empty()
                                ? tr("No field chosen: the class is unchanged.")
                            : count == 1 ? tr("1 line changed")
                                         : tr("%n lines changed", nullptr, count));
    preview->setAccessibleDescription(ui->lblChanged->text());
    const bool changed = !m_result.edits.empty();
    ui->cmdCopyClass->setEnabled(changed);
    ui->cmdSave->setEnabled(changed && !m_file.isEmpty());
}

void EncapsulateDialog::showPage(QWidget* page)
{
    const bool hadFocus = ui->pgPreview->currentWidget()->hasFocus();
    ui->pgPreview->setCurrentWidget(page);
    // The preview's mnemonic, and the focus that was on the page before, go to the page shown.
    ui->lblPreview->setBuddy(page);
    if (hadFocus)
        page->setFocus();
}

void EncapsulateDialog::showRefusals()
{
    m_changed.clear();
    QListWidget* refusals = ui->lstRefusals;
    refusals->clear();
    for (const EncapsulationRefusal& r : m_result.refusals) {
        const QString why = toQString(r.message);
        refusals->addItem(r.line == 0 ? tr("The class: %1").arg(why)
                                      : tr("Line %1: %2").arg(r.line).arg(why));
    }
    showPage(refusals);
    const int count = int(m_result.refusals.size());
    ui->lblChanged->setText(count == 1
                                ? tr("1 reason the class cannot be written")
                                : tr("%n reasons the class cannot be written", nullptr, count));
    ui->cmdCopyClass->setEnabled(false);
    ui->cmdSave->setEnabled(false);
}

void EncapsulateDialog::markRefusedFields()
{
    m_filling = true;
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QTableWidget* fields = ui->lstFields;
    for (int row = 0; row < fields->rowCount(); ++row) {
        const std::string& name = m_candidates[std::size_t(row)].name;
        QStringList reasons;
        for (const EncapsulationRefusal& r : m_result.refusals) {
            if (refusesField(r, name))
                reasons << toQString(r.message.substr(name.size() + 8));
        }
        // The reasons stand by the name that the user gave, or else by the field.
        const bool named = propertyName(row) != toQString(m_candidates[std::size_t(row)].property);
        const QString why = reasons.join(QLatin1Char('\n'));
        QTableWidgetItem* field = fields->item(row, FieldColumn);
        QTableWidgetItem* property = fields->item(row, PropertyColumn);
        const bool byName = named && !why.isEmpty();
        const bool byField = !named && !why.isEmpty();
        const QString unfit = toQString(m_candidates[std::size_t(row)].unfit);
        // A field left as it is keeps the sign that says so while nothing refuses it.
        field->setIcon(byField           ? warning
                       : unfit.isEmpty() ? QIcon()
                                         : style()->standardIcon(QStyle::SP_MessageBoxInformation));
        field->setToolTip(byField ? why : unfit);
        field->setData(Qt::AccessibleDescriptionRole, byField ? why : unfit);
        property->setIcon(byName ? warning : QIcon());
        property->setToolTip(byName ? why : tr("F2 or a double click edits the property's name."));
        property->setData(Qt::AccessibleDescriptionRole, byName ? why : QString());
    }
    m_filling = false;
}
