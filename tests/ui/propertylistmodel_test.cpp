// The list's model on its own: the cells it shows for a record, the help cells staying with
// their records through every change, the drag data it takes, and Qt's own model checks over a
// long random run of the list's undoable steps, with a view that must follow each of them.

#include "model/records/propertylist.h"
#include "tests/support/testrecords.h"
#include "ui/list/liststeps.h"
#include "ui/list/propertylistmodel.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

#include <map>
#include <memory>
#include <optional>

namespace {

struct Row
{
    TProperty record;
    QString helpCell; // what the list must show of the help
};

// A record with the help that the help box held as typed, or read from code (typed null).
struct Sample
{
    TProperty record;
    QString typed;
    QString helpCell;

    ListRecords records() const
    {
        return typed.isNull() ? ListRecords::read({record})
                              : ListRecords::typed(record, typed.endsWith("\r\n"));
    }
};

// Records whose help cells differ by how their help was given, with what each must show.
const Sample Samples[] = {
    {record("A", "Long", "0", {"a", "b"}, true, true, true), "a\r\nb", "a\r\nb"},
    {record("B", "String", "", {"b"}, true, false, true), "b\r\n", "b\r\n"},
    {record("C", "Byte", "", {"c", "d"}, false, true, false), QString(), "c\r\nd\r\n"},
    {record("D", "Int", "1", {}, true, true, true), "", ""},
    {record("E", "Int", "", {""}, true, true, true), "\r\n", "\r\n"},
    {record("F", "Date", "", {"f"}, true, true, true), "f", "f"},
};

QStringList cells(const QAbstractItemModel& model, int row)
{
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c)
        texts << model.index(row, c).data().toString();
    return texts;
}

// The rows as the view has laid them out, each by its name: what the view knows of the model's
// rows, which it learns only from the model's signals. Bounded, so that a view out of step with
// the model cannot go round for ever.
QStringList viewNames(const QTreeView& view)
{
    QStringList names;
    QModelIndex row = view.model()->index(0, 0);
    for (int i = 0; row.isValid() && i <= view.model()->rowCount(); ++i) {
        names << row.data().toString();
        row = view.indexBelow(row);
    }
    return names;
}

} // namespace

class PropertyListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void cellsOfARecord_data();
    void cellsOfARecord();
    void helpCellsStayWithTheirRecords_data();
    void helpCellsStayWithTheirRecords();
    void dragData_data();
    void dragData();
    void randomStepsKeepModelAndViewWhole();

private:
    TPropertyList records;
};

void PropertyListModelTest::cellsOfARecord_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("typed help, no break after the last line")
        << 0 << QStringList{"A", "Long", "0", "true", "true", "a\r\nb"};
    QTest::newRow("typed help, a break after the last line")
        << 1 << QStringList{"B", "String", "", "true", "false", "b\r\n"};
    QTest::newRow("help read from code: a break after each line")
        << 2 << QStringList{"C", "Byte", "", "false", "true", "c\r\nd\r\n"};
    QTest::newRow("no help") << 3 << QStringList{"D", "Int", "1", "true", "true", ""};
    QTest::newRow("one empty help line")
        << 4 << QStringList{"E", "Int", "", "true", "true", "\r\n"};
}

// Row i shows record i: its texts as stored, read and write as true or false, and the help box's
// text that its help lines came from.
void PropertyListModelTest::cellsOfARecord()
{
    QFETCH(int, sample);
    QFETCH(QStringList, cells);
    records.clear();
    PropertyListModel model(records);
    ListRecords added = Samples[sample].records();
    model.insert(0, added);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(::cells(model, 0), cells);
    QCOMPARE(records.at(0), Samples[sample].record);
    QCOMPARE(model.headerData(PropertyListModel::HelpColumn, Qt::Horizontal).toString(),
             QString("Help"));
}

void PropertyListModelTest::helpCellsStayWithTheirRecords_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // the place, or for a take the count
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("helpCells");
    // The list starts as A (typed, "a\r\nb"), B (typed, "b\r\n"), C (read) and F (typed, "f").
    QTest::newRow("first moved to the end") << "move" << 0 << 3 << QStringList{"B", "C", "F", "A"}
                                            << QStringList{"b\r\n", "c\r\nd\r\n", "f", "a\r\nb"};
    QTest::newRow("last moved to the front") << "move" << 3 << 0 << QStringList{"F", "A", "B", "C"}
                                             << QStringList{"f", "a\r\nb", "b\r\n", "c\r\nd\r\n"};
    QTest::newRow("two taken from the middle, put back in front")
        << "take" << 1 << 2 << QStringList{"B", "C", "A", "F"}
        << QStringList{"b\r\n", "c\r\nd\r\n", "a\r\nb", "f"};
    QTest::newRow("all taken, put back") << "take" << 0 << 4 << QStringList{"A", "B", "C", "F"}
                                         << QStringList{"a\r\nb", "b\r\n", "c\r\nd\r\n", "f"};
}

