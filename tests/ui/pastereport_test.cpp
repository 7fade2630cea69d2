// The report of a paste that did not take everything, in its own dialog over the window: every
// property left out a row, Copy for the whole report as plain text, a size within the screen.
// These tests drive the dialog itself, as it opens modal over the window.

#include "tests/support/countcode.h"
#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"

#include "model/records/propertylist.h"
#include "tests/support/clipboardtext.h"
#include "ui/paste/pastereportdialog.h"
#include "ui/paste/pastereportmodel.h"
#include "ui/services/errorbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

const QString NoField = "left out: its getter uses no field of the class";

// One property's code as the window writes it, read whole.
const QString CountCode = CountDeclaration + CountSubs;

// Getters that give back a number, "getValue1" to "getValue<count>", three lines each: each a
// property that the paste leaves out.
QString computed(int count, const QString& name = "Value")
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QString("Sub get%1%2 As Int\n\tReturn %2\nEnd Sub\n").arg(name).arg(i);
    return text;
}

// The rows that the report lists for computed(count) after first lines read: place, property,
// reason.
QList<QStringList> computedRows(int count, int first = 0, const QString& file = {},
                                const QString& name = "Value")
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i) {
        const int line = first + 3 * (i - 1) + 1;
        const QString where = file.isEmpty() ? QString("Line %1").arg(line)
                                             : QString("%1, line %2").arg(file).arg(line);
        rows << QStringList{where, QString("Property %1%2").arg(name).arg(i), NoField};
    }
    return rows;
}

// What the report's dialog showed, read from its widgets while it was open.
struct ShownReport
{
    bool opened = false;
    QString title;
    bool modal = false;
    QWidget* parent = nullptr;
    bool warningIcon = false;
    QString summary;
    bool listShown = false;
    QList<QStringList> rows;  // each row's place, property or field and reason as shown
    QStringList nameTips;     // each property's or field's tooltip
    QList<QFont> nameFonts;   // the font of each row's property or field
    QRect frame;              // the dialog's frame on the screen
    QRect available;          // the screen's available area
    QList<int> columnWidths;  // as laid out
    QList<int> contentWidths; // as the columns' contents and headers ask
};

ShownReport readReport(PasteReportDialog& dialog)
{
    ShownReport shown;
    shown.opened = true;
    shown.title = dialog.windowTitle();
    shown.modal = dialog.isModal();
    shown.parent = dialog.parentWidget();
    auto* icon = dialog.findChild<QLabel*>("reportIcon");
    const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
    const QImage warning = dialog.style()
                               ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &dialog)
                               .pixmap(QSize(size, size), dialog.devicePixelRatio())
                               .toImage();
    shown.warningIcon = icon && icon->isVisible() && icon->pixmap().toImage() == warning;
    if (auto* summary = dialog.findChild<QLabel*>("reportSummary"))
        shown.summary = summary->isVisible() ? summary->text() : QString("(hidden)");
    auto* list = dialog.findChild<QTreeView*>("reportLines");
    if (!list)
        return shown;
    shown.listShown = list->isVisible();
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
        shown.rows << texts;
        const QModelIndex name = model->index(row, PasteReportModel::WhatColumn);
        shown.nameTips << name.data(Qt::ToolTipRole).toString();
        shown.nameFonts << name.data(Qt::FontRole).value<QFont>();
    }
    shown.frame = dialog.frameGeometry();
    shown.available = dialog.screen()->availableGeometry();
    const QAbstractItemView* view = list; // QTreeView keeps sizeHintForColumn() protected
    for (int column = 0; column < model->columnCount(); ++column) {
        shown.columnWidths << list->columnWidth(column);
        shown.contentWidths << std::max(view->sizeHintForColumn(column),
                                        list->header()->sectionSizeHint(column));
    }
    return shown;
}

} // namespace

class PasteReportTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void everyEntryIsARow_data();
    void everyEntryIsARow();
    void copyPutsThePlainReport_data();
    void copyPutsThePlainReport();
    void reportFitsTheScreen_data();
    void reportFitsTheScreen();
    void keysClose_data();
    void keysClose();
    void rowsAreSelectedWholeAndNeverEdited();

