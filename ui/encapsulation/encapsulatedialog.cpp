#include "ui/encapsulation/encapsulatedialog.h"

#include "ui/services/boxtext.h"
#include "ui/services/clipboard.h"
#include "ui/services/errorbox.h"
#include "ui/widgets/captionroom.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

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

// The text as the preview shows it, one block a line whether the class ends its lines in CR LF
// or LF.
QString shownText(const std::string& text)
{
    QString shown = QString::fromUtf8(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

} // namespace

EncapsulateDialog::EncapsulateDialog(std::string bytes, CodeStyleId inUse, const QFont& codeFont,
                                     QWidget* parent)
    : QDialog(parent), m_bytes(std::move(bytes)), m_fields(new QTableWidget(this)),
      m_pages(new QStackedWidget(this)), m_preview(new QPlainTextEdit(this)),
      m_refusals(new QListWidget(this)), m_status(new QLabel(this))
{
    ChosenCandidates chosen = chosenEncapsulationCandidates(m_bytes, inUse);
    m_style = chosen.style;
    m_candidates = std::move(chosen.candidates);

    setObjectName(QStringLiteral("EncapsulateDialog"));
    setWindowTitle(tr("Encapsulate Fields"));

    auto* fieldsLabel = new QLabel(tr("&Fields:"), this);
    fieldsLabel->setBuddy(m_fields);
    m_fields->setObjectName(QStringLiteral("lstFields"));
    m_fields->setColumnCount(ColumnCount);
    m_fields->setHorizontalHeaderLabels({tr("Field"), tr("Property"), tr("Line"), tr("Read-only")});
    m_fields->verticalHeader()->hide();
    // Tab leaves the list; the arrows move in it and Space ticks the box under the cursor.
    m_fields->setTabKeyNavigation(false);
    m_fields->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fields->setSelectionMode(QAbstractItemView::SingleSelection);
    m_fields->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_fields->setWordWrap(false);
    m_fields->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_fields->horizontalHeader()->setStretchLastSection(true);
    fillFields();

    auto* previewLabel = new QLabel(tr("&Preview:"), this);
    m_preview->setObjectName(QStringLiteral("txtPreview"));
    m_preview->setReadOnly(true);
    m_preview->setFont(codeFont);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setTabChangesFocus(true);
    m_refusals->setObjectName(QStringLiteral("lstRefusals"));
    m_refusals->setAccessibleName(tr("Why the fields cannot be encapsulated"));
    m_pages->addWidget(m_preview);
    m_pages->addWidget(m_refusals);
    previewLabel->setBuddy(m_pages);
    m_status->setObjectName(QStringLiteral("lblChanged"));
    m_status->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(this);
    m_copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::AcceptRole);
    m_copy->setObjectName(QStringLiteral("cmdCopyClass"));
    m_copy->setDefault(true);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("C&lose"));
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAutoDefault(false);
    for (QAbstractButton* button : buttons->buttons())
        giveCaptionRoom(button);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_copy, &QPushButton::clicked, this,
            [this] { ErrorBox::guard([this] { copyClass(); }); });
    connect(m_fields, &QTableWidget::itemChanged, this, &EncapsulateDialog::itemChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldsLabel);
    layout->addWidget(m_fields, 1);
    layout->addWidget(previewLabel);
    layout->addWidget(m_pages, 3);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    update();
    resize(QSize(760, 600).boundedTo(screen()->availableGeometry().size()));
    m_fields->setFocus();
    m_fields->setCurrentCell(0, FieldColumn);
}

