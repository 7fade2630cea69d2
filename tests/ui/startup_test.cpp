// The window as it starts: its controls, captions, cue texts, tab order, layout and the type
// box's completion.

#include "model/records/propertylist.h"
#include "tests/support/formtesting.h"
#include "ui/list/propertylistview.h"

#include "model/records/startinginputs.h"
#include "ui/widgets/cuelineedit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWheelEvent>

namespace {
// Types the characters one by one into the emptied box; '\b' is a Backspace.
void typeKeys(QLineEdit* edit, const QString& typed)
{
    typeInto(edit, QString());
    for (const QChar c : typed) {
        if (c == '\b')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(c));
    }
}
} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup();

    void startState_data();
    void startState();
    void windowDescription();
    void focusStartsOnCopy();
    void tabOrderWalksTheControls();
    void cueTextShowsOnlyWhenEmptyAndUnfocused_data();
    void cueTextShowsOnlyWhenEmptyAndUnfocused();
    void typeBoxItems();
    void completion_data();
    void completion();
    void typeBoxCurrentItemFollowsTheText_data();
    void typeBoxCurrentItemFollowsTheText();
    void wheelChangesTheTypeOnlyWithTheFocus();
    void enterClicksTheFocusedButton_data();
    void enterClicksTheFocusedButton();
    void enterInAOneLineBoxClicksNothing();
    void tabInCodePaneTypesATab();
    void tabKeysInTheCodePane_data();
    void tabKeysInTheCodePane();
    void enterInHelpBoxStartsALine();
    void layoutFollowsTheWindow();
    void columnsShareTheWidth();
    void rolledUpLayoutRecovers();
    void destroyEmptiesProperties();

private:
    std::unique_ptr<TForm1> form;
};

void StartupTest::init()
{
    form = std::make_unique<TForm1>();
    QVERIFY(showActive(*form));
    WINDOW_CONTROLS(*form);
}

void StartupTest::cleanup()
{
    form.reset();
}

void StartupTest::startState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked"); // -1: not a check box

    QTest::newRow("prefix") << "txtPrefix"
                            << "m_" << -1;
    QTest::newRow("name") << "txtPropertyName"
                          << "" << -1;
    QTest::newRow("default") << "txtDefaultValue"
                             << "" << -1;
    QTest::newRow("type") << "cboType"
                          << "type" << -1;
    QTest::newRow("help") << "txtHelp"
                          << "gets/sets\n"
                          << -1;
    QTest::newRow("code") << "txtCode"
                          << "" << -1;
    QTest::newRow("label") << "Label1"
                           << "Prefix:" << -1;
    QTest::newRow("top most") << "chkTopMost"
                              << "Top Most" << 0;
    QTest::newRow("test changed") << "chkTest"
                                  << "Test Changed" << 1;
    QTest::newRow("notify changes") << "chkNotify"
                                    << "&Notify Changes" << 0;
    QTest::newRow("read") << "chkRead"
                          << "Read" << 1;
    QTest::newRow("write") << "chkWrite"
                           << "Write" << 1;
    QTest::newRow("new property") << "cmdNewProperty"
                                  << "New Property" << -1;
    QTest::newRow("create") << "cmdCreate"
                            << "Create" << -1;
    QTest::newRow("erase all") << "cmdEraseAll"
                               << "Erase All" << -1;
    QTest::newRow("copy") << "cmdCopy"
                          << "Copy" << -1;
}

void StartupTest::startState()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, checked);

    QWidget* w = control(*form, name.toLatin1().constData());
    QVERIFY(w->isVisible());
    QString actual;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        actual = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        actual = combo->currentText();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
        actual = box->toPlainText();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        actual = button->text();
    else if (auto* label = qobject_cast<QLabel*>(w))
        actual = label->text();
    QCOMPARE(actual, text);
    if (checked >= 0)
        QCOMPARE(qobject_cast<QCheckBox*>(w)->isChecked(), checked == 1);
}

