#pragma once

#include "model/editing/textedits.h"
#include "model/reading/moduletext.h"

#include <optional>
#include <string_view>
#include <vector>

// A class module's bytes and the UTF-8 text that its module is read from: the bytes themselves,
// or, where they are not UTF-8, the bytes read as Windows-1252. Edits made over the UTF-8 text
// are given back over the bytes, so that a class in Windows-1252 is written back in it with
// every byte outside the edits as it was.
class ClassText
{
public:
    explicit ClassText(std::string_view bytes) : m_bytes(bytes), m_text(bytes) {}

    std::string_view bytes() const { return m_bytes; }
    std::string_view utf8() const { return m_text.utf8(); }
    bool windows1252() const { return m_text.windows1252(); }

    // Sorted, fitting edits over utf8() as edits over bytes(), their texts in the bytes' code
    // page; nothing when a text holds a character that Windows-1252 has not.
    std::optional<std::vector<TextEdit>> editsOfBytes(std::vector<TextEdit> edits) const;

private:
    std::string_view m_bytes;
    ModuleText m_text;
};
