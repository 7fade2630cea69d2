#pragma once

#include <QString>

// The third-party notices of this build of the program, built into it by the propwright_notices
// library: for the Windows programs, which link Qt statically, Qt's licence and every library
// compiled into the Qt kit with its licence text; elsewhere, where Qt is the system's, where
// its licences are. The same text ships beside the Windows programs as THIRD-PARTY-NOTICES.txt.
QString thirdPartyNotices();
