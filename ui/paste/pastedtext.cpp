#include "ui/paste/pastedtext.h"

#include "model/text/windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The texts' context for the translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PastedText)
};

[[noreturn]] void refuse(const QString& message)
{
    throw PasteRefused(message.toStdString());
}

bool allLocalFiles(const QList<QUrl>& urls)
{
    return !urls.isEmpty() &&
           std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// Reads at most one byte more than the space left, so that neither a large file nor one that
// grows while it is read is read whole.
PastedText readTextFile(const QString& path, qint64& spaceLeft)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.isFile())
        refuse(Texts::tr("\"%1\" is not a file.").arg(name));
    if (info.size() > spaceLeft)
        refuse(Texts::tr("\"%1\" is too large to paste (more than 16 MB in all).").arg(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(Texts::tr("Cannot read \"%1\": %2").arg(name, file.errorString()));
    const QByteArray bytes = file.read(spaceLeft + 1);
    if (file.error() != QFileDevice::NoError)
        refuse(Texts::tr("Cannot read \"%1\": %2").arg(name, file.errorString()));
    if (bytes.size() > spaceLeft)
        refuse(Texts::tr("\"%1\" is too large to paste (more than 16 MB in all).").arg(name));
    spaceLeft -= bytes.size();

    // A byte order mark at the start is skipped; a zero byte means the file holds something
    // else than text.
    if (bytes.contains('\0'))
        refuse(Texts::tr("\"%1\" is not a text file.").arg(name));
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        return {name, text};
    const std::string utf8 = utf8FromWindows1252(std::string_view(bytes.constData(), bytes.size()));
    return {name, QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), true};
}

} // namespace

PasteOffer pasteOffer(const QMimeData& data)
{
    PasteOffer offer;
    if (data.hasUrls())
        offer.urls = data.urls();
    offer.text = data.text();
    return offer;
}

bool offersPaste(const QMimeData* data)
{
    if (!data)
        return false;
    if (data->hasText())
        return true;
    const QList<QUrl> urls = data->hasUrls() ? data->urls() : QList<QUrl>();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

std::vector<PastedText> pastedTexts(const PasteOffer& offer)
{
    // File managers put the files' paths beside their URLs as text: the files come first.
    // A web link is taken as its text.
    if (allLocalFiles(offer.urls)) {
        std::vector<PastedText> texts;
        qint64 spaceLeft = MaxPasteSize;
        for (const QUrl& url : offer.urls) {
            const QString path = url.toLocalFile();
            texts.push_back(readTextFile(path, spaceLeft));
        }
        return texts;
    }
    if (offer.text.size() > MaxPasteSize)
        refuse(Texts::tr("The text is too large to paste (more than 16 MB)."));
    return {{QString(), offer.text}};
}