void StartupTest::windowDescription()
{
    QCOMPARE(form->windowTitle(), QString("Propwright (dbl click title to roll up/down)"));
    QCOMPARE(form->clientArea()->size(), QSize(726, 375));
    QCOMPARE(form->font().pixelSize(), 11);
    QCOMPARE(QFontInfo(form->font()).family(), QString("Tahoma"));
    QCOMPARE(rowCount(*form), 0);
    QCOMPARE(Properties.count(), 0u);

    // The window sits in the middle of the screen.
    const QRect screen = form->screen()->availableGeometry();
    QVERIFY(qAbs(form->outerGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form->outerGeometry().center().y() - screen.center().y()) <= 1);

    // No caption is clipped by its control.
    for (const char* name : {"chkTopMost", "chkTest", "chkRead", "chkWrite", "chkNotify"}) {
        auto* box = control<QCheckBox>(*form, name);
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= contents.width(), name);
        // Nor does it run up to a control beside it: a check box that needs more width than the
        // description gives keeps some room from its neighbours (the list and the prefix box,
        // for Test Changed).
        const QRect r = box->geometry();
        for (const QWidget* other :
             box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect o = other->geometry();
            if (other == box || o.top() > r.bottom() || o.bottom() < r.top())
                continue;
            const QString pair = QStringLiteral("%1 and %2").arg(name, other->objectName());
            QVERIFY2(o.left() - r.right() > 3 || r.left() - o.right() > 3, qPrintable(pair));
        }
    }
    for (const char* name : {"cmdNewProperty", "cmdCreate", "cmdEraseAll", "cmdCopy", "Label1"}) {
        QWidget* w = control(*form, name);
        QVERIFY2(w->sizeHint().width() <= w->width(), name);
    }

    // A screen reader announces each input by what it is.
    const std::pair<const char*, const char*> names[] = {{"txtPropertyName", "property name"},
                                                         {"cboType", "type"},
                                                         {"txtDefaultValue", "default"},
                                                         {"txtHelp", "help"},
                                                         {"txtPrefix", "prefix"},
                                                         {"txtCode", "Generated code"}};
    for (const auto& [control_, accessible] : names)
        QCOMPARE(control(*form, control_)->accessibleName(), QString(accessible));
}

void StartupTest::focusStartsOnCopy()
{
    QCOMPARE(QApplication::focusWidget(), control(*form, "cmdCopy"));
}

void StartupTest::tabOrderWalksTheControls()
{
    const char* order[] = {"cmdCopy",        "txtCode",      "txtPropertyName", "cmdCreate",
                           "chkRead",        "chkWrite",     "cboType",         "txtHelp",
                           "cmdNewProperty", "lvProperties", "chkTopMost",      "txtDefaultValue",
                           "cmdEraseAll",    "txtPrefix",    "chkTest",         "cmdCopy"};
    // Notify Changes, after Test Changed, is greyed in the default style and passed over
    // (notify_test walks it in a style with events).
    QCOMPARE(QApplication::focusWidget(), control(*form, order[0]));
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget* focused = QApplication::focusWidget();
        // The code pane takes Tab as a character, so leave it with Ctrl+Tab as a user would.
        const bool inPane = focused == control(*form, "txtCode");
        QTest::keyClick(focused, Qt::Key_Tab, inPane ? Qt::ControlModifier : Qt::NoModifier);
        QWidget* expected = control(*form, order[i]);
        QWidget* now = QApplication::focusWidget();
        // The type box's focus sits in its line edit.
        if (now && now->parentWidget() == expected && qobject_cast<QComboBox*>(expected))
            now = expected;
        QVERIFY2(now == expected,
                 qPrintable(QString("step %1: expected %2, focus on %3")
                                .arg(i)
                                .arg(order[i], now ? now->objectName() : "nothing")));
    }
    // Shift+Tab walks the same way back.
    for (std::size_t i = std::size(order) - 1; i-- > 0;) {
        QWidget* focused = QApplication::focusWidget();
        const bool inPane = focused == control(*form, "txtCode");
        QTest::keyClick(focused, Qt::Key_Backtab,
                        inPane ? Qt::ShiftModifier | Qt::ControlModifier : Qt::ShiftModifier);
        QWidget* expected = control(*form, order[i]);
        QWidget* now = QApplication::focusWidget();
        if (now && now->parentWidget() == expected && qobject_cast<QComboBox*>(expected))
            now = expected;
        QVERIFY2(now == expected,
                 qPrintable(QString("back to %1: focus on %2")
                                .arg(order[i], now ? now->objectName() : "nothing")));
    }
}