private:
    // A folder of its own for each test function's files.
    void beforeWindow() override
    {
        files = std::make_unique<QTemporaryDir>();
        QVERIFY(files->isValid());
    }
    void afterWindow() override
    {
        watch.reset();
        files.reset();
    }

    // Runs look on the report's dialog once it is the modal window, then closes it if look did
    // not. Takes the error box's presenter away, so that a paste shows the real dialog.
    void whenReportOpens(std::function<void(PasteReportDialog&)> look);
    // Pastes text with Ctrl+V on the list; given a file name, a copied file of that name that
    // holds the text (in UTF-8, or in Windows-1252 when told), which the window reads as it
    // reads a dropped one.
    void paste(const QString& text, const QString& file, bool windows1252 = false);

    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<QTimer> watch;
};

void PasteReportTest::whenReportOpens(std::function<void(PasteReportDialog&)> look)
{
    ErrorBox::setPresenterForTesting({});
    watch = std::make_unique<QTimer>();
    watch->setInterval(10);
    connect(watch.get(), &QTimer::timeout, this, [this, look = std::move(look)] {
        auto* dialog = qobject_cast<PasteReportDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch->stop();
        look(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    watch->start();
}

void PasteReportTest::paste(const QString& text, const QString& file, bool windows1252)
{
    auto data = std::make_unique<QMimeData>();
    if (file.isEmpty()) {
        data->setText(text);
    } else {
        const QString path = files->filePath(file);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray bytes = windows1252 ? text.toLatin1() : text.toUtf8();
        QVERIFY(out.write(bytes) == bytes.size());
        out.close();
        data->setUrls({QUrl::fromLocalFile(path)});
    }
    // A copied file is pasted as its text, as a dropped one is.
    QGuiApplication::clipboard()->setMimeData(data.release());
    PropertyListView* list = propertyList(*form);
    list->setFocus();
    QTest::keySequence(list, QKeySequence::Paste);
}

void PasteReportTest::everyEntryIsARow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file"); // empty: pasted from the clipboard as text
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QList<QStringList>>("rows");

    QTest::newRow("six hundred properties left out after one taken")
        << CountCode + computed(600) << ""
        << "Properties added: 1. Not taken: 600." << computedRows(600, CountCodeLines);
    QTest::newRow("two thousand left out, nothing read")
        << computed(2000) << ""
        << "Properties added: 0. Not taken: 2000." << computedRows(2000);
    QTest::newRow("a file's three hundred")
        << CountCode + computed(300) << "code.bas"
        << "Properties added: 1. Not taken: 300." << computedRows(300, CountCodeLines, "code.bas");
    // A place marker in a file's name or a property's is text, not a place for the number.
    QTest::newRow("a percent sign in a file's name")
        << computed(1) << "a%1%2.bas"
        << "Properties added: 0. Not taken: 1."
        << QList<QStringList>{{"a%1%2.bas, line 1", "Property Value1", NoField}};
    // Text with no property code reads nothing: one entry says so for the whole text, and the
    // summary counts the rest.
    QTest::newRow("no property code")
        << "x = 1\n' a comment\n\nSub Tick\nEnd Sub\n"
        << ""
        << "Properties added: 0. Also in the class: procedures 1, statements not read 1, comment "
           "lines 1."
        << QList<QStringList>{{"Whole text", "", "No property code in these 5 lines."}};
    QTest::newRow("blank lines only")
        << "\n \n\t\n"
        << ""
        << "Properties added: 0."
        << QList<QStringList>{{"Whole text", "", "No property code in these 3 lines."}};
    // A file that is not UTF-8 is read as Windows-1252, and the report says so.
    QTest::newRow("a file in Windows-1252")
        << QString("'Gr\u00FC\u00DFe\nPrivate m_A As Long\nSub getA As Long\n\tReturn 1\nEnd Sub\n")
        << "latin.bas"
        << "Properties added: 0. Not taken: 1."
        << QList<QStringList>{{"latin.bas", "", "Read as Windows-1252: the text is not UTF-8."},
                              {"latin.bas, line 3", "Property A", NoField}};
}

// The dialog, modal over the window, captioned with the program's name and a warning icon,
// gives the summary above a list with a row for every entry (its place, the property or field
// in the code pane's font, the reason), however many there are.
void PasteReportTest::everyEntryIsARow()
{
    QFETCH(QString, text);
    QFETCH(QString, file);
    QFETCH(QString, summary);
    QFETCH(QList<QStringList>, rows);
    ShownReport shown;
    whenReportOpens([&](PasteReportDialog& dialog) { shown = readReport(dialog); });

    paste(text, file, file.startsWith("latin"));

    QVERIFY(shown.opened);
    QCOMPARE(shown.title, QString("Propwright"));
    QVERIFY(shown.modal);
    QCOMPARE(shown.parent, form->window());
    QVERIFY(shown.warningIcon);
    QCOMPARE(shown.summary, summary);
    QCOMPARE(shown.listShown, !rows.isEmpty());
    QCOMPARE(shown.rows.size(), rows.size());
    QCOMPARE(shown.rows, rows);
    QStringList tips;
    for (const QStringList& row : rows)
        tips << row.value(1);
    QCOMPARE(shown.nameTips, tips);
    const QFont codeFont = control<QPlainTextEdit>(*form, "txtCode")->font();
    for (const QFont& font : shown.nameFonts)
        QCOMPARE(font, codeFont);
    QCOMPARE(Properties.count(), text.startsWith(CountCode) ? 1u : 0u);
}

void PasteReportTest::copyPutsThePlainReport_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("copied");

    QTest::newRow("pasted text") << computed(2) << ""
                                 << "Properties added: 0. Not taken: 2.\n\n"
                                    "Line 1: Property Value1 " +
                                        NoField + "\nLine 4: Property Value2 " + NoField;
    QString many = "Properties added: 1. Not taken: 400.\n";
    for (int i = 1; i <= 400; ++i)
        many += QString("\ncode.bas, line %1: Property Value%2 ")
                    .arg(CountCodeLines + 3 * (i - 1) + 1)
                    .arg(i) +
                NoField;
    QTest::newRow("a file's four hundred") << CountCode + computed(400) << "code.bas" << many;
    const QString longName = QString(5000, 'x');
    QTest::newRow("a long name whole")
        << computed(1, longName) << ""
        << "Properties added: 0. Not taken: 1.\n\nLine 1: Property " + longName + "1 " + NoField;
    QTest::newRow("a percent sign in a file's name")
        << computed(1) << "a%1%2.bas"
        << "Properties added: 0. Not taken: 1.\n\na%1%2.bas, line 1: Property Value1 " + NoField;
    QTest::newRow("nothing read")
        << "\n\n"
        << ""
        << "Properties added: 0.\n\nWhole text: No property code in these 2 lines.";
}

// Copy puts the whole report on the clipboard as plain text: the summary, then each entry's
// place, the property or field and the reason; the dialog stays open.
void PasteReportTest::copyPutsThePlainReport()
{
    QFETCH(QString, text);
    QFETCH(QString, file);
    QFETCH(QString, copied);
    bool openAfterCopy = false;
    whenReportOpens([&](PasteReportDialog& dialog) {
        auto* copy = dialog.findChild<QPushButton*>("cmdCopyReport");
        if (!copy)
            return;
        QTest::mouseClick(copy, Qt::LeftButton);
        openAfterCopy = dialog.isVisible();
    });

    paste(text, file);

    QVERIFY(openAfterCopy);
#ifdef Q_OS_WIN
    // Text on the Windows clipboard has CR LF line breaks, as every program there expects.
    copied.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
#endif
    QTRY_COMPARE(systemClipboardText(), copied);
}

void PasteReportTest::reportFitsTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeColumns"); // every column as wide as its contents

    QTest::newRow("one property") << computed(1) << true;
    QTest::newRow("a thousand properties") << computed(1000) << true;
    QTest::newRow("a name of five thousand characters") << computed(1, QString(5000, 'x')) << false;
    QTest::newRow("a long name among short ones")
        << computed(50) + computed(1, QString(3000, 'y')) + computed(50, "Other") << false;
}

