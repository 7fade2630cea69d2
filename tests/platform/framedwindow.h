#pragma once

#include "ui/platform/captionbar.h"
#include "ui/platform/drawnframe.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <optional>

// A top-level window around a client with two line edits, framed as the program frames its
// window: the window is sized around the client from the frame's margins, then shown.
struct FramedWindow
{
    static constexpr QSize ClientSize{320, 200};

    QWidget window;
    QWidget* client = new QWidget(&window);
    QLineEdit* first = new QLineEdit(client);
    QLineEdit* second = new QLineEdit(client);
    std::unique_ptr<WindowFrame> frame;
    DrawnFrame* drawn = nullptr;
    CaptionBar* bar = nullptr;

    FramedWindow() : FramedWindow(std::nullopt) {}

    // A window with a font of its own, set before the frame sizes the window.
    explicit FramedWindow(const std::optional<QFont>& font)
    {
        if (font)
            window.setFont(*font);
        window.setWindowTitle(QStringLiteral("Framed window"));
        first->setGeometry(10, 10, 150, 22);
        second->setGeometry(10, 40, 150, 22);
        client->resize(ClientSize);
        // The drawn frame on every platform, also where the program gets the system's own.
        auto drawnFrame = std::make_unique<DrawnFrame>(&window, client);
        drawn = drawnFrame.get();
        frame = std::move(drawnFrame);
        bar = window.findChild<CaptionBar*>();
        window.resize(client->size().grownBy(frame->clientMargins()));
    }

    bool show()
    {
        window.move(30, 30);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    bool showActive()
    {
        if (!show())
            return false;
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QWindow* handle() const { return window.windowHandle(); }

    // A point of a child widget in the window's coordinates, for the window-level mouse events
    // that go through the same routing as the window system's.
    QPoint inWindow(const QWidget* widget, QPoint pos) const { return widget->mapTo(&window, pos); }
    QPoint inWindow(const QWidget* widget) const
    {
        return inWindow(widget, widget->rect().center());
    }
};