void StartupTest::cueTextShowsOnlyWhenEmptyAndUnfocused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cue");
    QTest::newRow("name") << "txtPropertyName"
                          << "property name";
    QTest::newRow("default") << "txtDefaultValue"
                             << "default (add quotes for string)";
    QTest::newRow("prefix") << "txtPrefix"
                            << "prefix";
}

void StartupTest::cueTextShowsOnlyWhenEmptyAndUnfocused()
{
    QFETCH(QString, name);
    QFETCH(QString, cue);
    auto* box = control<CueLineEdit>(*form, name.toLatin1().constData());
    QCOMPARE(box->cueText(), cue);

    typeInto(box, QString()); // empty and focused: no cue
    QCOMPARE(box->text(), QString());
    QVERIFY(box->hasFocus());
    QCOMPARE(box->placeholderText(), QString());

    control(*form, "cmdCopy")->setFocus(); // empty and unfocused: the cue, in grey
    QCOMPARE(box->placeholderText(), cue);
    QCOMPARE(box->text(), QString());
    QVERIFY(box->palette().color(QPalette::PlaceholderText) !=
            box->palette().color(QPalette::Text));
}

void StartupTest::typeBoxItems()
{
    auto* box = control<QComboBox>(*form, "cboType");
    QCOMPARE(itemTexts(box), typesOf(defaultCodeStyle()));
    QCOMPARE(box->maxVisibleItems(), 8);
    QVERIFY(box->isEditable());
}

void StartupTest::completion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finish"); // "", "enter" or "leave"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");

    QTest::newRow("s completes String") << "s"
                                        << ""
                                        << "string"
                                        << "tring";
    QTest::newRow("sp completes Spinner") << "sp"
                                          << ""
                                          << "spinner"
                                          << "inner";
    QTest::newRow("h completes HorizontalScrollView") << "h"
                                                      << ""
                                                      << "horizontalScrollView"
                                                      << "orizontalScrollView";
    QTest::newRow("ht completes HttpJob") << "ht"
                                          << ""
                                          << "httpJob"
                                          << "tpJob";
    QTest::newRow("x matches nothing") << "x"
                                       << ""
                                       << "x"
                                       << "";
    QTest::newRow("STR keeps the capitals") << "STR"
                                            << ""
                                            << "STRing"
                                            << "ing";
    QTest::newRow("whole item typed") << "int"
                                      << ""
                                      << "int"
                                      << "";
    QTest::newRow("Enter after s keeps the capitals") << "s"
                                                      << "enter"
                                                      << "string"
                                                      << "";
    QTest::newRow("leaving after s keeps the capitals") << "s"
                                                        << "leave"
                                                        << "string"
                                                        << "";
    QTest::newRow("leaving after STR keeps the capitals") << "STR"
                                                          << "leave"
                                                          << "STRing"
                                                          << "";
    QTest::newRow("backspace removes the completion") << "s\b"
                                                      << ""
                                                      << "s"
                                                      << "";
}

void StartupTest::completion()
{
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    QFETCH(QString, text);
    QFETCH(QString, selected);

    auto* box = control<QComboBox>(*form, "cboType");
    QLineEdit* edit = box->lineEdit();
    typeKeys(edit, typed);
    if (finish == "enter")
        QTest::keyClick(edit, Qt::Key_Return);
    else if (finish == "leave")
        control(*form, "cmdCopy")->setFocus();

    QCOMPARE(box->currentText(), text);
    QCOMPARE(edit->selectedText(), selected);
    QCOMPARE(box->count(), 23); // typed text never becomes an item
}

