#pragma once

#include "model/reading/tokencursor.h"
#include "model/styles/codestyle.h"
#include "model/styles/grammar.h"
#include "model/text/folding.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The words that start a module's statements in a style, each with what it starts: a statement's
// first words are looked up once each, not tried against every list of the grammar in turn.
enum class StatementWord : std::uint8_t {
    None,
    Access,
    Static,
    Modifier, // "Fast", "Unsafe"
    Procedure,
    Property,
    Const,
    Enum,
    UserType,
    Event,
    Declare,
    WithEvents,
    Implements,
    Inherits,
    Create,
    Export,
    Option,
    Attribute,
    DefaultType,
    Imports,
    Container, // "Class", "Namespace"...; "Structure" is the UserType's word
    Interface,
    Delegate,
    End,
};

struct WordRole
{
    StatementWord word = StatementWord::None;
    Access access = Access::None;                  // of an access word
    ProcedureKind procedure = ProcedureKind::Sub;  // of a procedure's word
    std::string_view type{};                       // of a DefaultType's word
    ContainerKind container = ContainerKind::None; // of a container's word
};

class StatementWords
{
public:
    explicit StatementWords(const Grammar& grammar);

    // The words of a style, built once: a parse looks them up, and a text is parsed in up to
    // three styles, a paste of many small classes many times.
    static const StatementWords& of(CodeStyleId style);

    // The role of the cursor's token; None for anything but one of the words.
    WordRole roleOf(const TokenCursor& cursor) const;

private:
    struct Entry
    {
        std::string_view word;
        WordRole role;
    };

    void add(std::string_view word, WordRole role);

    // By the word's first letter, folded: a few words each, found by comparing, no hashing.
    std::array<std::vector<Entry>, 26> m_byLetter;
};
