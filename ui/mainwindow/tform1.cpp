#include "ui/mainwindow/tform1.h"
#include "ui_tform1.h"

#include "model/records/propertylist.h"
#include "ui/list/propertylistmodel.h"
#include "ui/mainwindow/codestylemenu.h"
#include "ui/mainwindow/windowaccessibility.h"
#include "ui/mainwindow/windowfont.h"
#include "ui/roll/clientarea.h"
#include "ui/roll/windowroll.h"
#include "ui/services/aboutbox.h"
#include "ui/services/boxtext.h"
#include "ui/services/errorbox.h"
#include "ui/widgets/checkboxfit.h"
#include "ui/widgets/codepane.h"
#include "ui/widgets/textboxundokeys.h"

#include "model/records/startinginputs.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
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
    loadDescription();
    connectHandlers();
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::loadDescription()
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

    // The code styles, at the end of the code pane's context menu.
    m_styleMenu = new CodeStyleMenu(this);
    ui->txtCode->setExtraMenu(m_styleMenu->menu());

    ui->cboType->lineEdit()->setAccessibleName(ui->cboType->accessibleName());
    // The style last chosen, with its types in the type box, before the starting inputs.
    showCodeStyle();
    showStartingInputs();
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

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    mnuEdit = PopupMenu1->addAction(tr("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuDelete = PopupMenu1->addAction(tr("Delete"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    PopupMenu1->addSeparator();
    // The list's own keys work only while it has the focus; the text boxes keep theirs.
    const auto listKey = [this](QAction* action, const QKeySequence& key) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        ui->lvProperties->addAction(action);
    };
    listKey(mnuDelete, QKeySequence(Qt::Key_Delete));
    mnuMoveUp = PopupMenu1->addAction(tr("Move Up"));
    mnuMoveUp->setObjectName(QStringLiteral("mnuMoveUp"));
    listKey(mnuMoveUp, QKeySequence(Qt::ALT | Qt::Key_Up));
    mnuMoveDown = PopupMenu1->addAction(tr("Move Down"));
    mnuMoveDown->setObjectName(QStringLiteral("mnuMoveDown"));
    listKey(mnuMoveDown, QKeySequence(Qt::ALT | Qt::Key_Down));
    PopupMenu1->addSeparator();
    // The pastes' items and keys are actions of their own: the items are offered by what the
    // clipboard holds when the menu opens, while the keys always work (with nothing to paste
    // they beep). The items show the keys.
    const auto pasteItem = [this](const QString& text, const char* name, const QKeySequence& key) {
        QAction* item = PopupMenu1->addAction(text);
        item->setObjectName(QLatin1String(name));
        item->setShortcut(key);
        item->setShortcutContext(Qt::WidgetShortcut); // the menu's own, not the window's
        return item;
    };
    const QKeySequence pasteFieldsKey(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    mnuPasteProperties =
        pasteItem(tr("Paste Properties"), "mnuPasteProperties", QKeySequence::Paste);
    mnuPasteFields = pasteItem(tr("Paste Fields as Properties"), "mnuPasteFields", pasteFieldsKey);
    // Of a whole class the item above takes the public fields, as its callers see them; this
    // one takes its private fields too.
    mnuPasteAllFields = PopupMenu1->addAction(tr("Paste All Fields as Properties"));
    mnuPasteAllFields->setObjectName(QStringLiteral("mnuPasteAllFields"));
    m_pastePropertiesKey = new QAction(this);
    m_pastePropertiesKey->setObjectName(QStringLiteral("keyPasteProperties"));
    listKey(m_pastePropertiesKey, QKeySequence::Paste);
    m_pasteFieldsKey = new QAction(this);
    m_pasteFieldsKey->setObjectName(QStringLiteral("keyPasteFields"));
    listKey(m_pasteFieldsKey, pasteFieldsKey);
    PopupMenu1->addSeparator();

    // Undo and redo work wherever the focus is, but for the text boxes and the code pane,
    // which take the same keys for their own undo first. At least 100 steps are kept.
    m_steps = new QUndoStack(this);
    m_steps->setUndoLimit(100);
    mnuUndo = m_steps->createUndoAction(this, tr("Undo"));
    mnuUndo->setObjectName(QStringLiteral("mnuUndo"));
    mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo = m_steps->createRedoAction(this, tr("Redo"));
    mnuRedo->setObjectName(QStringLiteral("mnuRedo"));
    mnuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {mnuUndo, mnuRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        PopupMenu1->addAction(action);
    }
    for (QWidget* box : std::initializer_list<QWidget*>{
             ui->txtPropertyName, ui->cboType->lineEdit(), ui->txtDefaultValue, ui->txtHelp,
             ui->txtPrefix, ui->txtCode})
        TextBoxUndoKeys::install(box);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    m_frame = createWindowFrame(this, m_client);
    m_frame->setDoubleClickHandler([this](HitTest hitTest) { return WMNCLButtonDblClk(hitTest); });
    m_frame->addAboutItem(tr("About Propwright..."), [this] { mnuAboutClick(); });
    resize(m_client->size().grownBy(m_frame->clientMargins()));
    m_roll = new WindowRoll(*this, *m_client, *m_frame, *Timer1);
    connect(m_roll, &WindowRoll::finished, this, &TForm1::rollFinished);
    m_roll->keepUsableSize(true);
    placeAtScreenCentre();

    // When the window first becomes active, the focus is on Copy.
    ui->cmdCopy->setFocus();
    makeWindowAccessible(metaObject()->className(), m_client, ui->cmdCopy);
}

void TForm1::showStartingInputs()
{
    // The inputs' starting values come from the model alone; the description holds none.
    const TProperty start = startingInputs();
    ui->txtPropertyName->setText(toQString(start.Description));
    ui->cboType->setEditText(toQString(start.AType));
    ui->txtDefaultValue->setText(toQString(start.DefaultValue));
    ui->chkRead->setChecked(start.ARead);
    ui->chkWrite->setChecked(start.AWrite);
    setBoxLines(ui->txtHelp, start.Help);
    ui->txtPrefix->setText(toQString(start.APrefix));
    ui->chkTest->setChecked(start.ATest);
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
    on(mnuEdit, &QAction::triggered, &TForm1::mnuEditClick);
    on(mnuDelete, &QAction::triggered, &TForm1::mnuDeleteClick);
    on(ui->cmdNewProperty, &QPushButton::clicked, &TForm1::cmdNewPropertyClick);
    on(Timer1, &QTimer::timeout, &TForm1::Timer1Timer);
    on(ui->cmdEraseAll, &QPushButton::clicked, &TForm1::cmdEraseAllClick);
    on(mnuPasteProperties, &QAction::triggered, &TForm1::mnuPastePropertiesClick);
    on(mnuPasteFields, &QAction::triggered, &TForm1::mnuPasteFieldsClick);
    on(mnuPasteAllFields, &QAction::triggered, &TForm1::mnuPasteAllFieldsClick);
    on(m_pastePropertiesKey, &QAction::triggered, &TForm1::mnuPastePropertiesClick);
    on(m_pasteFieldsKey, &QAction::triggered, &TForm1::mnuPasteFieldsClick);
    on(mnuMoveUp, &QAction::triggered, &TForm1::mnuMoveUpClick);
    on(mnuMoveDown, &QAction::triggered, &TForm1::mnuMoveDownClick);
    connect(m_styleMenu, &CodeStyleMenu::chosen, this,
            [this] { ErrorBox::guard([&] { mnuCodeStyleClick(); }); });
    connect(ui->lvProperties, &PropertyListView::rowDragged, this, [this](int from, int to) {
        ErrorBox::guard([&] { lvPropertiesRowDragged(from, to); });
    });
    // Move Up and Move Down are offered where the selected row can go that way.
    connect(ui->lvProperties->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TForm1::updateRowCommandsEnabled);
    connect(m_listModel, &QAbstractItemModel::rowsInserted, this,
            &TForm1::updateRowCommandsEnabled);
    connect(m_listModel, &QAbstractItemModel::rowsRemoved, this, &TForm1::updateRowCommandsEnabled);
    connect(m_listModel, &QAbstractItemModel::rowsMoved, this, &TForm1::updateRowCommandsEnabled);
    connect(m_listModel, &QAbstractItemModel::modelReset, this, &TForm1::updateRowCommandsEnabled);
    connect(ui->lvProperties, &PropertyListView::dropped, this, [this](const QMimeData* data) {
        ErrorBox::guard([&] { lvPropertiesDragDrop(data); });
    });
    connect(ui->lvProperties, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showPropertyMenu(ui->lvProperties->viewport(), pos); });
    connect(ui->lvProperties->header(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showPropertyMenu(ui->lvProperties->header(), pos); });
}

void TForm1::FormCreate()
{
    updateRowCommandsEnabled();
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

void TForm1::mnuCodeStyleClick()
{
    showCodeStyle();
    GenerateCode();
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

void TForm1::showPropertyMenu(QWidget* source, const QPoint& pos)
{
    // Edit, Delete and the moves need a selected row; without one they are shown greyed.
    updateRowCommandsEnabled();
    updatePasteEnabled();
    PopupMenu1->popup(source->mapToGlobal(pos));
}

void TForm1::mnuAboutClick()
{
    AboutBox box(this);
    box.exec();
}
