#include "barewindow.h"

#include "model/styles/codestyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string_view>

void buildBareWindow(QWidget& window)
{
    window.resize(734, 412);
    window.setWindowTitle(QStringLiteral("Propwright (dbl click title to roll up/down)"));
    auto* client = new QWidget(&window);
    client->setGeometry(4, 33, 726, 375);
    for (int i = 0; i < 3; ++i)
        (new QPushButton(&window))->setGeometry(620 + 36 * i, 4, 36, 28);

    const auto place = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
        return w;
    };
    place(new QCheckBox(QStringLiteral("Top Most"), client), 8, 7, 92, 16);
    place(new QLabel(QStringLiteral("Prefix:"), client), 149, 12, 32, 13);
    place(new QLineEdit(QStringLiteral("m_"), client), 192, 8, 65, 21);
    place(new QCheckBox(QStringLiteral("Test Changed"), client), 266, 10, 85, 17);
    place(new QLineEdit(client), 8, 34, 184, 21);
    auto* type = new QComboBox(client);
    type->setEditable(true);
    for (const std::string_view t : defaultCodeStyle().types)
        type->addItem(QString::fromUtf8(t.data(), qsizetype(t.size())));
    place(type, 198, 34, 145, 21);
    place(new QPlainTextEdit(QStringLiteral("gets/sets\n"), client), 8, 60, 184, 63);
    place(new QCheckBox(QStringLiteral("Read"), client), 198, 69, 69, 17);
    place(new QCheckBox(QStringLiteral("Write"), client), 290, 69, 53, 17);
    place(new QLineEdit(client), 198, 104, 145, 21);
    place(new QPushButton(QStringLiteral("New Property"), client), 8, 128, 84, 34);
    place(new QPushButton(QStringLiteral("Create"), client), 94, 128, 84, 34);
    place(new QPushButton(QStringLiteral("Erase All"), client), 180, 129, 84, 33);
    place(new QPushButton(QStringLiteral("Copy"), client), 266, 129, 84, 33);
    auto* list = new QTreeWidget(client);
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"),
                           QStringLiteral("Default"), QStringLiteral("Read"),
                           QStringLiteral("Write"), QStringLiteral("Help")});
    place(list, 357, 0, 369, 167);
    place(new QPlainTextEdit(client), 0, 167, 726, 208);
}
