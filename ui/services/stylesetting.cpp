#include "ui/services/stylesetting.h"

#include <QSettings>

#include <memory>

namespace {

const QString StyleKey = QStringLiteral("codeStyle");

QString testFile;

std::unique_ptr<QSettings> openSettings()
{
    if (!testFile.isEmpty())
        return std::make_unique<QSettings>(testFile, QSettings::IniFormat);
    // The organisation and application names that the application sets.
    return std::make_unique<QSettings>();
}

} // namespace

CodeStyleId StyleSetting::load()
{
    const std::unique_ptr<QSettings> settings = openSettings();
    if (settings->status() != QSettings::NoError)
        return defaultCodeStyle().id;
    // Kept by the command-line name, which stays the same when the window's names change.
    const QByteArray name = settings->value(StyleKey).toString().toUtf8();
    const CodeStyle* style = findCodeStyle(std::string_view(name.constData(), name.size()));
    return style ? style->id : defaultCodeStyle().id;
}

void StyleSetting::save(CodeStyleId style)
{
    const std::string_view name = codeStyle(style).commandName;
    const std::unique_ptr<QSettings> settings = openSettings();
    settings->setValue(StyleKey, QString::fromUtf8(name.data(), qsizetype(name.size())));
    // Written now; a place that cannot be written keeps the old setting, and the window goes on.
    settings->sync();
}

void StyleSetting::keepInFile(const QString& path)
{
    testFile = path;
}
