#include "ui/mainwindow/windowaccessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QSet>
#include <QWidget>

namespace {

// The class the factory makes frames for; one window class in this program.
const char* g_windowClass = nullptr;

QAccessibleInterface* windowFrame(const QString& key, QObject* object)
{
    if (!g_windowClass || key != QLatin1String(g_windowClass) || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A window's accessible name is its caption, unless it was given one.
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void makeWindowAccessible(const char* windowClassName, QWidget* client, QWidget* first)
{
    if (!g_windowClass) {
        g_windowClass = windowClassName;
        QAccessible::installFactory(windowFrame);
    }

    // Accessible children come in the order of the widgets' children, which raise() changes:
    // raising each control in the tab order puts them in that order. None overlap, so what
    // the window shows does not change.
    QSet<QWidget*> seen;
    for (QWidget* w = first; w && !seen.contains(w); w = w->nextInFocusChain()) {
        seen.insert(w);
        if (w->parentWidget() == client)
            w->raise();
    }
    for (QLabel* label : client->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() && label->buddy()->parentWidget() == client)
            label->stackUnder(label->buddy());
    }
}
