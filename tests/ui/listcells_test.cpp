// The list's cells as they are drawn: every cell of a row stands on the same baseline, the help
// cell's return sign too, whichever font that sign comes from.

#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"
#include "ui/list/propertylistmodel.h"

#include <QImage>

namespace {

// The lowest pixel row, in the grabbed image, where the text of the cell has ink in the width
// of its first character: the baseline of a first character that stands on it. -1 without ink.
int firstCharacterBottom(const PropertyListView* list, const QImage& image, int row, int column)
{
    const QModelIndex index = list->model()->index(row, column);
    const QRect cell = list->visualRect(index);
    const QString text = index.data().toString();
    const qreal ratio = image.devicePixelRatio();
    // From the cell's left edge to past its first character: the style's margin is narrower
    // than a character.
    const int reach = 2 * list->fontMetrics().horizontalAdvance(text.left(1));
    const QRect pixels(QPoint(qFloor(cell.left() * ratio), qFloor(cell.top() * ratio)),
                       QPoint(qCeil((cell.left() + reach) * ratio), qCeil(cell.bottom() * ratio)));
    int bottom = -1;
    int inkStart = -1;
    for (int x = pixels.left(); x <= pixels.right() && x < image.width(); ++x) {
        bool ink = false;
        for (int y = pixels.top(); y <= pixels.bottom() && y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                ink = true;
                bottom = std::max(bottom, y);
            }
        }
        if (ink && inkStart < 0)
            inkStart = x;
        // The first character ends at the first column without ink after it began.
        if (!ink && inkStart >= 0)
            break;
    }
    return bottom;
}

} // namespace

class ListCellsTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void cellsOfARowShareTheirBaseline_data();
    void cellsOfARowShareTheirBaseline();
};

void ListCellsTest::cellsOfARowShareTheirBaseline_data()
{
    QTest::addColumn<QString>("help");
    // Each first character stands on the baseline, with nothing below it: N, I, h, n, m.
    QTest::newRow("one help line") << "hm";
    QTest::newRow("two help lines: a return sign between") << "n\nm";
    QTest::newRow("an empty line") << "m\n\nn";
}

void ListCellsTest::cellsOfARowShareTheirBaseline()
{
    QFETCH(QString, help);
    setInputs(*form, {"Name", "Int", "", help, true, true, "m_", true});
    click(*form, "cmdCreate");
    setInputs(*form, {"Next", "Int", "", "h", true, true, "m_", true});
    click(*form, "cmdCreate");
    PropertyListView* list = propertyList(*form);
    QCOMPARE(list->model()->rowCount(), 2);
    const QImage image = list->viewport()->grab().toImage();

    for (int row = 0; row < 2; ++row) {
        const int name = firstCharacterBottom(list, image, row, PropertyListModel::NameColumn);
        QVERIFY2(name >= 0, "no ink in the name cell");
        for (int column :
             {int(PropertyListModel::TypeColumn), int(PropertyListModel::HelpColumn)}) {
            const QString text =
                list->model()->index(row, column).data().toString().replace("\r\n", "|");
            QVERIFY2(firstCharacterBottom(list, image, row, column) == name,
                     qPrintable(QStringLiteral("row %1, \"%2\": its text stands %3 pixels lower "
                                               "than the name's")
                                    .arg(row)
                                    .arg(text)
                                    .arg(firstCharacterBottom(list, image, row, column) - name)));
        }
    }
}

QTEST_MAIN(ListCellsTest)
#include "listcells_test.moc"