// How a record's help was given, and the style whose language its default stayed in, stay with
// the record wherever it goes, and come back with it.
void PropertyListModelTest::helpCellsStayWithTheirRecords()
{
    QFETCH(QString, step);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, names);
    QFETCH(QStringList, helpCells);
    records.clear();
    PropertyListModel model(records);
    const std::map<QString, std::optional<CodeStyleId>> writtenIn{
        {"A", CodeStyleId::Vba}, {"B", std::nullopt}, {"C", CodeStyleId::Gambas}, {"F", {}}};
    for (int sample : {0, 1, 2, 5}) {
        ListRecords added = Samples[sample].records();
        added.writtenIn = {writtenIn.at(QString::fromStdString(added.records.front().Description))};
        model.insert(model.rowCount(), added);
    }
    if (step == "move") {
        model.move(from, to);
    } else {
        ListRecords taken = model.take(from, to);
        QCOMPARE(model.rowCount(), 4 - to);
        model.insert(0, taken);
        QCOMPARE(taken.size(), std::size_t(0));
    }
    QStringList shownNames;
    QStringList shownHelp;
    for (int row = 0; row < model.rowCount(); ++row) {
        shownNames << ::cells(model, row).value(PropertyListModel::NameColumn);
        shownHelp << ::cells(model, row).value(PropertyListModel::HelpColumn);
        QCOMPARE(QString::fromStdString(records.at(std::size_t(row)).Description),
                 shownNames.last());
        QCOMPARE(model.writtenIn(row), writtenIn.at(shownNames.last()));
    }
    QCOMPARE(shownNames, names);
    QCOMPARE(shownHelp, helpCells);
}

void PropertyListModelTest::dragData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("row"); // what draggedRow finds: -1 for none
    QTest::newRow("a row of this list") << "own 1" << 1;
    QTest::newRow("the last row of this list") << "own 2" << 2;
    QTest::newRow("a row of another list") << "other 1" << -1;
    QTest::newRow("a row this list does not have") << "forged 3" << -1;
    QTest::newRow("a place that is not a number") << "forged x" << -1;
    QTest::newRow("text") << "text" << -1;
    QTest::newRow("nothing") << "none" << -1;
}

// A dragged row is taken as a move by the list it came from only; anything else is not a row.
void PropertyListModelTest::dragData()
{
    QFETCH(QString, data);
    QFETCH(int, row);
    records.clear();
    PropertyListModel model(records);
    for (int sample = 0; sample < 3; ++sample) {
        ListRecords added = Samples[sample].records();
        model.insert(model.rowCount(), added);
    }
    TPropertyList otherRecords;
    PropertyListModel other(otherRecords);
    ListRecords added = Samples[0].records();
    other.insert(0, added);

    std::unique_ptr<QMimeData> mime;
    const QString kind = data.section(' ', 0, 0);
    const QString place = data.section(' ', 1, 1);
    if (kind == "own") {
        mime.reset(model.mimeData({model.index(place.toInt(), 0), model.index(place.toInt(), 5)}));
    } else if (kind == "other") {
        mime.reset(other.mimeData({other.index(0, 0)}));
    } else if (kind == "forged") {
        // This list's own drag, its place replaced.
        mime.reset(model.mimeData({model.index(0, 0)}));
        const QString format = model.mimeTypes().value(0);
        QByteArray bytes = mime->data(format);
        bytes.truncate(bytes.indexOf(' ') + 1);
        mime->setData(format, bytes + place.toLatin1());
    } else if (kind == "text") {
        mime = std::make_unique<QMimeData>();
        mime->setText("1");
    }
    QCOMPARE(model.draggedRow(mime.get()), row);
    QCOMPARE(model.canDropMimeData(mime.get(), Qt::MoveAction, -1, -1, {}), row >= 0);
    QVERIFY(!model.canDropMimeData(mime.get(), Qt::CopyAction, -1, -1, {}));
}

