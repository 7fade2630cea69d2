#include "ui/services/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The program's translations, built in by qt_add_translations.
const QString OwnPath = QStringLiteral(":/i18n");
// Qt's own, where the program carries them (a static Qt); else the system's.
const QString BuiltInQtPath = QStringLiteral(":/qt-i18n");

struct Installed
{
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed translators;
    return translators;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> load(const QLocale& locale, const QString& name,
                                  const QStringList& folders)
{
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

} // namespace

void Translations::install(const QLocale& locale)
{
    Installed& now = installed();
    replace(now.own, load(locale, QStringLiteral("propwright"), {OwnPath}));
    // Qt's texts follow the program's language, not a language the program has no texts in:
    // English texts around Qt's German buttons would read worse than English throughout.
    std::unique_ptr<QTranslator> qt;
    if (now.own) {
        const QLocale language(now.own->language());
        qt = load(language, QStringLiteral("qtbase"),
                  {BuiltInQtPath, QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    }
    replace(now.qt, std::move(qt));
}

QString Translations::languageName()
{
    //: The name of this translation's language, written in that language: Deutsch, Français.
    return QCoreApplication::translate("Translations", "English");
}
