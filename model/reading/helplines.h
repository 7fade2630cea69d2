#pragma once

#include "model/styles/codestyle.h"

#include <string>
#include <string_view>
#include <vector>

// The help lines of a comment block, as the writer writes them and people write them: each
// comment line without its mark (the style's help mark, "''" in Gambas, else "'"). A comment
// line that is itself code, such as a commented-out declaration or procedure head, is no help
// line and is left out. The block is whole lines of comments; lines end as the lexer says.
std::vector<std::string> helpLines(std::string_view commentBlock, const CodeStyle& style);

// One comment's help text: the comment from its mark on, without the mark.
std::string_view helpText(std::string_view comment, const CodeStyle& style);

// Whether a comment's text is code that was commented out: a declaration ("Private m_A As
// Long") or a procedure's head ("Public Sub Refresh(").
bool isCommentedOutCode(std::string_view text);
