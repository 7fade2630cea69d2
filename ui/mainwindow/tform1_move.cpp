// Moving a row: Move Up and Move Down in the list's menu (Alt+Up, Alt+Down on the list), and a
// row dragged to another place in the list. The row stays selected in its new place.

#include "ui/mainwindow/tform1.h"
#include "ui_tform1.h"

#include "ui/list/liststeps.h"
#include "ui/list/propertylistmenu.h"
#include "ui/list/propertylistmodel.h"

#include <QAction>
#include <QUndoStack>

void TForm1::mnuMoveUpClick()
{
    const int k = selectedRow();
    if (k > 0)
        moveRow(k, k - 1, m_listMenu->moveUp()->text());
}

void TForm1::mnuMoveDownClick()
{
    const int k = selectedRow();
    if (k >= 0 && k + 1 < m_listModel->rowCount())
        moveRow(k, k + 1, m_listMenu->moveDown()->text());
}

void TForm1::lvPropertiesRowDragged(int from, int to)
{
    if (from != to)
        moveRow(from, to, tr("Move"));
}

void TForm1::moveRow(int from, int to, const QString& step)
{
    m_steps->push(new MoveStep(stepTarget(), step, from, to));
}
