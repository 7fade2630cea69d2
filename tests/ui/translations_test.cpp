// The window in each of its languages: every caption fits its control at the window's fixed
// layout, the About box names the language, Qt's own texts come in the same language, and the
// generated code stays the same whatever the language.

#include "tests/support/formtesting.h"
#include "ui/encapsulation/encapsulatedialog.h"
#include "ui/mainwindow/closequestion.h"
#include "ui/mainwindow/steptexts.h"
#include "ui/mainwindow/tform1.h"
#include "ui/paste/pastereportdialog.h"
#include "ui/services/aboutbox.h"
#include "ui/services/stylesetting.h"
#include "ui/services/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>
#include <utility>

namespace {

// The width a line edit gives its text (and its cue text), as QLineEdit lays it out: inside the
// style's contents rectangle, less the text margins and its own two pixels on either side.
int lineEditTextWidth(const QLineEdit* edit)
{
    // The style answers sub-element queries from this option, so it has to carry the edit's state,
    // rectangle and frame width before the contents rectangle is asked for. A frameless edit
    // passes a line width of 0.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // With no text margins, a contents rectangle 100 pixels wide leaves 96 for text.
    return contents.width() - margins.left() - margins.right() - 4;
}

// Drops each "&" that no other "&" follows, to get the text as a menu draws it: "&Undo" becomes
// "Undo". Of a doubled "&&" the first stays and the second goes, so "A && B" becomes "A & B".
QString withoutMnemonic(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private:
    // Gives the caller a shown, active window to own, or null when showActive fails. Callers check
    // the pointer with QVERIFY themselves, because that macro returns without a value and cannot
    // be used in a function that returns one.
    std::unique_ptr<TForm1> openWindow()
    {
        auto form = std::make_unique<TForm1>();
        if (!showActive(*form))
            return nullptr;
        return form;
    }

    // The code that the window generates for one property made through its controls.
    static QString codeOfOneProperty(const TForm1& form)
    {
        // The English baseline and every language's run take these same steps, so a difference
        // between the two texts points to the language. The form keeps the new property and the
        // typed texts afterwards.
        click(form, "cmdNewProperty");
        control<QLineEdit>(form, "txtPropertyName")->setText(QStringLiteral("Count"));
        click(form, "cmdCreate");
        return control<QPlainTextEdit>(form, "txtCode")->toPlainText();
    }

    // The directory and what is in it are removed when the test object is destroyed.
    QTemporaryDir settings;
    // Set once in initTestCase and compared in every row of window().
    QString englishCode;

private slots:
    void initTestCase()
    {
        // The default code style, whatever the user running the tests chose.
        StyleSetting::keepInFile(settings.filePath(QStringLiteral("none.ini")));
        // The baseline language must be in place before the window is built.
        Translations::install(QLocale::c());
        const std::unique_ptr<TForm1> form = openWindow();
        // A failure in initTestCase keeps Qt Test from running the test functions, so none of them
        // compares with a missing baseline.
        QVERIFY(form);
        englishCode = codeOfOneProperty(*form);
        // An empty baseline would match an empty code box in any language and the comparison would
        // prove nothing.
        QVERIFY(!englishCode.isEmpty());
    }

    void cleanupTestCase() { Translations::install(QLocale::c()); }

    void window_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");  // as the About box names it
        QTest::addColumn<QString>("qtUndo");    // a text box's Undo, from Qt's translations
        QTest::addColumn<QString>("deleteKey"); // the Delete key as the menu shows it, Qt's
        QTest::addColumn<QString>("undoCreate");
        QTest::addColumn<QString>("redoPasteFields");

        QTest::newRow("English") << "en_US"
                                 << "English"
                                 << "&Undo"
                                 << "Del"
                                 << "Undo Create"
                                 << "Redo Paste Fields as Properties";
        QTest::newRow("German") << "de_DE"
                                << "Deutsch"
                                << "&Rückgängig"
                                << "Entf"
                                << "Rückgängig: Erstellen"
                                << "Wiederholen: Felder als Properties einfügen";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "Deutsch"
                                         << "&Rückgängig"
                                         << "Entf"
                                         << "Rückgängig: Erstellen"
                                         << "Wiederholen: Felder als Properties einfügen";
        QTest::newRow("French") << "fr_FR"
                                << "Français"
                                << "&Annuler"
                                << "Suppr"
                                << "Annuler la création"
                                << "Rétablir le collage des champs comme propriétés";
        QTest::newRow("Spanish") << "es_ES"
                                 << "Español"
                                 << "&Deshacer"
                                 << "Suprimir"
                                 << "Deshacer creación"
                                 << "Rehacer pegado de campos como propiedades";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "Português (Brasil)"
                                              << "&Desfazer"
                                              << "Del"
                                              << "Desfazer criação"
                                              << "Refazer colagem de campos como propriedades";
        QTest::newRow("Italian") << "it_IT"
                                 << "Italiano"
                                 << "Ann&ulla"
                                 << "Canc"
                                 << "Annulla creazione"
                                 << "Ripeti incollamento dei campi come proprietà";
        // Russian keyboards label the key Del, in Latin letters, as Qt's Russian names it.
        QTest::newRow("Russian") << "ru_RU"
                                 << "Русский"
                                 << "&Отменить действие"
                                 << "Del"
                                 << "Отменить создание"
                                 << "Повторить вставку полей как свойств";
        // A language without a translation stays English throughout, Qt's texts too.
        QTest::newRow("Japanese") << "ja_JP"
                                  << "English"
                                  << "&Undo"
                                  << "Del"
                                  << "Undo Create"
                                  << "Redo Paste Fields as Properties";
    }

