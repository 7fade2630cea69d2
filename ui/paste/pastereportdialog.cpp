#include "ui/paste/pastereportdialog.h"

#include "ui/paste/pastereportmodel.h"
#include "ui/services/clipboard.h"
#include "ui/services/errorbox.h"
#include "ui/widgets/captionroom.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The name column asks for no more than this many of the code font's average characters: a
// name thousands of characters long is elided, and shown whole in its tooltip.
constexpr int WidestNameChars = 60;
// The rows the list shows before it scrolls.
constexpr int TallestRows = 20;
// What the dialog leaves of the screen's available area on either side, and the least it is.
constexpr int ScreenMargin = 32;
constexpr QSize SmallestSize(480, 240);

} // namespace

PasteReportDialog::PasteReportDialog(const PasteReport& report, const QFont& codeFont,
                                     QWidget* parent)
    : QDialog(parent), m_report(report), m_codeFont(codeFont), m_lines(new QTreeView(this))
{
    setObjectName(QStringLiteral("PasteReportDialog"));
    setWindowTitle(ErrorBox::caption());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("reportIcon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                        .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
    icon->setAlignment(Qt::AlignTop);
    auto* summary = new QLabel(report.summary, this);
    summary->setObjectName(QStringLiteral("reportSummary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary->setWordWrap(true);

    // A model and uniform rows: thousands of entries cost no more than the rows in view.
    m_lines->setObjectName(QStringLiteral("reportLines"));
    m_lines->setModel(new PasteReportModel(report.entries, codeFont, m_lines));
    m_lines->setRootIsDecorated(false);
    m_lines->setItemsExpandable(false);
    m_lines->setUniformRowHeights(true);
    m_lines->setAllColumnsShowFocus(true);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->setTextElideMode(Qt::ElideRight);
    m_lines->setWordWrap(false);
    QHeaderView* header = m_lines->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(PasteReportModel::WhatColumn, QHeaderView::Stretch);
    // No entries (a paste that took everything but left a class's other code) is told by the
    // summary alone.
    m_lines->setVisible(!report.entries.isEmpty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("cmdCopyReport"));
    // Enter closes the report wherever the focus is; only a click or Space copies.
    copy->setAutoDefault(false);
    close->setDefault(true);
    for (QAbstractButton* button : buttons->buttons())
        giveCaptionRoom(button);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(copy, &QPushButton::clicked, this,
            [this] { ErrorBox::guard([this] { copyReport(); }); });

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addWidget(summary, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_lines, 1);
    layout->addWidget(buttons);

    resize(fittedSize());
    close->setFocus();
}

void PasteReportDialog::present(const PasteReport& report, const QFont& codeFont, QWidget* parent)
{
    if (ErrorBox::presentedForTesting(report.plainText()))
        return;
    PasteReportDialog dialog(report, codeFont, parent);
    dialog.exec();
}

void PasteReportDialog::copyReport() const
{
    Clipboard::setText(m_report.plainText());
}

QSize PasteReportDialog::fittedSize() const
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    const QRect available = screen->availableGeometry();
    const QSize largest(std::max(available.width() - 2 * ScreenMargin, 1),
                        std::max(available.height() - 2 * ScreenMargin, 1));
    const QSize smallest = SmallestSize.boundedTo(largest);

    QSize wanted = sizeHint();
    if (!m_lines->isHidden()) {
        // The list's part of the hint is a view's small default: it wants its columns whole, the
        // names' up to a limit, and some rows.
        const QAbstractItemModel* model = m_lines->model();
        // QTreeView keeps its override protected; QAbstractItemView's is public.
        const QAbstractItemView* view = m_lines;
        const int widestName = WidestNameChars * QFontMetrics(m_codeFont).averageCharWidth();
        int columns = 0;
        for (int column = 0; column < model->columnCount(); ++column) {
            int width = std::max(view->sizeHintForColumn(column),
                                 m_lines->header()->sectionSizeHint(column));
            if (column == PasteReportModel::WhatColumn)
                width = std::min(width, widestName);
            columns += width;
        }
        const int frame = 2 * m_lines->frameWidth();
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_lines);
        const QMargins margins = layout()->contentsMargins();
        wanted.setWidth(std::max(wanted.width(),
                                 margins.left() + columns + frame + scrollBar + margins.right()));
        const int rows = std::min(model->rowCount(), TallestRows);
        const int listHeight = m_lines->header()->sizeHint().height() +
                               rows * m_lines->sizeHintForRow(0) + frame + scrollBar;
        wanted.rheight() += listHeight - m_lines->sizeHint().height();
    }
    return wanted.expandedTo(smallest).boundedTo(largest);
}
