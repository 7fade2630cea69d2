#pragma once

#include <QCoreApplication>
#include <QString>

// The names of the list's undoable steps and the texts of the Undo and Redo items that name
// them. An item's text is "Undo %1" or "Redo %1" with the step's name in it; each language words
// both, and gives the names in the form that fits there (a noun where the command's own caption
// is a verb that would not read after "Undo"), apart from the captions of the commands.
class StepTexts
{
    Q_DECLARE_TR_FUNCTIONS(StepTexts)

public:
    enum class Step {
        Create,
        EraseAll,
        Edit,
        Delete,
        MoveUp,
        MoveDown,
        Move,
        PasteProperties,
        PasteFields,
        PasteAllFields
    };

    static QString name(Step step);
    // The items' texts for the step they would undo or redo, named as name() gives it; with no
    // step, the item's text alone.
    static QString undoItem(const QString& stepName);
    static QString redoItem(const QString& stepName);
};