void StartupTest::typeBoxCurrentItemFollowsTheText_data()
{
    QTest::addColumn<QString>("typed"); // a null string leaves the box as it starts
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("afterDown");
    QTest::addColumn<QString>("afterUp");

    QTest::newRow("type at start") << QString() << "type" << -1 << "Int"
                                   << "type";
    QTest::newRow("bo completes Boolean") << "bo"
                                          << "boolean" << 2 << "Double"
                                          << "String";
    QTest::newRow("whole item in other capitals") << "INT"
                                                  << "INT" << 0 << "String"
                                                  << "INT";
    QTest::newRow("own type") << "MyType"
                              << "MyType" << -1 << "Int"
                              << "MyType";
    QTest::newRow("completion taken back") << "s\b"
                                           << "s" << -1 << "Int"
                                           << "s";
    QTest::newRow("last item") << "checkbox"
                               << "checkbox" << 22 << "checkbox"
                               << "ImageView";
}

void StartupTest::typeBoxCurrentItemFollowsTheText()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, current);
    QFETCH(QString, afterDown);
    QFETCH(QString, afterUp);

    auto* box = control<QComboBox>(*form, "cboType");
    QLineEdit* edit = box->lineEdit();
    if (!typed.isNull())
        typeKeys(edit, typed);
    QCOMPARE(box->currentText(), text);
    QCOMPARE(box->currentIndex(), current);

    // The list opens on the current item, or on none; Down in it moves on from there.
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->currentIndex().row(), current);
    const QModelIndexList highlighted = list->selectionModel()->selectedRows();
    QCOMPARE(highlighted.isEmpty() ? -1 : highlighted.first().row(), current);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), std::min(current + 1, 22));
    box->hidePopup();
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), text);

    // Down and Up move on from what the box shows; Up from no item or the first one stays.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(box->currentText(), afterDown);
    box->setEditText(text);
    QCOMPARE(box->currentIndex(), current);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(box->currentText(), afterUp);
    QCOMPARE(box->count(), 23); // typed text never becomes an item
}

void StartupTest::wheelChangesTheTypeOnlyWithTheFocus()
{
    auto* box = control<QComboBox>(*form, "cboType");
    box->setEditText("MyType");
    const auto wheelDown = [box] {
        const QPointF centre = QRectF(box->rect()).center();
        QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    };

    control(*form, "cmdCopy")->setFocus();
    wheelDown();
    QCOMPARE(box->currentText(), QString("MyType"));

    box->lineEdit()->setFocus();
    wheelDown();
    QCOMPARE(box->currentText(), QString("Int"));
    wheelDown();
    QCOMPARE(box->currentText(), QString("String"));
}

void StartupTest::enterClicksTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("clicks");

    for (const char* button : {"cmdNewProperty", "cmdCreate", "cmdEraseAll", "cmdCopy"}) {
        QTest::addRow("Return on %s", button) << button << int(Qt::Key_Return) << false << 1;
        QTest::addRow("keypad Enter on %s", button) << button << int(Qt::Key_Enter) << false << 1;
    }
    QTest::newRow("held Return clicks once") << "cmdCreate" << int(Qt::Key_Return) << true << 0;
}

void StartupTest::enterClicksTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(int, clicks);

    auto* focused = control<QPushButton>(*form, qPrintable(button));
    QSignalSpy clicked(focused, &QAbstractButton::clicked);
    focused->setFocus();
    QKeyEvent press(QEvent::KeyPress, key,
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
                    QStringLiteral("\r"), autoRepeat);
    QApplication::sendEvent(focused, &press);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(QApplication::focusWidget(), focused);
    // Space still clicks, on its release.
    QTest::keyClick(focused, Qt::Key_Space);
    QCOMPARE(clicked.count(), clicks + 1);
}

