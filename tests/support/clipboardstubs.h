#pragma once

#include "ui/services/clipboard.h"

#include <QMimeData>

#include <memory>
#include <utility>

// Clipboards that a test puts in the system's place (Clipboard::setSystemForTesting).

// A clipboard that refuses text, as one held open by another program does, keeps what it held
// and holds nothing that can be pasted.
class BusyClipboard : public SystemClipboard
{
public:
    bool putText(const QString&) override { return false; }
    const QMimeData* mimeData() const override { return nullptr; }
};

// The clipboard that Paste reads: what it is given, or no clipboard at all. It refuses text.
class GivenClipboard : public SystemClipboard
{
public:
    explicit GivenClipboard(std::unique_ptr<QMimeData> data) : m_data(std::move(data)) {}
    bool putText(const QString&) override { return false; }
    const QMimeData* mimeData() const override { return m_data.get(); }

private:
    std::unique_ptr<QMimeData> m_data;
};

// A clipboard that holds text as the system's does: what a test puts on it and what Copy puts
// there after.
class TextClipboard : public SystemClipboard
{
public:
    explicit TextClipboard(const QString& text) { putText(text); }
    bool putText(const QString& text) override
    {
        m_data = std::make_unique<QMimeData>();
        m_data->setText(text);
        return true;
    }
    const QMimeData* mimeData() const override { return m_data.get(); }
    QString text() const { return m_data->text(); }

private:
    std::unique_ptr<QMimeData> m_data;
};
