#include "ui/mainwindow/codestylemenu.h"

#include "ui/services/boxtext.h"
#include "ui/services/stylesetting.h"

#include <QActionGroup>
#include <QMenu>

CodeStyleMenu::CodeStyleMenu(QWidget* parent) : QObject(parent)
{
    m_menu = new QMenu(tr("Code Style"), parent);
    m_menu->setObjectName(QStringLiteral("mnuCodeStyle"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const CodeStyle& style : codeStyles()) {
        QAction* action = m_menu->addAction(toQString(std::string(style.name)));
        // mnuStyleSub, mnuStyleVba, mnuStyleGambas
        QString name = toQString(std::string(style.commandName));
        name[0] = name[0].toUpper();
        action->setObjectName(QStringLiteral("mnuStyle") + name);
        action->setCheckable(true);
        group->addAction(action);
        m_actions.append(action);
        const CodeStyleId id = style.id;
        connect(action, &QAction::triggered, this, [this, id] { choose(id); });
    }
    m_style = StyleSetting::load();
    m_actions.at(qsizetype(m_style))->setChecked(true);
}

void CodeStyleMenu::choose(CodeStyleId style)
{
    const CodeStyleId previous = m_style;
    m_style = style;
    StyleSetting::save(style);
    emit chosen(style, previous);
}
