#include "ui/mainwindow/tform1.h"
#include "ui_tform1.h"

#include "model/records/propertylist.h"
#include "ui/list/propertylistmenu.h"
#include "ui/list/propertylistmodel.h"
#include "ui/list/restyleddefaults.h"
#include "ui/mainwindow/codestylemenu.h"
#include "ui/mainwindow/windowaccessibility.h"
#include "ui/mainwindow/windowfont.h"
#include "ui/mainwindow/windowinputs.h"
#include "ui/roll/clientarea.h"
#include "ui/roll/windowroll.h"
#include "ui/services/aboutbox.h"
#include "ui/services/boxtext.h"
#include "ui/services/errorbox.h"
#include "ui/services/untranslateddefaultstext.h"
#include "ui/widgets/checkboxfit.h"
#include "ui/widgets/codepane.h"
#include "ui/widgets/textboxundokeys.h"

#include "model/records/startinginputs.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"

#include <QAction>
#include <QCheckBox>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QUndoStack>

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    setObjectName(QStringLiteral("Form1"));
    createClientArea();
    createCodeStyleMenu();
    showStartingInputs();
    fitToFont();
    createUndoActions();
    createListMenu();
    createFrame();
    createRoll();
    makeAccessible();
    connectHandlers();
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::createClientArea()
{
    setFont(windowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    auto* client = new ClientArea(this);
    m_client = client;
    m_client->setObjectName(QStringLiteral("clientArea"));
    ui->setupUi(m_client);
    setWindowTitle(m_client->windowTitle());
    m_listModel = new PropertyListModel(Properties, this);
    ui->lvProperties->setModel(m_listModel);
    // The two aligned controls carry the layout: the code pane fills the client area below the
    // list, the list its width right of the inputs.
    client->anchor(ui->txtCode, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    client->anchor(ui->lvProperties, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
}

void TForm1::createCodeStyleMenu()
{
    // The code styles, at the end of the code pane's context menu.
    m_styleMenu = new CodeStyleMenu(this);
    ui->txtCode->setExtraMenu(m_styleMenu->menu());
    // The style last chosen, with its types in the type box, before the starting inputs.
    showCodeStyle();
}

void TForm1::showStartingInputs()
{
    // The inputs' starting values come from the model alone; the description holds none.
    setInputs(WindowInputs::of(startingInputs()));
}

void TForm1::fitToFont()
{
    // Tab stops every eight average characters, as in the system's own multi-line boxes
    // (Qt's default of 80 pixels sets the generated bodies far off).
    for (QPlainTextEdit* box : std::initializer_list<QPlainTextEdit*>{ui->txtHelp, ui->txtCode})
        box->setTabStopDistance(8 * box->fontMetrics().averageCharWidth());
    // The label is sized to its caption; one longer than the room the layout gives it (in
    // another language) grows to the left, keeping its place before the prefix box.
    const int labelRight = ui->Label1->geometry().right();
    ui->Label1->adjustSize();
    if (const int over = ui->Label1->geometry().right() - labelRight; over > 0)
        ui->Label1->move(ui->Label1->x() - over, ui->Label1->y());
    // The window's check boxes are laid out for Tahoma and a small indicator; a style with a
    // larger indicator, or a wider fallback font, gets the width it needs so no caption is cut.
    for (QCheckBox* box : m_client->findChildren<QCheckBox*>())
        widenToCaption(box);
}

void TForm1::createUndoActions()
{
    // The list's commands as steps, at least 100 of them kept; Undo and Redo are the list
    // menu's. The text boxes and the code pane keep the same keys for their own undo.
    m_steps = new QUndoStack(this);
    m_steps->setUndoLimit(100);
    for (QWidget* box : std::initializer_list<QWidget*>{
             ui->txtPropertyName, ui->cboType->lineEdit(), ui->txtDefaultValue, ui->txtHelp,
             ui->txtPrefix, ui->txtCode})
        TextBoxUndoKeys::install(box);
}

void TForm1::createListMenu()
{
    m_listMenu = new PropertyListMenu(this, ui->lvProperties, m_steps);
}

void TForm1::createFrame()
{
    m_frame = createWindowFrame(this, m_client);
    m_frame->setDoubleClickHandler([this](HitTest hitTest) { return WMNCLButtonDblClk(hitTest); });
    m_frame->addAboutItem(tr("About Propwright..."), [this] { mnuAboutClick(); });
    resize(m_client->size().grownBy(m_frame->clientMargins()));
    placeAtScreenCentre();
}

void TForm1::createRoll()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Unrolled, the window keeps room for the inputs left of the list and above the pane, two
    // of the list's columns and four of the pane's lines.
    const QSize usableClient(ui->lvProperties->x() + 120, ui->txtCode->y() + 64);
    m_roll = new WindowRoll(*this, *m_client, *m_frame, *Timer1, usableClient);
    connect(m_roll, &WindowRoll::finished, this, &TForm1::rollFinished);
    m_roll->keepUsableSize(true);
}

void TForm1::makeAccessible()
{
    ui->cboType->lineEdit()->setAccessibleName(ui->cboType->accessibleName());
    // When the window first becomes active, the focus is on Copy.
    ui->cmdCopy->setFocus();
    makeWindowAccessible(metaObject()->className(), m_client, ui->cmdCopy);
}

void TForm1::connectHandlers()
{
    // Each handler runs guarded: an error that ends it is shown in the error box.
    const auto on = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { ErrorBox::guard([&] { (this->*handler)(); }); });
    };
    on(ui->cmdCopy, &QPushButton::clicked, &TForm1::cmdCopyClick);
    on(ui->chkTopMost, &QCheckBox::clicked, &TForm1::chkTopMostClick);
    on(ui->cmdCreate, &QPushButton::clicked, &TForm1::cmdCreateClick);
    on(m_listMenu->edit(), &QAction::triggered, &TForm1::mnuEditClick);
    on(m_listMenu->remove(), &QAction::triggered, &TForm1::mnuDeleteClick);
    on(ui->cmdNewProperty, &QPushButton::clicked, &TForm1::cmdNewPropertyClick);
    on(Timer1, &QTimer::timeout, &TForm1::Timer1Timer);
    on(ui->cmdEraseAll, &QPushButton::clicked, &TForm1::cmdEraseAllClick);
    on(m_listMenu->pasteProperties(), &QAction::triggered, &TForm1::mnuPastePropertiesClick);
    on(m_listMenu->pasteFields(), &QAction::triggered, &TForm1::mnuPasteFieldsClick);
    on(m_listMenu->pasteAllFields(), &QAction::triggered, &TForm1::mnuPasteAllFieldsClick);
    on(m_listMenu->pastePropertiesKey(), &QAction::triggered, &TForm1::mnuPastePropertiesClick);
    on(m_listMenu->pasteFieldsKey(), &QAction::triggered, &TForm1::mnuPasteFieldsClick);
    on(m_listMenu->moveUp(), &QAction::triggered, &TForm1::mnuMoveUpClick);
    on(m_listMenu->moveDown(), &QAction::triggered, &TForm1::mnuMoveDownClick);
    connect(m_styleMenu, &CodeStyleMenu::chosen, this, [this](CodeStyleId, CodeStyleId previous) {
        ErrorBox::guard([&] { mnuCodeStyleClick(previous); });
    });
    connect(ui->lvProperties, &PropertyListView::rowDragged, this, [this](int from, int to) {
        ErrorBox::guard([&] { lvPropertiesRowDragged(from, to); });
    });
    connect(ui->lvProperties, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) {
                ErrorBox::guard([&] { lvPropertiesDblClick(index.row()); });
            });
    connect(ui->lvProperties, &PropertyListView::dropped, this, [this](const QMimeData* data) {
        ErrorBox::guard([&] { lvPropertiesDragDrop(data); });
    });
    // Whatever changes the records leaves their code to copy again before closing.
    connect(m_listModel, &QAbstractItemModel::rowsInserted, this, &TForm1::listChanged);
    connect(m_listModel, &QAbstractItemModel::rowsRemoved, this, &TForm1::listChanged);
    connect(m_listModel, &QAbstractItemModel::rowsMoved, this, &TForm1::listChanged);
    connect(m_listModel, &QAbstractItemModel::modelReset, this, &TForm1::listChanged);
    connect(m_listModel, &QAbstractItemModel::dataChanged, this, &TForm1::listChanged);
}

