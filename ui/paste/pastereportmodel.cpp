#include "ui/paste/pastereportmodel.h"

namespace {

// A tab or a stray control character would move the rest of the line about, and a line break
// would make the row taller than the others.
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

PasteReportModel::PasteReportModel(QList<ReportedLine> lines, const QFont& codeFont,
                                   QObject* parent)
    : QAbstractTableModel(parent), m_lines(std::move(lines)), m_codeFont(codeFont)
{
}

int PasteReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int PasteReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PasteReportModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReportedLine& line = m_lines[index.row()];
    switch (index.column()) {
    case WhereColumn:
        return role == Qt::DisplayRole ? QVariant(line.where) : QVariant();
    case CodeColumn:
        if (role == Qt::DisplayRole)
            return oneLine(line.text);
        if (role == Qt::ToolTipRole)
            return line.text;
        if (role == Qt::FontRole)
            return m_codeFont;
        return {};
    case ReasonColumn:
        // A reason can be longer than its column leaves room for.
        return role == Qt::DisplayRole || role == Qt::ToolTipRole ? QVariant(line.reason)
                                                                  : QVariant();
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
    case CodeColumn:
        return tr("Line");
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
