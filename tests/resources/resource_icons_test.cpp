// The window icon reaches the program through the compiled-in resources, one file per size.
#include <QImage>
#include <QTest>

class ResourceIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void windowIcon_data();
    void windowIcon();
};

void ResourceIconsTest::windowIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 256})
        QTest::addRow("%d px", size) << size;
}

void ResourceIconsTest::windowIcon()
{
    QFETCH(int, size);
    const QString path = QStringLiteral(":/icons/propwright-%1.png").arg(size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " is missing or unreadable"));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY2(image.hasAlphaChannel(), "the icon must keep its transparency");

    // The page stands clear of the top left corner and fills the middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

QTEST_GUILESS_MAIN(ResourceIconsTest)
#include "resource_icons_test.moc"
