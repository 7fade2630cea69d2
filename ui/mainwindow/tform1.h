#pragma once

#include "ui/platform/windowframe.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QCloseEvent;
class QMimeData;
class QTimer;
class QUndoStack;
class CodeStyleMenu;
class PropertyListMenu;
class PropertyListModel;
class WindowRoll;
struct ListRecords;
struct ListStepTarget;
struct PastedText;
struct RefusedPart;
struct WindowInputs;
struct TProperty;
struct CodeReading;
enum class CodeStyleId;

namespace Ui {
class TForm1;
}

// The program's one window: the property inputs, the list of created properties and the
// code pane, the commands that edit the list and copy the code, and the window's own
// behaviours (stay on top, roll up to the caption bar and down again).
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The client area: everything inside the frame and below the caption bar.
    QWidget* clientArea() const { return m_client; }
    int clientHeight() const;
    // The window's rectangle on the screen with the frame, as the window system has it.
    QRect outerGeometry() const;

    // A caption double-click as the window system reports it, with its hit-test code.
    // Returns true when the window handled it; otherwise the default handling runs.
    bool WMNCLButtonDblClk(HitTest hitTest);

    // Replaces the system's metrics from which the roll-up limit is computed.
    void setMetricsForTesting(std::optional<FrameMetrics> metrics);

signals:
    // A roll up or down has ended; contracted tells which.
    void rollFinished(bool contracted);

public slots:
    // Event handlers, named after the control and event they answer.
    void cmdCopyClick();
    void chkTopMostClick();
    void cmdCreateClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void cmdNewPropertyClick();
    void Timer1Timer();
    void cmdEraseAllClick();
    void mnuPastePropertiesClick();
    void mnuPasteFieldsClick();
    void mnuPasteAllFieldsClick();
    void mnuMoveUpClick();
    void mnuMoveDownClick();
    void lvPropertiesDragDrop(const QMimeData* data);
    void lvPropertiesRowDragged(int from, int to);
    // A double-click on a row edits it.
    void lvPropertiesDblClick(int row);
    // About Propwright... in the window menu.
    void mnuAboutClick();

private:
    void FormCreate();
    void FormDestroy();
    void GenerateCode();
    // Writes the pane in the style chosen and lists its types in the type box; the defaults of
    // the list and of the inputs are translated from the previous style's language.
    void mnuCodeStyleClick(CodeStyleId previous);
    // Says which defaults stay as they stood in the style in use.
    void showUntranslated(const QStringList& names);
    void showCodeStyle();
    CodeStyleId style() const;

    // Appends the properties that read finds in the texts, as Create would append each, in one
    // step, then rebuilds the pane once; what was not taken is listed in one message.
    using PasteReader = std::function<CodeReading(std::string_view text)>;
    void pasteProperties(const std::vector<PastedText>& texts, const PasteReader& read,
                         const QString& step);
    void pasteFromClipboard(const PasteReader& read, const QString& step);
    PasteReader propertyReader() const;
    void pasteFields(bool allFields);

    // The list's commands as undoable steps; each shows its work in the pane when done.
    ListStepTarget stepTarget();
    void appendProperties(ListRecords records, const QString& step);
    void takeOutRow(int row, const QString& step);
    // What the inputs hold, and new values for them all.
    WindowInputs inputs() const;
    void setInputs(const WindowInputs& inputs);
    void moveRow(int from, int to, const QString& step);
    // Create's answer to inputs whose code the style's language would refuse.
    void selectRefusedInput(const RefusedPart& refused, const TProperty& p);

    // The window's parts, made in this order by the constructor.
    void createClientArea();
    void createCodeStyleMenu();
    void showStartingInputs();
    void fitToFont();
    void createUndoActions();
    void createListMenu();
    void createFrame();
    void createRoll();
    void makeAccessible();
    void connectHandlers();

    void placeAtScreenCentre();
    void revealCodeOfLastProperty();
    int selectedRow() const;

    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void closeEvent(QCloseEvent* event) override;
    // Whether the window may close; asks first when closing would lose code not copied.
    void FormCloseQuery(bool& canClose);
    // Any change to the list's records, done, undone or redone, leaves its code to copy again.
    void listChanged();

    std::unique_ptr<Ui::TForm1> ui;
    QWidget* m_client = nullptr;
    // Properties as the list view shows them; the records change only through it.
    PropertyListModel* m_listModel = nullptr;
    std::unique_ptr<WindowFrame> m_frame;
    // The list's menu, PopupMenu1, with its commands and their keys.
    PropertyListMenu* m_listMenu = nullptr;
    // The code pane's Code Style submenu, which keeps the style in use.
    CodeStyleMenu* m_styleMenu = nullptr;
    QUndoStack* m_steps = nullptr;
    QTimer* Timer1 = nullptr;
    WindowRoll* m_roll = nullptr;
    // The list has changed since Copy last took the code.
    bool m_changedSinceCopy = false;
};