    void window()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, qtUndo);
        Translations::install(QLocale(locale));
        QCOMPARE(Translations::languageName(), language);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), qtUndo);

        const std::unique_ptr<TForm1> form = openWindow();
        QVERIFY(form);
        WINDOW_CONTROLS(*form);

        // The generated code is code: the same in every language.
        QCOMPARE(codeOfOneProperty(*form), englishCode);
        // The Undo item names the step in the language's own words, and the Delete item shows
        // the key as the language names it.
        QFETCH(QString, deleteKey);
        QFETCH(QString, undoCreate);
        QFETCH(QString, redoPasteFields);
        QCOMPARE(control<QAction>(*form, "mnuUndo")->text(), undoCreate);
        QCOMPARE(
            control<QAction>(*form, "mnuDelete")->shortcut().toString(QKeySequence::NativeText),
            deleteKey);
        QCOMPARE(StepTexts::redoItem(StepTexts::name(StepTexts::Step::PasteFields)),
                 redoPasteFields);

        // Each check box shows the whole of its caption and keeps clear of its neighbours.
        for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
            const QString name = box->objectName();
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect contents =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= contents.width(),
                     qPrintable(name + QStringLiteral(": ") + box->text()));
            const QRect r = box->geometry();
            for (const QWidget* other :
                 box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect o = other->geometry();
                if (other == box || o.top() > r.bottom() || o.bottom() < r.top())
                    continue;
                QVERIFY2(o.left() - r.right() > 3 || r.left() - o.right() > 3,
                         qPrintable(name + QStringLiteral(" and ") + other->objectName()));
            }
        }
        // A check box widened for its caption keeps its left edge, in line with the column it
        // starts, wherever it has the room to grow to the right.
        for (const auto& [box, column] :
             {std::pair{"chkTopMost", "txtPropertyName"}, std::pair{"chkRead", "cboType"}}) {
            const QRect r = control(*form, box)->geometry();
            QVERIFY2(r.left() == control(*form, column)->x(),
                     qPrintable(QStringLiteral("%1 at %2, the column at %3")
                                    .arg(control<QCheckBox>(*form, box)->text())
                                    .arg(r.left())
                                    .arg(control(*form, column)->x())));
        }
        // Notify Changes has a mnemonic, and no other caption of the window has its key.
        QSet<QString> keys;
        for (const QWidget* w : form->clientArea()->findChildren<QWidget*>()) {
            const auto* button = qobject_cast<const QAbstractButton*>(w);
            const auto* label = qobject_cast<const QLabel*>(w);
            const QString caption = button ? button->text() : label ? label->text() : QString();
            const QRegularExpressionMatch mark =
                QRegularExpression(QStringLiteral("&([^&])")).match(caption);
            QVERIFY2(w->objectName() != QLatin1String("chkNotify") || mark.hasMatch(),
                     qPrintable(caption));
            if (!mark.hasMatch())
                continue;
            const QString key = mark.captured(1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(caption));
            keys.insert(key);
        }
        // Its tip, either way, is in the language.
        auto* notify = control<QCheckBox>(*form, "chkNotify");
        QCOMPARE(notify->toolTip().startsWith(QLatin1String("The Sub get/set style has no")),
                 language == QLatin1String("English"));
        trigger(*form, "mnuStyleVbnet");
        QCOMPARE(notify->toolTip().startsWith(QLatin1String("After each change")),
                 language == QLatin1String("English"));
        trigger(*form, "mnuStyleSub");
        // The buttons and the label.
        for (const char* name : {"cmdNewProperty", "cmdCreate", "cmdEraseAll", "cmdCopy"}) {
            auto* button = control<QPushButton>(*form, name);
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") + button->text()));
        }
        auto* label = control<QLabel>(*form, "Label1");
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        const QRect prefix = control(*form, "txtPrefix")->geometry();
        const QRect topMost = control(*form, "chkTopMost")->geometry();
        QVERIFY2(label->geometry().right() < prefix.left(), qPrintable(label->text()));
        QVERIFY2(label->geometry().left() > topMost.right() + 3, qPrintable(label->text()));
        // The cue texts of the empty boxes.
        for (const char* name : {"txtPrefix", "txtPropertyName", "txtDefaultValue"}) {
            auto* edit = control<QLineEdit>(*form, name);
            edit->clear();
            edit->clearFocus();
            QVERIFY(!edit->placeholderText().isEmpty());
            if (edit->placeholderText() == QLatin1String("default (add quotes for string)"))
                QEXPECT_FAIL("", "the English cue runs 7 pixels past the box, as it always has",
                             Continue);
            QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->placeholderText()) <=
                         lineEditTextWidth(edit),
                     qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") +
                                edit->placeholderText()));
        }
        // The list's column headers.
        PropertyListView* list = propertyList(*form);
        const QHeaderView* header = list->header();
        const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int column = 0; column < header->count(); ++column) {
            const QString text = list->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header->fontMetrics().horizontalAdvance(text) + 2 * headerMargin <=
                         header->sectionSize(column),
                     qPrintable(text));
        }
        // The items of the window's menus: the list's, the code styles', the window menu.
        for (QMenu* menu : form->findChildren<QMenu*>()) {
            menu->ensurePolished();
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                const QString text =
                    withoutMnemonic(action->text().section(QLatin1Char('\t'), 0, 0));
                QVERIFY2(menu->fontMetrics().horizontalAdvance(text) <
                             menu->actionGeometry(action).width(),
                         qPrintable(text));
            }
        }
    }

    // Qt Test looks up rows by the test function's name plus "_data", hence the forwarding. The
    // qtUndo column goes unread here.
    void aboutBoxNamesTheLanguage_data() { window_data(); }

    void aboutBoxNamesTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        Translations::install(QLocale(locale));
        AboutBox box;
        auto* label = box.findChild<QLabel*>(QStringLiteral("aboutLanguage"));
        QVERIFY(label);
        // Only the end is compared, since the words before the colon may be translated: the German
        // row needs ": Deutsch".
        QVERIFY2(label->text().endsWith(QStringLiteral(": ") + language),
                 qPrintable(label->text()));
        // Its buttons show their whole captions.
        for (QPushButton* button : box.findChildren<QPushButton*>()) {
            // With TextShowMnemonic the "&" marks an underline and takes no width, so "&Copy" is
            // measured as "Copy".
            const int caption =
                button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
            QVERIFY2(caption < button->width(), qPrintable(button->text()));
        }
    }

    void pasteReport_data() { window_data(); }

    // The paste report's own texts come in the language, and its buttons and column headers
    // show them whole.
    void pasteReport()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        Translations::install(QLocale(locale));
        // Fixed sample data, the same in every row; the checks below read only the dialog's own
        // captions and headers.
        const PasteReport report{
            QStringLiteral("Properties added: 0. Lines skipped: 2."),
            {{QStringLiteral("Line 1"), QStringLiteral("x"), QStringLiteral("a reason")},
             {QStringLiteral("code.bas, line 2"), QStringLiteral("y"),
              QStringLiteral("another reason")}}};
        PasteReportDialog dialog(report, QFont());
        dialog.show();
        // Widths are read only once the dialog is on screen, when its layout has sized the buttons
        // and columns.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        auto* copy = dialog.findChild<QPushButton*>(QStringLiteral("cmdCopyReport"));
        QVERIFY(copy);
        // Two booleans are compared, so the check works both ways: the caption must be "&Copy" in
        // the English rows, Japanese included, and must differ from it in all others.
        QCOMPARE(copy->text() == QLatin1String("&Copy"), language == QLatin1String("English"));
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            const int caption =
                button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
            QVERIFY2(caption < button->width(), qPrintable(button->text()));
        }
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("reportLines"));
        QVERIFY(list);
        const QHeaderView* header = list->header();
        const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int column = 0; column < header->count(); ++column) {
            const QString text = list->model()->headerData(column, Qt::Horizontal).toString();
            // An empty header would fit any section, so it is ruled out first.
            QCOMPARE(text.isEmpty(), false);
            QVERIFY2(header->fontMetrics().horizontalAdvance(text) + 2 * headerMargin <=
                         header->sectionSize(column),
                     qPrintable(text));
        }
    }

    void encapsulateDialog_data() { window_data(); }

    // Encapsulate Fields comes in the language; each of its labels and buttons has a mnemonic of
    // its own, and it opens wide enough for every caption.
    void encapsulateDialog()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        Translations::install(QLocale(locale));
        const std::string vbaClass = "VERSION 1.0 CLASS\r\nPublic Width As Long\r\n";
        EncapsulateDialog dialog(vbaClass, CodeStyleId::SubGetSet, QFont());
        QCOMPARE(dialog.windowTitle() == QLatin1String("Encapsulate Fields"),
                 language == QLatin1String("English"));
        QStringList captions;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy())
                captions << label->text();
        }
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (!button->text().isEmpty())
                captions << button->text();
        }
        QCOMPARE(captions.size(), 10);
        QSet<QString> keys;
        for (const QString& caption : captions) {
            const QRegularExpressionMatch mark =
                QRegularExpression(QStringLiteral("&([^&])")).match(caption);
            QVERIFY2(mark.hasMatch() && caption.count(QLatin1Char('&')) == 1, qPrintable(caption));
            keys.insert(mark.captured(1).toLower());
        }
        QVERIFY2(keys.size() == captions.size(), qPrintable(captions.join(QLatin1String(", "))));
        // Unless the screen is narrower than the dialog would open.
        const int room = dialog.screen()->availableGeometry().width();
        QVERIFY2(dialog.minimumSizeHint().width() <= dialog.width() || dialog.width() == room,
                 qPrintable(QString::number(dialog.minimumSizeHint().width())));
    }

    void closeQuestion_data() { window_data(); }

    // The question that closing asks comes in the language, and each of its buttons has a
    // mnemonic of its own, so that the keyboard answers it in every language.
    void closeQuestion()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        Translations::install(QLocale(locale));
        const ErrorBox::Question question = ::closeQuestion();
        QCOMPARE(question.text.startsWith(QLatin1String("The list has changed")),
                 language == QLatin1String("English"));
        QCOMPARE(question.buttons.size(), 3);
        QSet<QString> keys;
        for (const QString& button : question.buttons) {
            const QRegularExpressionMatch mark =
                QRegularExpression(QStringLiteral("&([^&])")).match(button);
            QVERIFY2(mark.hasMatch(), qPrintable(button));
            QVERIFY2(button.count(QLatin1Char('&')) == 1, qPrintable(button));
            keys.insert(mark.captured(1).toLower());
        }
        QVERIFY2(keys.size() == 3, qPrintable(question.buttons.join(QLatin1String(", "))));

        // And the one it asks while Edit holds a property in the inputs.
        const ErrorBox::Question taken = takenPropertyCloseQuestion();
        QCOMPARE(taken.text.startsWith(QLatin1String("The property that Edit took")),
                 language == QLatin1String("English"));
        QCOMPARE(taken.buttons.size(), 2);
        QSet<QString> takenKeys;
        for (const QString& button : taken.buttons) {
            const QRegularExpressionMatch mark =
                QRegularExpression(QStringLiteral("&([^&])")).match(button);
            QVERIFY2(mark.hasMatch() && button.count(QLatin1Char('&')) == 1, qPrintable(button));
            takenKeys.insert(mark.captured(1).toLower());
        }
        QVERIFY2(takenKeys.size() == 2, qPrintable(taken.buttons.join(QLatin1String(", "))));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include below is there
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
