#pragma once

#include <string>
#include <string_view>

// Text that is not UTF-8 is taken for Windows-1252, the code page in which the editors of
// western Europe save a class module: every byte is one character there, so any bytes read.

// Whether the bytes are UTF-8: every character in its shortest form, no surrogate, nothing
// beyond U+10FFFF.
bool isUtf8(std::string_view bytes);

// The bytes read as Windows-1252, in UTF-8. The five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as
// Windows itself reads them.
std::string utf8FromWindows1252(std::string_view bytes);