void StartupTest::enterInAOneLineBoxClicksNothing()
{
    QList<QSignalSpy*> spies;
    for (QPushButton* button : form->findChildren<QPushButton*>())
        spies << new QSignalSpy(button, &QAbstractButton::clicked);
    for (const char* box : {"txtPropertyName", "txtDefaultValue", "txtPrefix"}) {
        auto* edit = control<QLineEdit>(*form, box);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QTest::keyClick(control<QComboBox>(*form, "cboType")->lineEdit(), Qt::Key_Return);
    for (QSignalSpy* spy : spies)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
    QCOMPARE(rowCount(*form), 0);
}

void StartupTest::tabInCodePaneTypesATab()
{
    auto* pane = control<QPlainTextEdit>(*form, "txtCode");
    pane->setFocus();
    QTest::keyClicks(pane, "a");
    QTest::keyClick(pane, Qt::Key_Tab);
    QTest::keyClicks(pane, "b");
    QCOMPARE(pane->toPlainText(), QString("a\tb"));
    QCOMPARE(QApplication::focusWidget(), pane);
    QCOMPARE(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(pane->lineWrapMode(), QPlainTextEdit::NoWrap);
}

void StartupTest::tabKeysInTheCodePane_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // the key's text, as the platform gives it
    QTest::addColumn<QString>("pane"); // the pane's text afterwards, after its "a"
    QTest::addColumn<QString>("focus");

    const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("Tab types a tab") << int(Qt::Key_Tab) << 0 << "\t"
                                     << "a\t"
                                     << "txtCode";
    // X11 gives Shift+Tab as Backtab with no text, Windows as Backtab with a tab character.
    QTest::newRow("Shift+Tab, X11") << int(Qt::Key_Backtab) << shift << ""
                                    << "a"
                                    << "cmdCopy";
    QTest::newRow("Shift+Tab, Windows") << int(Qt::Key_Backtab) << shift << "\t"
                                        << "a"
                                        << "cmdCopy";
    QTest::newRow("Shift+Tab as Tab with Shift") << int(Qt::Key_Tab) << shift << "\t"
                                                 << "a"
                                                 << "cmdCopy";
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << "\t"
                              << "a"
                              << "txtPropertyName";
    QTest::newRow("Ctrl+Shift+Tab, X11") << int(Qt::Key_Backtab) << (ctrl | shift) << ""
                                         << "a"
                                         << "cmdCopy";
    QTest::newRow("Ctrl+Shift+Tab, Windows") << int(Qt::Key_Backtab) << (ctrl | shift) << "\t"
                                             << "a"
                                             << "cmdCopy";
}

// Tab types a tab into the code pane; Shift+Tab leaves it for Copy, whatever text the
// platform gives the key; Ctrl+Tab leaves it for the name box, Ctrl+Shift+Tab for Copy.
void StartupTest::tabKeysInTheCodePane()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, pane);
    QFETCH(QString, focus);

    auto* code = control<QPlainTextEdit>(*form, "txtCode");
    code->setFocus();
    QTest::keyClicks(code, "a");
    const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(code, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(QApplication::focusWidget(), &release);

    QCOMPARE(code->toPlainText(), pane);
    QCOMPARE(QApplication::focusWidget(), control(*form, qPrintable(focus)));
}