void TForm1::FormCreate()
{
    // Qt's widgets paint double-buffered already.
    m_roll->rememberClientHeight();
    Timer1->stop();
    Timer1->setInterval(5);
    Timer1->setTimerType(Qt::PreciseTimer);
}

void TForm1::FormDestroy()
{
    m_listModel->clear();
}

void TForm1::placeAtScreenCentre()
{
    // The window with its frame goes in the middle of the screen. Placed before it is shown,
    // so that it is shown where it belongs.
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    QRect outer = outerGeometry();
    outer.moveCenter(screen->availableGeometry().center());
    setGeometry(outer.marginsRemoved(m_frame->systemFrameMargins()));
}

QRect TForm1::outerGeometry() const
{
    return geometry().marginsAdded(m_frame->systemFrameMargins());
}

int TForm1::clientHeight() const
{
    return m_client->height();
}

bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // The native window can exist, and get messages, while the frame is still being made.
    return (m_frame && m_frame->nativeEvent(eventType, message, result)) ||
           QWidget::nativeEvent(eventType, message, result);
}

void TForm1::GenerateCode()
{
    // The whole text at once: one document rebuild, however many lines.
    // The pane holds plain line feeds; Copy gives the style's own line breaks.
    ui->txtCode->setPlainText(toQString(generateCodeText(Properties, codeStyle(style()), "\n")));
}

