#pragma once

#include <QString>

#include <string_view>

// A reader's reason (reportreasons.h) or the module parser's (parsereasons.h), in the window's
// language.
QString skipReasonText(std::string_view reason);
