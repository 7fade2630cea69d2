#pragma once

#include "model/styles/codestyle.h"
#include "model/styles/gambas.h"
#include "model/styles/subgetset.h"
#include "model/styles/vba.h"
#include "model/styles/vbnet.h"

#include <array>
#include <cstddef>

// Every style, one row each, the default first. Constant-initialized and seen whole where the
// writer is compiled, so that its literals are constants there. Include codestyle.h to use
// the styles.
namespace codestyles {

inline constexpr std::array<CodeStyle, 4> codeStyleTable = {subGetSet, vba, gambas, vbnet};

// A style's id is its row.
constexpr bool idsAreRows()
{
    for (std::size_t i = 0; i < codeStyleTable.size(); ++i) {
        if (static_cast<std::size_t>(codeStyleTable[i].id) != i)
            return false;
    }
    return true;
}
static_assert(idsAreRows(), "each style's id must be its row in the table");

} // namespace codestyles
