#pragma once

#include "model/styles/codestyle.h"

#include <string>
#include <string_view>
#include <vector>

// The help lines of a comment block, as the writer writes them and people write them: each
// comment line without its mark (the style's help mark, "''" in Gambas, else "'"). A comment
// line that is itself code (isCommentedOutCode) is no help line and is left out, unless the
// code lines are asked for too. The block is whole lines of comments; lines end as the lexer
// says.
std::vector<std::string> helpLines(std::string_view commentBlock, const CodeStyle& style,
                                   bool withCode = false);

// A help line without the mark that would carry its comment over the next line (" _" in VBA):
// as the writer writes a help line, the code would go on in the comment.
std::string_view withoutContinuation(std::string_view text, const CodeStyle& style);

// One comment's help text: the comment from its mark on, without the mark.
std::string_view helpText(std::string_view comment, const CodeStyle& style);

// Whether a comment's text is code that was commented out: a declaration ("Private m_A As
// Long"), a procedure's head ("Public Sub Refresh("), an assignment ("m_Rate = 0.19"), a call
// of a member ("Debug.Print x") or a statement of the language's own words ("End Sub", "Exit
// For", "If x > 1 Then"). Prose that starts with such a word ("Set to zero to turn it off") is
// prose.
bool isCommentedOutCode(std::string_view text);
