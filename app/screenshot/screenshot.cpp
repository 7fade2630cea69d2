// Writes the screenshot that the software centre shows: the window at the size it is created
// with, offscreen, after two example properties have been created through its own controls.
// Usage: propwright-screenshot FILE.png

#include "app/icon/appicon.h"
#include "ui/mainwindow/tform1.h"
#include "ui/services/application.h"
#include "ui/services/stylesetting.h"
#include "ui/services/translations.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

template <typename Control>
Control* control(const TForm1& form, const char* name)
{
    auto* c = form.findChild<Control*>(QLatin1String(name));
    if (!c)
        qFatal("the window has no control %s", name);
    return c;
}

void create(const TForm1& form, const QString& name, const QString& type,
            const QString& defaultValue, const QString& help)
{
    control<QPushButton>(form, "cmdNewProperty")->click();
    control<QLineEdit>(form, "txtPropertyName")->setText(name);
    control<QComboBox>(form, "cboType")->setCurrentText(type);
    control<QLineEdit>(form, "txtDefaultValue")->setText(defaultValue);
    control<QPlainTextEdit>(form, "txtHelp")->setPlainText(help);
    control<QPushButton>(form, "cmdCreate")->click();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: propwright-screenshot FILE.png\n";
        return 2;
    }
    app.setWindowIcon(applicationIcon());
    // In the language the environment names, as the program would be (LANG=de_DE.UTF-8).
    Translations::install(QLocale::system());
    // The default code style, whatever the user who builds has chosen.
    const QTemporaryDir noSettings;
    StyleSetting::keepInFile(noSettings.filePath(QStringLiteral("none.ini")));
    TForm1 form;
    form.show();
    create(form, QStringLiteral("Title"), QStringLiteral("String"), QStringLiteral("\"Untitled\""),
           QStringLiteral("gets/sets the caption shown on top"));
    create(form, QStringLiteral("Count"), QStringLiteral("Int"), QStringLiteral("0"),
           QStringLiteral("gets/sets the number of items"));
    QCoreApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
