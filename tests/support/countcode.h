#pragma once

#include "ui/mainwindow/windowinputs.h"

#include <QString>

// The inputs of the Count property: name Count, type Int, default 0, help "n", a getter, a
// setter and the change test, prefix m_.
inline const WindowInputs CountInputs{"Count", "Int", "0", "n", true, true, "m_", true};

// One property's code as the window writes it for the inputs Count, Int, 0 and help "n": the
// declaration and the Subs, twelve lines that a paste reads whole.
inline const QString CountDeclaration = "Private m_Count As Int=0\n";
inline const QString CountSubs = "'n\n"
                                 "Sub getCount As Int\n"
                                 "\tReturn m_Count\n"
                                 "End Sub\n"
                                 "\n"
                                 "'n\n"
                                 "Sub setCount(value As Int)\n"
                                 "\tIf m_Count<>value Then 'lets see if its changed\n"
                                 "\t\tm_Count = value\n"
                                 "\tEnd If\n"
                                 "End Sub\n";
inline constexpr int CountCodeLines = 12;
