#include "statements.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

// Every kind a line is read as, each with the parts it gives, so that a row also shows that a
// line is none of the other kinds.
std::string kindsOf(std::string_view line, std::string_view parameter)
{
    using namespace statements;
    std::string kinds;
    const auto add = [&kinds](const std::string& kind) {
        kinds += (kinds.empty() ? "" : " ") + kind;
    };
    if (isBlank(line))
        add("blank");
    if (const std::optional<std::string_view> help = helpText(line))
        add("help[" + std::string(*help) + "]");
    if (const std::optional<Declaration> d = declaration(line))
        add("declaration[" + std::string(d->field) + "|" + d->type + "|" + d->defaultValue + "]");
    if (const std::optional<SubHead> head = subHead(line)) {
        if (head->kind == SubHead::Kind::Getter)
            add("getter[" + std::string(head->name) + "|" + head->type + "]");
        else if (head->kind == SubHead::Kind::Setter)
            add("setter[" + std::string(head->name) + "|" + std::string(head->parameter) + "|" +
                head->type + "]");
        else
            add("other Sub");
    }
    if (const std::optional<std::string_view> field = returnedField(line))
        add("return[" + std::string(*field) + "]");
    if (const std::optional<std::string_view> field = changeTest(line, parameter))
        add("test[" + std::string(*field) + "]");
    if (const std::optional<std::string_view> field = assignment(line, parameter))
        add("assignment[" + std::string(*field) + "]");
    if (isEndOf(line, "Sub"))
        add("end Sub");
    if (isEndOf(line, "If"))
        add("end If");
    return kinds;
}

