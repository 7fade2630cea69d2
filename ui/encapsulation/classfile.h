#pragma once

#include <QString>

#include <optional>
#include <string>

// A class module's file as Encapsulate Fields opens and saves it: its bytes as they are, never
// through a QString, so that its line breaks and its code page come back as they were.

// The file's bytes; nothing, and why in error (the user's text), when it cannot be read, is
// larger than a paste may be or holds a zero byte (it is no text).
std::optional<std::string> readClassFile(const QString& path, QString& error);

// Writes written over the file as --in-place does, the text that was opened kept in FILE~.
// Refused when the file no longer holds what was opened, which would then be lost; a failure at
// any step leaves the file as it was. Whether it was written; why not in error.
bool saveClassFile(const QString& path, const std::string& opened, const std::string& written,
                   QString& error);
