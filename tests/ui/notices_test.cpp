// The notices the program shows are the file the build wrote, built into the program.

#include "ui/services/notices.h"

#include <QFile>
#include <QTest>

class NoticesTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInNoticesAreTheFile();
};

void NoticesTest::builtInNoticesAreTheFile()
{
    QFile file(QStringLiteral(PROPWRIGHT_NOTICES_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QString notices = thirdPartyNotices();
    QVERIFY(notices.startsWith(QStringLiteral("Third-party notices for Propwright ")));
    QCOMPARE(notices, QString::fromUtf8(file.readAll()));
}

QTEST_APPLESS_MAIN(NoticesTest)
#include "notices_test.moc"