void EncapsulateDialog::fillFields()
{
    m_filling = true;
    m_fields->setRowCount(int(m_candidates.size()));
    for (int row = 0; row < int(m_candidates.size()); ++row) {
        const EncapsulationCandidate& c = m_candidates[std::size_t(row)];
        const auto item = [&](const QString& text, bool checkable) {
            auto* cell = new QTableWidgetItem(text);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (checkable)
                flags |= Qt::ItemIsUserCheckable;
            cell->setFlags(flags);
            return cell;
        };
        QTableWidgetItem* field = item(toQString(c.name), true);
        field->setCheckState(c.isPublic ? Qt::Checked : Qt::Unchecked);
        field->setFont(m_preview->font());
        m_fields->setItem(row, FieldColumn, field);
        QTableWidgetItem* property = item(toQString(c.property), false);
        m_fields->setItem(row, PropertyColumn, property);
        m_fields->setItem(row, LineColumn, item(QString::number(c.line), false));
        QTableWidgetItem* readOnly = item({}, true);
        readOnly->setCheckState(Qt::Unchecked);
        readOnly->setData(Qt::AccessibleTextRole, tr("Read-only %1").arg(toQString(c.property)));
        m_fields->setItem(row, ReadOnlyColumn, readOnly);
    }
    m_filling = false;
}

void EncapsulateDialog::itemChanged(QTableWidgetItem* item)
{
    if (m_filling)
        return;
    // A read-only property is a field taken; a field left is no property at all.
    m_filling = true;
    if (item->column() == ReadOnlyColumn && item->checkState() == Qt::Checked)
        m_fields->item(item->row(), FieldColumn)->setCheckState(Qt::Checked);
    if (item->column() == FieldColumn && item->checkState() == Qt::Unchecked)
        m_fields->item(item->row(), ReadOnlyColumn)->setCheckState(Qt::Unchecked);
    m_filling = false;
    update();
}

void EncapsulateDialog::update()
{
    m_request.fields.clear();
    m_request.readOnly.clear();
    for (int row = 0; row < m_fields->rowCount(); ++row) {
        const std::string& name = m_candidates[std::size_t(row)].name;
        if (m_fields->item(row, ReadOnlyColumn)->checkState() == Qt::Checked)
            m_request.readOnly.push_back(name);
        else if (m_fields->item(row, FieldColumn)->checkState() == Qt::Checked)
            m_request.fields.push_back(name);
    }
    if (m_request.fields.empty() && m_request.readOnly.empty()) {
        // The engine takes every public field when none is named: none ticked is no change.
        m_result = Encapsulation{};
        m_result.text = m_bytes;
    } else {
        m_result = encapsulate(m_bytes, m_style, m_request);
    }
    if (m_result.written())
        showPreview();
    else
        showRefusals();
}

void EncapsulateDialog::showPreview()
{
    m_changed = writtenLines(m_result.text, m_result.edits);
    m_preview->setPlainText(shownText(m_result.text));
    QList<QTextEdit::ExtraSelection> marks;
    const QColor colour = changedLineColour(m_preview->palette());
    for (const int line : m_changed) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_preview->document()->findBlockByNumber(line));
        mark.format.setBackground(colour);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    m_preview->setExtraSelections(marks);
    m_pages->setCurrentWidget(m_preview);
    const int count = int(m_changed.size());
    m_status->setText(m_request.fields.empty() && m_request.readOnly.empty()
                          ? tr("No field chosen: the class is unchanged.")
                      : count == 1 ? tr("1 line changed")
                                   : tr("%n lines changed", nullptr, count));
    m_preview->setAccessibleDescription(m_status->text());
    m_copy->setEnabled(!m_result.edits.empty());
}

void EncapsulateDialog::showRefusals()
{
    m_changed.clear();
    m_refusals->clear();
    for (const EncapsulationRefusal& r : m_result.refusals) {
        const QString why = toQString(r.message);
        m_refusals->addItem(r.line == 0 ? tr("The class: %1").arg(why)
                                        : tr("Line %1: %2").arg(r.line).arg(why));
    }
    m_pages->setCurrentWidget(m_refusals);
    const int count = int(m_result.refusals.size());
    m_status->setText(count == 1 ? tr("1 reason the class cannot be written")
                                 : tr("%n reasons the class cannot be written", nullptr, count));
    m_copy->setEnabled(false);
}

void EncapsulateDialog::copyClass()
{
    Clipboard::setText(QString::fromUtf8(m_result.text));
    accept();
}
