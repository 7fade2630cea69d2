#include "ui/paste/pastereportmodel.h"

namespace {

// A name from the text may hold a tab or a control character, which would move the rest of the
// row about.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace

PasteReportModel::PasteReportModel(QList<ReportedEntry> entries, const QFont& codeFont,
                                   QObject* parent)
    : QAbstractTableModel(parent), m_entries(std::move(entries)), m_codeFont(codeFont)
{
}

int PasteReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int PasteReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PasteReportModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReportedEntry& entry = m_entries[index.row()];
    const bool shown = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    switch (index.column()) {
    case WhereColumn:
        return role == Qt::DisplayRole ? QVariant(entry.where) : QVariant();
    case WhatColumn:
        if (role == Qt::FontRole)
            return m_codeFont;
        return shown ? QVariant(oneLine(entry.what)) : QVariant();
    case ReasonColumn:
        return shown ? QVariant(entry.reason) : QVariant();
    default:
        return {};
    }
}

QVariant PasteReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case WhereColumn:
        return tr("Where");
    case WhatColumn:
        return tr("What");
    case ReasonColumn:
        return tr("Reason");
    default:
        return {};
    }
}

Qt::ItemFlags PasteReportModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
