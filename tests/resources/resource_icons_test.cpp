// The window icon reaches the program through the compiled-in resources, one image per size
// that a window shows; the large image is the desktop entry's alone.
#include "app/icon/appicon.h"

#include <QImage>
#include <QTest>

class ResourceIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void windowIconSizes();
    void windowIcon_data();
    void windowIcon();
};

void ResourceIconsTest::windowIconSizes()
{
    QCOMPARE(applicationIcon().availableSizes(),
             QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
}

void ResourceIconsTest::windowIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48})
        QTest::addRow("%d px", size) << size;
}

void ResourceIconsTest::windowIcon()
{
    QFETCH(int, size);
    const QImage image = applicationIcon().pixmap(QSize(size, size)).toImage();
    QVERIFY2(!image.isNull(), "the image is missing or unreadable");
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY2(image.hasAlphaChannel(), "the icon must keep its transparency");

    // The page stands clear of the top left corner and fills the middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

QTEST_MAIN(ResourceIconsTest)
#include "resource_icons_test.moc"
