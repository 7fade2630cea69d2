#include "ui/services/untranslateddefaultstext.h"

#include <QCoreApplication>

namespace {

// The names a message lists before it stops; a list as long as the window's is no message.
constexpr qsizetype ListedNames = 10;

} // namespace

QString untranslatedDefaultsText(const CodeStyle& style, const QStringList& names)
{
    QStringList listed;
    for (const QString& name : names.first(std::min(names.size(), ListedNames))) {
        listed << (name.isEmpty()
                       ? QCoreApplication::translate("UntranslatedDefaults", "the Default box")
                       : name);
    }
    if (names.size() > ListedNames)
        listed << QStringLiteral("…");
    return QCoreApplication::translate(
               "UntranslatedDefaults",
               "Defaults that the %1 style has no exact form of stay as they stand: %2.")
        .arg(QString::fromUtf8(style.name.data(), qsizetype(style.name.size())),
             listed.join(QStringLiteral(", ")));
}
