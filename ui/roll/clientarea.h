#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <vector>

// The window's client area, under the caption bar. Controls anchored to its edges keep their
// distance to those edges whatever its size, stretching between two opposite ones; the others
// keep their place. When the area is smaller than the distances (a rolled-up window), a
// stretched control shrinks to nothing and takes its size back as the area grows again.
class ClientArea : public QWidget
{
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    // Anchors a child to the given edges, at the distances it has from them now.
    void anchor(QWidget* child, Qt::Edges edges);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Anchored
    {
        QPointer<QWidget> child;
        Qt::Edges edges;
        QMargins distances;
    };

    std::vector<Anchored> m_anchored;
};
