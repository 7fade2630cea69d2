#pragma once

#include "ui/paste/pastereport.h"

#include <QAbstractTableModel>
#include <QFont>

// The entries of a paste's report as a table for a view: the place, what the entry is about and
// why, one row each; the names of what it is about in the code's font. A reason longer than its
// column shows whole in its tooltip. Nothing is editable.
class PasteReportModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { WhereColumn, WhatColumn, ReasonColumn, ColumnCount };

    PasteReportModel(QList<ReportedEntry> entries, const QFont& codeFont,
                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<ReportedEntry> m_entries;
    QFont m_codeFont;
};
