// Span replacements over a text, and the same edits given back over a Windows-1252 class's own
// bytes.
#include "model/editing/classtext.h"
#include "model/editing/textedits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EditCase
{
    const char* name;
    std::string text;
    std::vector<TextEdit> edits; // as given, not yet sorted
    bool fits;
    std::string result; // when they fit
};

const EditCase editCases[] = {
    {"no_edit_keeps_the_text", "Private a\r\n", {}, true, "Private a\r\n"},
    {"a_replacement", "Public a As Long", {{{0, 6}, "Private"}}, true, "Private a As Long"},
    {"edits_given_out_of_order",
     "Public a As Long",
     {{{7, 8}, "m_a"}, {{0, 6}, "Private"}},
     true,
     "Private m_a As Long"},
    {"an_insertion_before_a_replacement_at_its_place",
     "ab",
     {{{0, 1}, "X"}, {{0, 0}, "<"}},
     true,
     "<Xb"},
    {"two_insertions_at_one_place_keep_their_order",
     "ab",
     {{{1, 1}, "1"}, {{1, 1}, "2"}},
     true,
     "a12b"},
    {"an_insertion_at_a_replacements_end", "abc", {{{0, 2}, ""}, {{2, 2}, "-"}}, true, "-c"},
    {"an_insertion_at_the_end", "End", {{{3, 3}, "\n"}}, true, "End\n"},
    {"overlapping_replacements", "abcdef", {{{0, 3}, "x"}, {{2, 4}, "y"}}, false, ""},
    {"an_insertion_inside_a_replacement", "abcdef", {{{1, 4}, "x"}, {{2, 2}, "y"}}, false, ""},
    {"a_span_past_the_end", "abc", {{{2, 4}, "x"}}, false, ""},
};

class ApplyEdits : public testing::TestWithParam<EditCase>
{
};

TEST_P(ApplyEdits, ChangesOnlyTheSpans)
{
    const EditCase& c = GetParam();
    std::vector<TextEdit> edits = c.edits;
    sortEdits(edits);
    EXPECT_EQ(editsFit(edits, c.text.size()), c.fits);
    if (c.fits) {
        EXPECT_EQ(applyEdits(c.text, edits), c.result);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplyEdits, testing::ValuesIn(editCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClassTextCase
{
    const char* name;
    std::string bytes;
    std::string utf8;            // what the module is read from
    std::vector<TextEdit> edits; // over utf8, sorted
    std::vector<TextEdit> ofBytes;
    bool convertible = true;
};

const ClassTextCase classTextCases[] = {
    {"utf8_is_edited_as_it_is",
     "Public Gr\xC3\xB6\xC3\x9F"
     "e",
     "Public Gr\xC3\xB6\xC3\x9F"
     "e",
     {{{0, 6}, "Private"},
      {{7, 13},
       "m_Gr\xC3\xB6\xC3\x9F"
       "e"}},
     {{{0, 6}, "Private"},
      {{7, 13},
       "m_Gr\xC3\xB6\xC3\x9F"
       "e"}}},
    // Each byte beyond ASCII is two or three bytes of UTF-8: the spans move back by as many.
    {"windows_1252_spans_and_texts_in_its_bytes",
     "' \x80 Gr\xF6\xDF"
     "e\r\nPublic Gr\xF6\xDF"
     "e",
     "' \xE2\x82\xAC Gr\xC3\xB6\xC3\x9F"
     "e\r\nPublic Gr\xC3\xB6\xC3\x9F"
     "e",
     {{{15, 21}, "Private"},
      {{22, 29},
       "m_Gr\xC3\xB6\xC3\x9F"
       "e"}},
     {{{11, 17}, "Private"},
      {{18, 23},
       "m_Gr\xF6\xDF"
       "e"}}},
    // The five bytes that the code page leaves undefined come back as they were.
    {"windows_1252_undefined_bytes_round_trip",
     "x\x81y",
     "x\xC2\x81y",
     {{{4, 4}, "\xC2\x81"}},
     {{{3, 3}, "\x81"}}},
    {"a_character_that_windows_1252_has_not",
     "\xFF",
     "\xC3\xBF",
     {{{0, 0}, "\xE2\x88\x9E"}},
     {},
     false},
};

class ClassTextEdits : public testing::TestWithParam<ClassTextCase>
{
};

TEST_P(ClassTextEdits, AreGivenBackOverTheBytes)
{
    const ClassTextCase& c = GetParam();
    const ClassText text(c.bytes);
    EXPECT_EQ(text.utf8(), c.utf8);
    const std::optional<std::vector<TextEdit>> ofBytes = text.editsOfBytes(c.edits);
    ASSERT_EQ(ofBytes.has_value(), c.convertible);
    if (ofBytes) {
        EXPECT_EQ(*ofBytes, c.ofBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassTextEdits, testing::ValuesIn(classTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