struct LineCase
{
    const char* name;
    std::string_view line;
    std::string_view parameter; // the setter's value, for the change test and the assignment
    std::string_view kinds;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class Statements : public testing::TestWithParam<LineCase>
{
};

TEST_P(Statements, ReadEachLineAsItsKind)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(kindsOf(c.line, c.parameter), c.kinds) << "line: " << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Statements,
    testing::Values(
        LineCase{"empty", "", "value", "blank"},
        LineCase{"spaces_and_tabs", " \t ", "value", "blank"},
        LineCase{"help_keeps_its_spaces_and_quotes", "\t' it's 'here' ", "value",
                 "help[ it's 'here' ]"},
        LineCase{"help_of_an_apostrophe_alone", "'", "value", "help[]"},
        LineCase{"a_declaration_commented_out", "'Private m_X As T", "value",
                 "help[Private m_X As T]"},

        LineCase{"declaration_as_generated", "Private m_Count As Int=0", "value",
                 "declaration[m_Count|Int|0]"},
        LineCase{"declaration_by_hand", "  dim\tm_X  AS  My \t Type =  -1  ' note", "value",
                 "declaration[m_X|My Type|-1]"},
        LineCase{"declaration_with_a_quote_inside_a_literal",
                 "Private m_S As String = \"it's = 'x'\" ' c", "value",
                 "declaration[m_S|String|\"it's = 'x'\"]"},
        LineCase{"declaration_with_non_ascii_names", "Private Größe As Länge", "value",
                 "declaration[Größe|Länge|]"},
        LineCase{"declaration_with_an_equals_sign_and_no_default", "Private m_X As T =", "value",
                 ""},
        LineCase{"declaration_without_a_type", "Private m_X As = 1", "value", ""},
        LineCase{"declaration_keyword_run_into_the_field", "Privatem_X As T", "value", ""},
        LineCase{"declaration_without_as", "Private m_X T", "value", ""},

        LineCase{"getter_as_generated", "Sub getCount As Int", "value", "getter[Count|Int]"},
        LineCase{"getter_by_hand", "public SUB GetCount ( )  as  List(Of   Int) ' c", "value",
                 "getter[Count|List(Of Int)]"},
        LineCase{"getter_without_a_name", "Sub get As Int", "value", "other Sub"},
        LineCase{"getter_without_a_type", "Sub getCount As ", "value", "other Sub"},
        LineCase{"getter_with_a_parameter", "Sub getCount(i As Int) As Int", "value", "other Sub"},
        LineCase{"sub_of_other_code", "Private Sub Initialize", "value", "other Sub"},
        LineCase{"sub_keyword_run_into_the_name", "Subroutine getX As T", "value", ""},

        LineCase{"setter_as_generated", "Sub setCount(value As Int)", "value",
                 "setter[Count|value|Int]"},
        LineCase{"setter_by_hand", "Sub SETCount ( ByVal NewValue  As My  Type ) ", "value",
                 "setter[Count|NewValue|My Type]"},
        LineCase{"setter_without_its_closing_parenthesis", "Sub setCount(value As Int", "value",
                 "other Sub"},
        LineCase{"setter_without_a_value", "Sub setCount(As Int)", "value", "other Sub"},
        LineCase{"setter_with_byval_run_into_the_value", "Sub setCount(ByValue As Int)", "ByValue",
                 "setter[Count|ByValue|Int]"},

        LineCase{"return_as_generated", "\tReturn m_Count", "value", "return[m_Count]"},
        LineCase{"return_with_a_comment", "  RETURN  m_Count   ' the count", "value",
                 "return[m_Count]"},
        LineCase{"return_of_an_expression", "\tReturn m_Count + 1", "value", ""},

        LineCase{"change_test_as_generated", "\tIf m_X<>value Then 'lets see if its changed",
                 "value", "test[m_X]"},
        LineCase{"change_test_by_hand", "  if  m_X <>  NEWVALUE  THEN", "NewValue", "test[m_X]"},
        LineCase{"change_test_of_another_value", "\tIf m_X<>value Then", "v", ""},
        LineCase{"change_test_without_then", "\tIf m_X<>value", "value", ""},
        LineCase{"assignment_as_generated", "\t\tm_X = value", "value", "assignment[m_X]"},
        LineCase{"assignment_by_hand", "m_X=VALUE ' set", "value", "assignment[m_X]"},
        LineCase{"assignment_of_another_value", "\tm_X = value", "v", ""},
        LineCase{"assignment_of_an_expression", "\tm_X = value + 1", "value", ""},

        LineCase{"end_sub_as_generated", "End Sub", "value", "end Sub"},
        LineCase{"end_if_by_hand", "\tend   IF  ' done", "value", "end If"},
        LineCase{"end_run_together", "EndSub", "value", ""},
        LineCase{"end_of_a_longer_word", "End Subs", "value", ""}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The lines of the styles with property procedures and property functions, each with every
// kind it is read as.
std::string styleKindsOf(std::string_view line, std::string_view parameter)
{
    using namespace statements;
    std::string kinds;
    const auto add = [&kinds](const std::string& kind) {
        kinds += (kinds.empty() ? "" : " ") + kind;
    };
    const auto head = [&](const char* style, const std::optional<SubHead>& h) {
        if (!h)
            return;
        if (h->kind == SubHead::Kind::Getter)
            add(std::string(style) + " getter[" + std::string(h->name) + "|" + h->type + "]");
        else if (h->kind == SubHead::Kind::Setter)
            add(std::string(style) + " setter[" + std::string(h->name) + "|" +
                std::string(h->parameter) + "|" + h->type + "]");
        else
            add(std::string(style) + " other");
    };
    head("procedure", propertyProcedureHead(line));
    head("function", propertyFunctionHead(line));
    if (const std::optional<PropertyLine> p = propertyLine(line))
        add("property[" + std::string(p->name) + "|" + p->type + "|" + (p->read ? "r" : "") +
            (p->write ? "w" : "") + "]");
    if (isInitializerHead(line))
        add("initializer");
    if (const std::optional<LetStatement> let = letStatement(line))
        add("let[" + std::string(let->target) + "|" + std::string(let->value) + "]");
    if (const std::optional<std::string_view> field = objectChangeTest(line, parameter))
        add("object test[" + std::string(*field) + "]");
    if (isEndIf(line))
        add("end if");
    if (isEnd(line))
        add("end");
    if (const std::optional<std::string_view> doc = docText(line))
        add("doc[" + std::string(*doc) + "]");
    return kinds;
}

class StyleStatements : public testing::TestWithParam<LineCase>
{
};

TEST_P(StyleStatements, ReadEachLineAsItsKind)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(styleKindsOf(c.line, c.parameter), c.kinds) << "line: " << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StyleStatements,
    testing::Values(
        LineCase{"procedure_getter_as_generated", "Public Property Get Count() As Long", "value",
                 "procedure getter[Count|Long]"},
        LineCase{"procedure_getter_by_hand", "friend  property  get Count As String * 8", "value",
                 "procedure getter[Count|String * 8]"},
        LineCase{"procedure_getter_with_a_parameter", "Property Get Item(i As Long) As Long",
                 "value", "procedure other"},
        LineCase{"procedure_setter_as_generated", "Public Property Let Count(ByVal value As Long)",
                 "value", "procedure setter[Count|value|Long]"},
        LineCase{"procedure_object_setter_by_hand", "Property SET Items ( v As  Collection )",
                 "value", "procedure setter[Items|v|Collection]"},
        LineCase{"other_procedures", "Private Function Twice() As Long", "value",
                 "procedure other function other"},
        LineCase{"function_getter_as_generated", "Private Function Count_Read() As Integer",
                 "value", "procedure other function getter[Count|Integer]"},
        LineCase{"function_getter_without_parentheses", "Function Count_Read As Integer", "value",
                 "procedure other function other"},
        LineCase{"function_setter_as_generated", "Private Sub Count_Write(Value As Integer)",
                 "Value", "procedure other function setter[Count|Value|Integer]"},
        LineCase{"function_setter_named_write_alone", "Sub _Write(Value As Integer)", "Value",
                 "procedure other function other"},
        LineCase{"property_line_as_generated", "Property Count As Integer", "value",
                 "procedure other property[Count|Integer|rw]"},
        LineCase{"property_line_read_only_by_hand", " public PROPERTY read Name  As  String ' n",
                 "value", "procedure other property[Name|String|r]"},
        LineCase{"property_line_write_only", "Property Write Secret As Float", "value",
                 "procedure other property[Secret|Float|w]"},
        LineCase{"initializer_as_generated", "Private Sub Class_Initialize()", "value",
                 "procedure other function other initializer"},
        LineCase{"initializer_without_parentheses", "sub class_initialize", "value",
                 "procedure other function other initializer"},
        LineCase{"initializer_with_a_parameter", "Sub Class_Initialize(x)", "value",
                 "procedure other function other"},
        LineCase{"let_of_a_default", "    Set m_Items = New Collection ' made here", "value",
                 "let[m_Items|New Collection]"},
        LineCase{"let_without_a_value", "m_X =", "value", ""},
        LineCase{"object_change_test_as_generated", "    If Not m_Items Is value Then", "value",
                 "object test[m_Items]"},
        LineCase{"object_change_test_of_another_value", "If Not m_Items Is v Then", "value", ""},
        LineCase{"end_if_run_together", "  ENDIF", "value", "end if"},
        LineCase{"end_alone", "End", "value", "end"},
        LineCase{"doc_comment_as_generated", "'' gets it", "value", "doc[gets it]"},
        LineCase{"doc_comment_empty", "''", "value", "doc[]"},
        LineCase{"doc_comment_keeps_further_spaces", "''  two", "value", "doc[ two]"},
        LineCase{"a_plain_comment_as_a_doc_comment", "' one", "value", "doc[ one]"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Keywords, names and types compare without regard to ASCII case, and only ASCII folds.
TEST(Statements, FoldOnlyAsciiCase)
{
    EXPECT_TRUE(statements::sameFolded("m_Count", "M_COUNT"));
    EXPECT_FALSE(statements::sameFolded("m_Count", "m_Count2"));
    EXPECT_FALSE(statements::sameFolded("Größe", "GRÖSSE"));
    EXPECT_EQ(statements::foldedKey("Größe_AZ"), "größe_az");
}

} // namespace
