#pragma once

#include "model/reading/module.h"

#include <string>

// A part of a module's code on one line, as a record keeps a default: each line break that a
// statement goes on over (VB.NET's implicit continuation, " _"), with a comment before it and
// the spaces around it, one space. A part on one line comes back as it stands.
std::string joinedLines(const Module& module, Span span);
