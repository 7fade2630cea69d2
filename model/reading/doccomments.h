#pragma once

#include <string>
#include <string_view>
#include <vector>

// A VB.NET documentation comment read as help lines, as the writer writes them ("''' <summary>",
// a "''' " line for each help line, "''' </summary>") and as people write them ("''' <summary>The
// name.</summary>", other tags beside it): each line without its "'''" and the one space after
// it, the markup's escapes (&lt; &gt; &amp; &quot; &apos;) read back.
struct DocComment
{
    bool isDoc = false; // every line of the block starts with "'''"
    // The summary's lines: those between its tags, and the text after "<summary>" and before
    // "</summary>" on their own lines, trimmed; without a summary, every line of plain text.
    std::vector<std::string> help;
    bool otherTags = false; // text or tags outside the summary: <remarks>, <value>, <param>...
};

// The block is whole lines of comments, as a member's comment block is.
DocComment readDocComment(std::string_view commentBlock);

// A text with the markup's escapes read back, in one pass: "&amp;lt;" is "&lt;".
std::string unescapedMarkup(std::string_view text);
