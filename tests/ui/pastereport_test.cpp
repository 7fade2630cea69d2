// The report of a paste that skipped lines, in its own dialog over the window: every skipped
// line a row, Copy for the whole report as plain text, a size within the screen. These tests
// drive the dialog itself, as it opens modal over the window.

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

const QString NotCode = "not a property's declaration, Sub or help line";

// One property's code as the window writes it, read whole.
const QString CountCode = CountDeclaration + CountSubs;

// Lines that no reader takes, "junk 1" to "junk count".
QString junk(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QString("junk %1\n").arg(i);
    return text;
}

// The rows that the report lists for junk(count) after first lines read: place, line, reason.
QList<QStringList> junkRows(int count, int first = 0, const QString& file = {})
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i) {
        const QString where = file.isEmpty() ? QString("Line %1").arg(first + i)
                                             : QString("%1, line %2").arg(file).arg(first + i);
        rows << QStringList{where, QString("junk %1").arg(i), NotCode};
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
    QList<QStringList> rows;  // each row's place, line and reason as the list shows them
    QStringList lineTips;     // each line's tooltip
    QList<QFont> lineFonts;   // the font of each row's line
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
        const QModelIndex line = model->index(row, PasteReportModel::CodeColumn);
        shown.lineTips << line.data(Qt::ToolTipRole).toString();
        shown.lineFonts << line.data(Qt::FontRole).value<QFont>();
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
    void everySkippedLineIsARow_data();
    void everySkippedLineIsARow();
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
    // holds the text, which the window reads as it reads a dropped one.
    void paste(const QString& text, const QString& file);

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

void PasteReportTest::paste(const QString& text, const QString& file)
{
    auto data = std::make_unique<QMimeData>();
    if (file.isEmpty()) {
        data->setText(text);
    } else {
        const QString path = files->filePath(file);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(text.toUtf8()) == text.toUtf8().size());
        out.close();
        data->setUrls({QUrl::fromLocalFile(path)});
    }
    // A copied file is pasted as its text, as a dropped one is.
    QGuiApplication::clipboard()->setMimeData(data.release());
    PropertyListView* list = propertyList(*form);
    list->setFocus();
    QTest::keySequence(list, QKeySequence::Paste);
}

void PasteReportTest::everySkippedLineIsARow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file"); // empty: pasted from the clipboard as text
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("tips"); // the lines as they stand

    const auto tipsOf = [](const QList<QStringList>& rows) {
        QStringList tips;
        for (const QStringList& row : rows)
            tips << row.value(1);
        return tips;
    };
    QList<QStringList> rows = junkRows(600, CountCodeLines);
    QTest::newRow("six hundred lines after a property")
        << CountCode + junk(600) << ""
        << "Properties added: 1. Lines skipped: 600." << rows << tipsOf(rows);
    rows = junkRows(2000);
    QTest::newRow("two thousand lines, nothing read")
        << junk(2000) << ""
        << "Properties added: 0. Lines skipped: 2000." << rows << tipsOf(rows);
    rows = junkRows(300, CountCodeLines, "code.bas");
    QTest::newRow("a file's three hundred lines")
        << CountCode + junk(300) << "code.bas"
        << "Properties added: 1. Lines skipped: 300." << rows << tipsOf(rows);
    // A place marker in a file's name or a line is text, not a place for the number.
    QTest::newRow("a percent sign in a name and a line")
        << "50%1 of %2\n"
        << "a%1%2.bas"
        << "Properties added: 0. Lines skipped: 1."
        << QList<QStringList>{{"a%1%2.bas, line 1", "50%1 of %2", NotCode}}
        << QStringList{"50%1 of %2"};
    // A tab, another control character or a line separator in a line would break the row: each
    // shows as a space, and the tooltip gives the line as it stands. Markup is text.
    QTest::newRow("control characters")
        << QString("\tx\x01y\x1bz  <b>w</b>\nq\x7f\n") << ""
        << "Properties added: 0. Lines skipped: 2."
        << QList<QStringList>{{"Line 1", " x y z  <b>w</b>", NotCode}, {"Line 2", "q ", NotCode}}
        << QStringList{"\tx\x01y\x1bz  <b>w</b>", "q\x7f"};
    // Text with no line that a reader could skip reads nothing: the summary alone says so.
    QTest::newRow("blank lines only")
        << "\n \n\t\n"
        << ""
        << "Properties added: 0. Lines skipped: 0." << QList<QStringList>{} << QStringList{};
}

