#include "model/reading/scanner.h"
#include "model/reading/statements.h"
#include "model/styles/codestyle.h"
#include "model/text/folding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

// Every kind a line is read as in a style, each with the parts it gives, so that a row also
// shows that a line is none of the other kinds. The parameter is the setter's value, and the
// name that a getter assigns in a style whose getter assigns its name.
std::string kindsOf(std::string_view line, std::string_view parameter, const CodeStyle& style)
{
    using namespace statements;
    const LineCode code = lineCode(line);
    std::string kinds;
    const auto add = [&kinds](const std::string& kind) {
        kinds += (kinds.empty() ? "" : " ") + kind;
    };
    if (isBlank(line))
        add("blank");
    if (const std::optional<std::string_view> help = helpText(line, style))
        add("help[" + std::string(*help) + "]");
    if (const std::optional<Declaration> d = declaration(code))
        add("declaration[" + std::string(d->field) + "|" + d->type + "|" + d->defaultValue + "]");
    if (const std::optional<SubHead> h = head(code, style)) {
        if (h->kind == SubHead::Kind::Getter)
            add("getter[" + std::string(h->name) + "|" + scanning::collapsed(h->type) + "]");
        else if (h->kind == SubHead::Kind::Setter)
            add("setter[" + std::string(h->name) + "|" + std::string(h->parameter) + "|" +
                scanning::collapsed(h->type) + "]");
        else
            add("other");
    }
    if (const std::optional<PropertyLine> p = propertyLine(code, style))
        add("property[" + std::string(p->name) + "|" + p->type + "|" + (p->read ? "r" : "") +
            (p->write ? "w" : "") + "]");
    if (isInitializerHead(code, style))
        add("initializer");
    if (const std::optional<std::string_view> field = returnedField(code, style, parameter))
        add("return[" + std::string(*field) + "]");
    if (const std::optional<std::string_view> field = changeTest(code, parameter))
        add("test[" + std::string(*field) + "]");
    if (const std::optional<std::string_view> field = assignment(code, parameter))
        add("assignment[" + std::string(*field) + "]");
    if (const std::optional<LetStatement> let = letStatement(code))
        add("let[" + std::string(let->target) + "|" + std::string(let->value) + "]");
    if (isOneOf(code, style.hand.procedureEnds))
        add("end");
    if (isOneOf(code, style.hand.ifEnds))
        add("end if");
    return kinds;
}

struct LineCase
{
    const char* name;
    std::string_view line;
    std::string_view parameter;
    std::string_view kinds;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

// One table a style: every line kind read by the same parsers, with that style's shapes.
class SubStatements : public testing::TestWithParam<LineCase>
{
};

TEST_P(SubStatements, ReadEachLineAsItsKind)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(kindsOf(c.line, c.parameter, codeStyle(CodeStyleId::SubGetSet)), c.kinds)
        << "line: " << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SubStatements,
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
        LineCase{"getter_after_any_modifiers", "Private Static Sub getCount As Int", "value",
                 "getter[Count|Int]"},
        LineCase{"getter_without_a_name", "Sub get As Int", "value", "other"},
        LineCase{"getter_without_a_type", "Sub getCount As ", "value", "other"},
        LineCase{"getter_with_a_parameter", "Sub getCount(i As Int) As Int", "value", "other"},
        LineCase{"sub_of_other_code", "Private Sub Initialize", "value", "other"},
        LineCase{"sub_keyword_run_into_the_name", "Subroutine getX As T", "value", ""},

        LineCase{"setter_as_generated", "Sub setCount(value As Int)", "value",
                 "setter[Count|value|Int]"},
        LineCase{"setter_by_hand", "Sub SETCount ( ByVal NewValue  As My  Type ) ", "value",
                 "setter[Count|NewValue|My Type]"},
        LineCase{"setter_without_its_closing_parenthesis", "Sub setCount(value As Int", "value",
                 "other"},
        LineCase{"setter_without_a_value", "Sub setCount(As Int)", "value", "other"},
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
        LineCase{"assignment_as_generated", "\t\tm_X = value", "value",
                 "assignment[m_X] let[m_X|value]"},
        LineCase{"assignment_by_hand", "m_X=VALUE ' set", "value",
                 "assignment[m_X] let[m_X|VALUE]"},
        LineCase{"assignment_of_another_value", "\tm_X = value", "v", "let[m_X|value]"},
        LineCase{"assignment_of_an_expression", "\tm_X = value + 1", "value", "let[m_X|value + 1]"},

