#include "ui/mainwindow/steptexts.h"

QString StepTexts::name(Step step)
{
    // The names stand in "Undo %1" and "Redo %1"; in English they are the commands' captions.
    switch (step) {
    case Step::Create:
        //: The step that Create made, as the Undo and Redo items name it.
        return tr("Create");
    case Step::EraseAll:
        //: The step that Erase All made, as the Undo and Redo items name it.
        return tr("Erase All");
    case Step::Edit:
        //: The step that Edit made, as the Undo and Redo items name it.
        return tr("Edit");
    case Step::Delete:
        //: The step that Delete made, as the Undo and Redo items name it.
        return tr("Delete");
    case Step::MoveUp:
        //: The step that Move Up made, as the Undo and Redo items name it.
        return tr("Move Up");
    case Step::MoveDown:
        //: The step that Move Down made, as the Undo and Redo items name it.
        return tr("Move Down");
    case Step::Move:
        //: A row dragged to another place in the list, as the Undo and Redo items name it.
        return tr("Move");
    case Step::PasteProperties:
        //: The step that Paste Properties made, as the Undo and Redo items name it.
        return tr("Paste Properties");
    case Step::PasteFields:
        //: The step that Paste Fields as Properties made, as the Undo and Redo items name it.
        return tr("Paste Fields as Properties");
    case Step::PasteAllFields:
        //: The step that Paste All Fields as Properties made, as the Undo and Redo items name it.
        return tr("Paste All Fields as Properties");
    }
    return {};
}

QString StepTexts::undoItem(const QString& stepName)
{
    if (stepName.isEmpty())
        return tr("Undo");
    //: The Undo item of the list's menu; %1 is the name of the step it takes back.
    return tr("Undo %1").arg(stepName);
}

QString StepTexts::redoItem(const QString& stepName)
{
    if (stepName.isEmpty())
        return tr("Redo");
    //: The Redo item of the list's menu; %1 is the name of the step it does again.
    return tr("Redo %1").arg(stepName);
}
