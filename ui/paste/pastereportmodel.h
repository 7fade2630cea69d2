#pragma once

#include "ui/paste/pastereport.h"

#include <QAbstractTableModel>
#include <QFont>

// The skipped lines of a paste's report as a table for a view: the place, the line and the
// reason, one row each. The line is shown in the code's font on one line, its control
// characters as spaces; its tooltip is the line as it stands. Nothing is editable.
class PasteReportModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { WhereColumn, CodeColumn, ReasonColumn, ColumnCount };

    PasteReportModel(QList<ReportedLine> lines, const QFont& codeFont, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<ReportedLine> m_lines;
    QFont m_codeFont;
};