// The dialog opens as wide as its columns need, up to a limit, and never larger than the
// screen leaves room for: a name thousands of characters long is cut short in its column.
void PasteReportTest::reportFitsTheScreen()
{
    QFETCH(QString, text);
    QFETCH(bool, wholeColumns);
    ShownReport shown;
    whenReportOpens([&](PasteReportDialog& dialog) { shown = readReport(dialog); });

    paste(text, QString());

    QVERIFY(shown.opened);
    QVERIFY(!shown.available.isEmpty());
    QVERIFY2(shown.available.contains(shown.frame), qPrintable(QString("%1x%2 at %3,%4 on %5x%6")
                                                                   .arg(shown.frame.width())
                                                                   .arg(shown.frame.height())
                                                                   .arg(shown.frame.x())
                                                                   .arg(shown.frame.y())
                                                                   .arg(shown.available.width())
                                                                   .arg(shown.available.height())));
    // Neither a sliver nor the whole screen.
    QVERIFY(shown.frame.width() >= std::min(400, shown.available.width() * 2 / 3));
    QVERIFY(shown.frame.height() >= std::min(200, shown.available.height() / 2));
    QVERIFY(shown.frame.width() < shown.available.width());
    QVERIFY(shown.frame.height() < shown.available.height());
    QCOMPARE(shown.columnWidths.size(), 3);
    // The place and the reason are whole; the name takes what is left.
    for (int column : {PasteReportModel::WhereColumn, PasteReportModel::ReasonColumn})
        QVERIFY(shown.columnWidths[column] >= shown.contentWidths[column]);
    const int line = shown.columnWidths[PasteReportModel::WhatColumn];
    const int lineContent = shown.contentWidths[PasteReportModel::WhatColumn];
    if (wholeColumns)
        QVERIFY2(line >= lineContent, qPrintable(QString("%1 < %2").arg(line).arg(lineContent)));
    else
        QVERIFY2(line < lineContent && line > 100,
                 qPrintable(QString("%1 of %2").arg(line).arg(lineContent)));
}

