#pragma once

#include <QString>

#include <string_view>

// A reader's reason for skipping a line (skipreasons.h), in the window's language.
QString skipReasonText(std::string_view reason);