// The dialog, modal over the window, captioned with the program's name and a warning icon,
// gives the summary above a list with a row for every skipped line (its place, the line in the
// code pane's font, the reason), however many there are.
void PasteReportTest::everySkippedLineIsARow()
{
    QFETCH(QString, text);
    QFETCH(QString, file);
    QFETCH(QString, summary);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, tips);
    ShownReport shown;
    whenReportOpens([&](PasteReportDialog& dialog) { shown = readReport(dialog); });

    paste(text, file);

    QVERIFY(shown.opened);
    QCOMPARE(shown.title, QString("Propwright"));
    QVERIFY(shown.modal);
    QCOMPARE(shown.parent, form->window());
    QVERIFY(shown.warningIcon);
    QCOMPARE(shown.summary, summary);
    QCOMPARE(shown.listShown, !rows.isEmpty());
    QCOMPARE(shown.rows.size(), rows.size());
    QCOMPARE(shown.rows, rows);
    QCOMPARE(shown.lineTips, tips);
    const QFont codeFont = control<QPlainTextEdit>(*form, "txtCode")->font();
    for (const QFont& font : shown.lineFonts)
        QCOMPARE(font, codeFont);
    QCOMPARE(Properties.count(), text.startsWith(CountCode) ? 1u : 0u);
}

void PasteReportTest::copyPutsThePlainReport_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("copied");

    QTest::newRow("pasted text, a tab kept") << QString("hello\n\tx <b>\n") << ""
                                             << "Properties added: 0. Lines skipped: 2.\n\n"
                                                "Line 1: hello\n    " +
                                                    NotCode + "\nLine 2: \tx <b>\n    " + NotCode;
    QString many = "Properties added: 1. Lines skipped: 400.\n";
    for (int i = 1; i <= 400; ++i)
        many +=
            QString("\ncode.bas, line %1: junk %2\n    ").arg(CountCodeLines + i).arg(i) + NotCode;
    QTest::newRow("a file's four hundred lines") << CountCode + junk(400) << "code.bas" << many;
    const QString longLine = QString(5000, 'x');
    QTest::newRow("a long line whole")
        << longLine << ""
        << "Properties added: 0. Lines skipped: 1.\n\nLine 1: " + longLine + "\n    " + NotCode;
    QTest::newRow("a percent sign in a name and a line")
        << "50%1 of %2\n"
        << "a%1%2.bas"
        << "Properties added: 0. Lines skipped: 1.\n\na%1%2.bas, line 1: 50%1 of %2\n    " +
               NotCode;
    QTest::newRow("nothing skipped, nothing read") << "\n\n"
                                                   << ""
                                                   << "Properties added: 0. Lines skipped: 0.";
}

// Copy puts the whole report on the clipboard as plain text: the summary, then each line's
// place and the line as it stands, with its reason below; the dialog stays open.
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

    QTest::newRow("one short line") << "hello\n" << true;
    QTest::newRow("a thousand short lines") << junk(1000) << true;
    QTest::newRow("a line of five thousand characters") << QString(5000, 'x') << false;
    QTest::newRow("a long line among short ones")
        << junk(50) + QString(3000, 'y') + "\n" + junk(50) << false;
    QTest::newRow("a long line of spaces and tabs")
        << "a" + QString(2000, '\t') + QString(2000, ' ') + "b" << false;
}

// The dialog opens as wide as its columns need, up to a limit, and never larger than the
// screen leaves room for: a line thousands of characters long is cut short in its column.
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
    // The place and the reason are whole; the line takes what is left.
    for (int column : {PasteReportModel::WhereColumn, PasteReportModel::ReasonColumn})
        QVERIFY(shown.columnWidths[column] >= shown.contentWidths[column]);
    const int line = shown.columnWidths[PasteReportModel::CodeColumn];
    const int lineContent = shown.contentWidths[PasteReportModel::CodeColumn];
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

    paste("hello\nworld\n", QString());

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
        const QModelIndex line = list->model()->index(1, PasteReportModel::CodeColumn);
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

    paste("one\ntwo\nthree\n", QString());

    std::sort(selected.begin(), selected.end());
    QCOMPARE(selected, (QList<int>{10, 11, 12}));
    QVERIFY(!edited);
    QCOMPARE(afterwards, (QStringList{"Line 2", "two", NotCode}));
}

QTEST_MAIN(PasteReportTest)
#include "pastereport_test.moc"
