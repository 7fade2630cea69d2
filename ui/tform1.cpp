#include "tform1.h"
#include "ui_tform1.h"

#include "boxtext.h"
#include "errorbox.h"
#include "propertylist.h"
#include "windowaccessibility.h"
#include "windowfont.h"

#include <codetext.h>

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

namespace {
// The list view and the code pane meet this far below the client area's top edge, and the
// list view starts this far right of its left edge.
constexpr int PaneTop = 167;
constexpr int ListLeft = 357;
} // namespace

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

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    ui->setupUi(m_client);
    setWindowTitle(m_client->windowTitle());
    m_client->installEventFilter(this);
    ui->txtCode->installEventFilter(this);
    for (QPushButton* button : {ui->cmdNewProperty, ui->cmdCreate, ui->cmdEraseAll, ui->cmdCopy})
        button->installEventFilter(this);

    ui->cboType->lineEdit()->setAccessibleName(ui->cboType->accessibleName());
    // Loading the items put the first one in the box; it starts with the text "type".
    ui->cboType->setEditText(QStringLiteral("type"));

    setBoxLines(ui->txtHelp, {"gets/sets"});
    // Tab stops every eight average characters, as in the system's own multi-line boxes
    // (Qt's default of 80 pixels sets the generated bodies far off).
    for (QPlainTextEdit* box : {ui->txtHelp, ui->txtCode})
        box->setTabStopDistance(8 * box->fontMetrics().averageCharWidth());
    ui->Label1->adjustSize(); // sized to its caption
    // The window's check boxes are laid out for Tahoma and a small indicator; a style with a
    // larger indicator, or a wider fallback font, gets the width it needs so no caption is cut.
    for (QCheckBox* box : m_client->findChildren<QCheckBox*>())
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    mnuEdit = PopupMenu1->addAction(tr("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuDelete = PopupMenu1->addAction(tr("Delete"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    PopupMenu1->addSeparator();
    mnuPasteProperties = PopupMenu1->addAction(tr("Paste Properties"));
    mnuPasteProperties->setObjectName(QStringLiteral("mnuPasteProperties"));
    // Ctrl+V pastes properties only while the list has the focus; the text boxes keep theirs.
    mnuPasteProperties->setShortcut(QKeySequence::Paste);
    mnuPasteProperties->setShortcutContext(Qt::WidgetShortcut);
    ui->lvProperties->addAction(mnuPasteProperties);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    m_frame = createWindowFrame(this, m_client);
    m_frame->setDoubleClickHandler([this](HitTest hitTest) { return WMNCLButtonDblClk(hitTest); });
    resize(m_client->size().grownBy(m_frame->clientMargins()));
    placeAtScreenCentre();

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
    on(mnuEdit, &QAction::triggered, &TForm1::mnuEditClick);
    on(mnuDelete, &QAction::triggered, &TForm1::mnuDeleteClick);
    on(ui->cmdNewProperty, &QPushButton::clicked, &TForm1::cmdNewPropertyClick);
    on(Timer1, &QTimer::timeout, &TForm1::Timer1Timer);
    on(ui->cmdEraseAll, &QPushButton::clicked, &TForm1::cmdEraseAllClick);
    on(mnuPasteProperties, &QAction::triggered, &TForm1::mnuPastePropertiesClick);
    connect(ui->lvProperties, &PropertyListView::dropped, this, [this](const QMimeData* data) {
        ErrorBox::guard([&] { lvPropertiesDragDrop(data); });
    });
    // The clipboard is looked at only when the menu opens: on X11 each look can wait on the
    // program that owns it, which neither the start nor every copy elsewhere should pay for.
    // Outside the menu Paste stays enabled, so Ctrl+V always reaches it.
    connect(PopupMenu1, &QMenu::aboutToHide, mnuPasteProperties,
            [this] { mnuPasteProperties->setEnabled(true); });

    connect(ui->lvProperties, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showPropertyMenu(ui->lvProperties->viewport(), pos); });
    connect(ui->lvProperties->header(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showPropertyMenu(ui->lvProperties->header(), pos); });
}

void TForm1::FormCreate()
{
    // Qt's widgets paint double-buffered already.
    FOldClientHeight = clientHeight();
    Timer1->stop();
    Timer1->setInterval(5);
    Timer1->setTimerType(Qt::PreciseTimer);
}

void TForm1::FormDestroy()
{
    Properties.clear();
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

void TForm1::layoutClient()
{
    // Below a client height of PaneTop (a rolled-up window) the pane shrinks to nothing.
    const QSize size = m_client->size();
    ui->txtCode->setGeometry(0, PaneTop, size.width(), std::max(0, size.height() - PaneTop));
    ui->lvProperties->setGeometry(ListLeft, 0, std::max(0, size.width() - ListLeft), PaneTop);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layoutClient();
    // The code pane takes Tab as a character; Ctrl+Tab and Ctrl+Shift+Tab leave it.
    if (watched == ui->txtCode && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            (key->modifiers() & Qt::ControlModifier)) {
            focusNextPrevChild(key->key() == Qt::Key_Tab &&
                               !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    // Enter clicks the focused button, as Space does. None of the buttons is a default button,
    // so Enter in any other control does nothing. A held key clicks once, as Space does.
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (!key->isAutoRepeat())
                static_cast<QPushButton*>(watched)->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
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
    ui->txtCode->setPlainText(toQString(generateCodeText(Properties, "\n")));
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
        lastBlock - static_cast<int>(subsLineCount(Properties.at(Properties.count() - 1)));
    QTextCursor cursor(pane->document()->findBlockByNumber(std::max(0, firstOfSubs)));
    pane->moveCursor(QTextCursor::End);
    pane->setTextCursor(cursor);
    pane->horizontalScrollBar()->setValue(0);
}

int TForm1::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = ui->lvProperties->selectedItems();
    return selected.isEmpty() ? -1 : ui->lvProperties->indexOfTopLevelItem(selected.first());
}

void TForm1::showPropertyMenu(QWidget* source, const QPoint& pos)
{
    // Edit and Delete need a selected row; without one they are shown greyed.
    const bool hasRow = selectedRow() >= 0;
    mnuEdit->setEnabled(hasRow);
    mnuDelete->setEnabled(hasRow);
    updatePasteEnabled();
    PopupMenu1->popup(source->mapToGlobal(pos));
}