void TForm1::mnuCodeStyleClick(CodeStyleId previous)
{
    // The records change, so that the pane is right in the new language and Edit gives each
    // default in it; the inputs' default too, for Create. What stays as it stood is told once.
    const CodeStyle& from = codeStyle(previous);
    const CodeStyle& to = codeStyle(style());
    QStringList untranslated = restyleDefaults(*m_listModel, from, to);
    if (const QString typed = ui->txtDefaultValue->text(); !typed.isEmpty()) {
        const std::optional<QString> value =
            restyledDefault(typed, ui->cboType->currentText(), from, to);
        if (!value)
            untranslated << ui->txtPropertyName->text();
        else if (*value != typed)
            ui->txtDefaultValue->setText(*value);
    }
    showCodeStyle();
    GenerateCode();
    // The inputs hold the last record created, more often than not.
    untranslated.removeDuplicates();
    if (!untranslated.isEmpty())
        showUntranslated(untranslated);
}

void TForm1::showUntranslated(const QStringList& names)
{
    ErrorBox::warn(untranslatedDefaultsText(codeStyle(style()), names));
}

CodeStyleId TForm1::style() const
{
    return m_styleMenu->style();
}

void TForm1::showCodeStyle()
{
    // The text in the box stays as it is: a type the user typed is not lost with the list.
    QStringList types;
    for (std::string_view type : codeStyle(style()).types)
        types << toQString(std::string(type));
    ui->cboType->setTypes(types);
}

void TForm1::revealCodeOfLastProperty()
{
    // Put the caret at the start of the newest property's Subs, the last lines of the text,
    // with as much of them in view as fits.
    if (Properties.isEmpty())
        return;
    QPlainTextEdit* pane = ui->txtCode;
    const int lastBlock =
        pane->document()->blockCount() - 1; // the empty block after the last break
    const int firstOfSubs =
        lastBlock -
        static_cast<int>(subsLineCount(Properties.at(Properties.count() - 1), codeStyle(style())));
    QTextCursor cursor(pane->document()->findBlockByNumber(std::max(0, firstOfSubs)));
    pane->moveCursor(QTextCursor::End);
    pane->setTextCursor(cursor);
    pane->horizontalScrollBar()->setValue(0);
}

int TForm1::selectedRow() const
{
    const QModelIndexList selected = ui->lvProperties->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TForm1::mnuAboutClick()
{
    AboutBox box(this);
    box.exec();
}