// A long run of the list's steps (records put in, taken out, the whole list erased, rows moved,
// each undone and redone at random) under Qt's model checks, with a view: after every step the
// records, the cells and the view's own rows are what a plain record of the list's states says,
// and the pane was written once, or not at all where an erased list keeps its code.
void PropertyListModelTest::randomStepsKeepModelAndViewWhole()
{
    records.clear();
    PropertyListModel model(records);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTreeView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.resize(300, 200);
    view.show();
    int writes = 0;
    const ListStepTarget target{model, view, [&writes] { ++writes; }};
    QUndoStack steps;

    // Each state of the list, and whether the step that made it keeps the pane as it was.
    struct State
    {
        std::vector<Row> rows;
        bool keptPane = false;
    };
    std::vector<State> states{{}};
    std::size_t now = 0;
    QRandomGenerator random(20261216);
    const auto bounded = [&random](int limit) { return static_cast<int>(random.bounded(limit)); };

    for (int i = 0; i < 600; ++i) {
        std::vector<Row> rows = states[now].rows;
        const int count = static_cast<int>(rows.size());
        const int choice = bounded(10);
        writes = 0;
        int expectedWrites = 1;
        QString what;
        if (choice < 3) {
            const int at = bounded(count + 1);
            ListRecords added;
            std::vector<Row> addedRows;
            for (int n = 1 + bounded(3); n > 0; --n) {
                const Sample& sample = Samples[bounded(static_cast<int>(std::size(Samples)))];
                ListRecords one = sample.records();
                added.records.push_back(one.records.front());
                added.helpEndsWithBreak.push_back(one.helpEndsWithBreak.front());
                addedRows.push_back({sample.record, sample.helpCell});
            }
            what = QString("insert %1 at %2").arg(addedRows.size()).arg(at);
            rows.insert(rows.begin() + at, addedRows.begin(), addedRows.end());
            steps.push(new InsertStep(target, what, at, std::move(added)));
            states.resize(++now);
            states.push_back({rows, false});
        } else if (choice < 5 && count > 0) {
            const int at = bounded(count);
            const int n = 1 + bounded(count - at);
            what = QString("take %1 at %2").arg(n).arg(at);
            rows.erase(rows.begin() + at, rows.begin() + at + n);
            steps.push(new TakeStep(target, what, at, n));
            states.resize(++now);
            states.push_back({rows, false});
        } else if (choice < 6 && count > 0) {
            what = "erase all";
            rows.clear();
            steps.push(new TakeStep(target, what, 0, count, TakeStep::Pane::Kept,
                                    TakeStep::RowBack::Unselected));
            expectedWrites = 0;
            states.resize(++now);
            states.push_back({rows, true});
        } else if (choice < 7 && count > 1) {
            const int from = bounded(count);
            const int to = (from + 1 + bounded(count - 1)) % count;
            what = QString("move %1 to %2").arg(from).arg(to);
            const Row moved = rows[static_cast<std::size_t>(from)];
            rows.erase(rows.begin() + from);
            rows.insert(rows.begin() + to, moved);
            steps.push(new MoveStep(target, what, from, to));
            states.resize(++now);
            states.push_back({rows, false});
            QCOMPARE(view.selectionModel()->selectedRows(), QModelIndexList{model.index(to, 0)});
        } else if (choice < 9) {
            what = "undo";
            expectedWrites = now > 0 ? 1 : 0;
            steps.undo();
            if (now > 0)
                --now;
        } else {
            what = "redo";
            expectedWrites = now + 1 < states.size() && !states[now + 1].keptPane ? 1 : 0;
            steps.redo();
            if (now + 1 < states.size())
                ++now;
        }
        const QByteArray where = QString("step %1, %2").arg(i).arg(what).toLatin1();

        const std::vector<Row>& expected = states[now].rows;
        QVERIFY2(model.rowCount() == static_cast<int>(expected.size()), where);
        QVERIFY2(records.count() == expected.size(), where);
        QStringList names;
        for (std::size_t r = 0; r < expected.size(); ++r) {
            const int row = static_cast<int>(r);
            QVERIFY2(records.at(r) == expected[r].record, where);
            QVERIFY2(model.index(row, PropertyListModel::HelpColumn).data() == expected[r].helpCell,
                     where);
            names << QString::fromStdString(expected[r].record.Description);
        }
        QVERIFY2(viewNames(view) == names, where);
        QVERIFY2(writes == expectedWrites, where);
    }
}

QTEST_MAIN(PropertyListModelTest)
#include "propertylistmodel_test.moc"