void PasteReportTest::keysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus"); // the widget the key goes to
    QTest::newRow("Enter on the list") << int(Qt::Key_Enter) << "reportLines";
    QTest::newRow("Return on the list") << int(Qt::Key_Return) << "reportLines";
    QTest::newRow("Escape on the list") << int(Qt::Key_Escape) << "reportLines";
    QTest::newRow("Return on Copy") << int(Qt::Key_Return) << "cmdCopyReport";
    QTest::newRow("Return as it opens") << int(Qt::Key_Return) << "";
    QTest::newRow("Escape as it opens") << int(Qt::Key_Escape) << "";
}

// Enter and Escape close the report wherever the focus is in it; Enter copies nothing.
void PasteReportTest::keysClose()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    bool openAfterKey = true;
    bool focused = false;
    QString focusedName;
    QString clipboardBefore;
    QString clipboardAfter;
    whenReportOpens([&](PasteReportDialog& dialog) {
        QWidget* to = focus.isEmpty() ? dialog.focusWidget() : dialog.findChild<QWidget*>(focus);
        if (!to)
            return;
        // The dialog's own focus, which its keys act on, whether or not the system has made
        // it the active window yet.
        to->setFocus();
        focused = dialog.focusWidget() == to;
        focusedName =
            dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString("no focus");
        clipboardBefore = systemClipboardText();
        QTest::keyClick(to, Qt::Key(key));
        openAfterKey = dialog.isVisible();
        clipboardAfter = systemClipboardText();
    });

    paste(computed(2), QString());

    QVERIFY2(focused,
             qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QString("no focus")));
    QVERIFY(!openAfterKey);
    QCOMPARE(clipboardAfter, clipboardBefore);
}

// A click on any cell selects its whole row, and neither a double-click nor F2 edits it.
void PasteReportTest::rowsAreSelectedWholeAndNeverEdited()
{
    QList<int> selected;
    bool edited = true;
    QStringList afterwards;
    whenReportOpens([&](PasteReportDialog& dialog) {
        auto* list = dialog.findChild<QTreeView*>("reportLines");
        if (!list)
            return;
        const QModelIndex line = list->model()->index(1, PasteReportModel::WhatColumn);
        const QPoint at = list->visualRect(line).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
            selected << index.row() * 10 + index.column();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F2);
        QTest::keyClicks(list, "zz");
        edited = list->findChild<QLineEdit*>() != nullptr;
        for (int column = 0; column < 3; ++column)
            afterwards << list->model()->index(1, column).data().toString();
    });

    paste(computed(3), QString());

    std::sort(selected.begin(), selected.end());
    QCOMPARE(selected, (QList<int>{10, 11, 12}));
    QVERIFY(!edited);
    QCOMPARE(afterwards, (QStringList{"Line 4", "Property Value2", NoField}));
}

QTEST_MAIN(PasteReportTest)
#include "pastereport_test.moc"