void StartupTest::enterInHelpBoxStartsALine()
{
    auto* help = control<QPlainTextEdit>(*form, "txtHelp");
    typeInto(help, "one");
    QTest::keyClick(help, Qt::Key_Return);
    QTest::keyClicks(help, "two");
    QCOMPARE(help->toPlainText(), QString("one\ntwo"));
    QCOMPARE(help->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(help->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void StartupTest::layoutFollowsTheWindow()
{
    QWidget* list = control(*form, "lvProperties");
    QWidget* pane = control(*form, "txtCode");
    QCOMPARE(list->geometry(), QRect(357, 0, 369, 167));
    QCOMPARE(pane->geometry(), QRect(0, 167, 726, 208));
    const QRect create = control(*form, "cmdCreate")->geometry();

    form->resize(form->width() + 100, form->height() + 100);
    QCOMPARE(form->clientArea()->size(), QSize(826, 475));
    QCOMPARE(list->geometry(), QRect(357, 0, 469, 167));
    QCOMPARE(pane->geometry(), QRect(0, 167, 826, 308));
    QCOMPARE(control(*form, "cmdCreate")->geometry(), create);
}

void StartupTest::columnsShareTheWidth()
{
    auto* list = control<PropertyListView>(*form, "lvProperties");
    const QStringList headers = {"Name", "Type", "Default", "Read", "Write", "Help", "Notify"};
    QCOMPARE(list->model()->columnCount(), 7);
    QCOMPARE(list->header()->count(), 7);
    for (int c = 0; c < 7; ++c)
        QCOMPARE(list->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);

    const auto widths = [&] {
        QList<int> w;
        for (int c = 0; c < 7; ++c)
            w << list->header()->sectionSize(c);
        return w;
    };
    // The list is 369 pixels wide; within its frame the viewport is 367. "Default" takes 48;
    // Read, Write and Notify what their headers and the wider of "true" and "false" need, and
    // Name, Type and Help share the rest, Name taking what the division leaves over.
    QCOMPARE(list->viewport()->width(), 367);
    const QList<int> flags = {PropertyListModel::ReadColumn, PropertyListModel::WriteColumn,
                              PropertyListModel::NotifyColumn};
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const int words = std::max(list->fontMetrics().horizontalAdvance("true"),
                               list->fontMetrics().horizontalAdvance("false"));
    const auto checkWidths = [&](int visible) {
        const QList<int> w = widths();
        QCOMPARE(w[PropertyListModel::DefaultColumn], 48);
        int flagsWidth = 0;
        for (const int c : flags) {
            QCOMPARE(w[c],
                     std::max(list->header()->sectionSizeHint(c), words + 2 * textMargin + 1));
            flagsWidth += w[c];
        }
        const int shared = visible - 48 - flagsWidth;
        QCOMPARE(w[PropertyListModel::TypeColumn], shared / 3);
        QCOMPARE(w[PropertyListModel::HelpColumn], shared / 3);
        QCOMPARE(w[PropertyListModel::NameColumn], shared / 3 + shared % 3);
    };
    checkWidths(367);
    const QList<int> before = widths();
    // Fewer than the six columns sharing the width had each, the columns of true or false, and
    // more than they had, the others.
    for (const int c : flags)
        QVERIFY(before[c] < 53);
    QVERIFY(before[PropertyListModel::HelpColumn] > 63);

    // 100 pixels wider: the columns of true or false keep theirs, the others share the rest.
    form->resize(form->width() + 100, form->height());
    QCOMPARE(list->viewport()->width(), 467);
    checkWidths(467);
    for (const int c : flags)
        QCOMPARE(widths()[c], before[c]);

    // Narrow, no column has less than its header needs: past the visible width the list scrolls.
    form->resize(form->width() - 300, form->height());
    QVERIFY(list->viewport()->width() < 250);
    for (int c = 0; c < 7; ++c)
        QVERIFY2(widths()[c] >= list->header()->sectionSizeHint(c) ||
                     c == PropertyListModel::DefaultColumn,
                 qPrintable(headers[c]));
    QVERIFY(list->header()->length() > list->viewport()->width());

    // A header click sorts nothing.
    QVERIFY(!list->header()->sectionsClickable());
    QVERIFY(!list->isSortingEnabled());
}

void StartupTest::rolledUpLayoutRecovers()
{
    // Rolled up to a client area of 5 pixels, and down again.
    form->setMetricsForTesting(FrameMetrics{10, 0, 0});
    const auto roll = [this] {
        QVERIFY(form->WMNCLButtonDblClk(HitTest::Caption));
        auto* timer = form->findChild<QTimer*>("Timer1");
        for (int ticks = 0; timer->isActive() && ticks < 1000; ++ticks)
            form->Timer1Timer();
    };
    roll();
    QCOMPARE(form->clientArea()->height(), 5);
    QCOMPARE(control(*form, "txtCode")->height(), 0);
    roll();
    QCOMPARE(form->clientArea()->height(), 375);
    QCOMPARE(control(*form, "txtCode")->geometry(), QRect(0, 167, 726, 208));
    QCOMPARE(control(*form, "lvProperties")->geometry(), QRect(357, 0, 369, 167));
}

void StartupTest::destroyEmptiesProperties()
{
    click(*form, "cmdCreate");
    QCOMPARE(Properties.count(), 1u);
    form.reset();
    QCOMPARE(Properties.count(), 0u);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