        LineCase{"end_sub_as_generated", "End Sub", "value", "end"},
        LineCase{"end_if_by_hand", "\tend   IF  ' done", "value", "end if"},
        LineCase{"end_run_together", "EndSub", "value", ""},
        LineCase{"end_of_a_longer_word", "End Subs", "value", ""}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

class VbaStatements : public testing::TestWithParam<LineCase>
{
};

TEST_P(VbaStatements, ReadEachLineAsItsKind)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(kindsOf(c.line, c.parameter, codeStyle(CodeStyleId::Vba)), c.kinds)
        << "line: " << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VbaStatements,
    testing::Values(
        LineCase{"getter_as_generated", "Public Property Get Count() As Long", "value",
                 "getter[Count|Long]"},
        LineCase{"getter_by_hand", "friend  property  get Count As String * 8", "value",
                 "getter[Count|String * 8]"},
        LineCase{"getter_with_a_parameter", "Property Get Item(i As Long) As Long", "value",
                 "other"},
        LineCase{"setter_as_generated", "Public Property Let Count(ByVal value As Long)", "value",
                 "setter[Count|value|Long]"},
        LineCase{"object_setter_by_hand", "Property SET Items ( v As  Collection )", "value",
                 "setter[Items|v|Collection]"},
        LineCase{"other_procedures", "Private Function Twice() As Long", "value", "other"},
        LineCase{"a_property_line_is_another_procedure", "Property Count As Integer", "value",
                 "other"},
        LineCase{"initializer_as_generated", "Private Sub Class_Initialize()", "value",
                 "other initializer"},
        LineCase{"initializer_without_parentheses", "sub class_initialize", "value",
                 "other initializer"},
        LineCase{"initializer_with_a_parameter", "Sub Class_Initialize(x)", "value", "other"},
        LineCase{"getter_body_assigns_the_name", "    Count = m_Count", "Count",
                 "return[m_Count] let[Count|m_Count]"},
        LineCase{"object_getter_body", "    Set Items = m_Items", "items",
                 "return[m_Items] let[Items|m_Items]"},
        LineCase{"getter_body_of_an_expression", "    Count = m_Count + 1", "Count",
                 "let[Count|m_Count + 1]"},
        LineCase{"default_of_an_object", "    Set m_Items = New Collection ' made here", "value",
                 "let[m_Items|New Collection]"},
        LineCase{"let_without_a_value", "m_X =", "value", ""},
        LineCase{"object_change_test_as_generated", "    If Not m_Items Is value Then", "value",
                 "test[m_Items]"},
        LineCase{"object_change_test_of_another_value", "If Not m_Items Is v Then", "value", ""},
        LineCase{"end_property", "End Property", "value", "end"},
        LineCase{"end_if_run_together", "  ENDIF", "value", "end if"},
        LineCase{"end_alone_is_no_end_here", "End", "value", ""}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

class GambasStatements : public testing::TestWithParam<LineCase>
{
};

TEST_P(GambasStatements, ReadEachLineAsItsKind)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(kindsOf(c.line, c.parameter, codeStyle(CodeStyleId::Gambas)), c.kinds)
        << "line: " << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GambasStatements,
    testing::Values(
        LineCase{"getter_as_generated", "Private Function Count_Read() As Integer", "value",
                 "getter[Count|Integer]"},
        LineCase{"getter_without_parentheses", "Function Count_Read As Integer", "value", "other"},
        LineCase{"setter_as_generated", "Private Sub Count_Write(Value As Integer)", "Value",
                 "setter[Count|Value|Integer]"},
        LineCase{"setter_named_write_alone", "Sub _Write(Value As Integer)", "Value", "other"},
        LineCase{"procedure_of_other_code", "Public Procedure DoIt()", "value", "other"},
        LineCase{"property_line_as_generated", "Property Count As Integer", "value",
                 "property[Count|Integer|rw]"},
        LineCase{"property_line_read_only_by_hand", " public PROPERTY read Name  As  String ' n",
                 "value", "property[Name|String|r]"},
        LineCase{"property_line_write_only", "Property Write Secret As Float", "value",
                 "property[Secret|Float|w]"},
        LineCase{"no_initializer_here", "Private Sub Class_Initialize()", "value", "other"},
        LineCase{"return_as_generated", "  Return $Count", "value", "return[$Count]"},
        LineCase{"doc_comment_as_generated", "'' gets it", "value", "help[gets it]"},
        LineCase{"doc_comment_empty", "''", "value", "help[]"},
        LineCase{"doc_comment_keeps_further_spaces", "''  two", "value", "help[ two]"},
        LineCase{"a_plain_comment_as_a_doc_comment", "' one", "value", "help[ one]"},
        LineCase{"end_alone", "End", "value", "end"},
        LineCase{"end_function", "end  function", "value", "end"},
        LineCase{"end_if_run_together", "  ENDIF", "value", "end if"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Keywords, names and types compare without regard to ASCII case, and only ASCII folds.
TEST(Folding, FoldsOnlyAsciiCase)
{
    EXPECT_TRUE(folding::sameFolded("m_Count", "M_COUNT"));
    EXPECT_FALSE(folding::sameFolded("m_Count", "m_Count2"));
    EXPECT_FALSE(folding::sameFolded("Größe", "GRÖSSE"));
    EXPECT_TRUE(folding::sameFolded("Größe_AZ", "größe_az"));
    EXPECT_EQ(folding::Hash()("M_Count"), folding::Hash()("m_count"));
}

// Whatever modifiers stand before it, a line that declares a procedure, an event, a type or an
// enum of any style is not a field's declaration.
TEST(Statements, TellFieldsFromOtherDeclarations)
{
    for (const std::string_view line :
         {"Private Procedure DoIt()", "Public Static Sub Tick()", "Friend Function F() As Long",
          "Public Property Get X() As Long", "Private Event Changed()", "Public Type Point",
          "Private Enum Colour",
          "Public Declare PtrSafe Function GetTickCount Lib \"kernel32\" () As Long"})
        EXPECT_TRUE(statements::declaresOtherThanAField(line)) << line;
    for (const std::string_view line : {"Private m_Sub As Long", "Public Subtotal As Long",
                                        "Dim Procedures As Collection", "Private Static As Long"})
        EXPECT_FALSE(statements::declaresOtherThanAField(line)) << line;
}

} // namespace
