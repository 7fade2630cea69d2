#include "expectedmembers.h"
#include "model/reading/module.h"
#include "model/reading/parsereasons.h"
#include "model/styles/codestyle.h"
#include "tests/support/modulelaws.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using expectedmembers::field;
using expectedmembers::M;
using expectedmembers::membersOf;
using expectedmembers::unparsed;

struct ParseCase
{
    const char* name;
    CodeStyleId style;
    std::string text;
    std::vector<M> members;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseModule : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseModule, GivesTheExactMembers)
{
    const ParseCase& c = GetParam();
    const Module module = parseModule(c.text, codeStyle(c.style));
    EXPECT_EQ(membersOf(module), c.members);
    EXPECT_EQ(modulelaws::brokenLaw(module), "");
}

using K = MemberKind;
using P = ProcedureKind;
constexpr CodeStyleId sub = CodeStyleId::SubGetSet;
constexpr CodeStyleId vba = CodeStyleId::Vba;
constexpr CodeStyleId gambas = CodeStyleId::Gambas;

std::string name(const testing::TestParamInfo<ParseCase>& info)
{
    return info.param.name;
}

// The header an exported module starts with, and the lines it holds.
INSTANTIATE_TEST_SUITE_P(
    Headers, ParseModule,
    testing::Values(
        ParseCase{
            "vba_exported_class",
            vba,
            "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
            "Attribute VB_Name = \"Account\"\r\nAttribute VB_Exposed = False\r\n"
            "Option Explicit\r\n",
            {{K::Header, "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
                         "Attribute VB_Name = \"Account\"\r\nAttribute VB_Exposed = False\r\n"},
             {K::Option, "Option Explicit\r\n", "Explicit"}}},
        ParseCase{"vba_block_without_its_end_is_no_header",
                  vba,
                  "BEGIN\r\n  MultiUse = -1\r\n",
                  {unparsed("BEGIN\r\n", parsereasons::OutsideProcedure),
                   unparsed("  MultiUse = -1\r\n", parsereasons::OutsideProcedure)}},
        ParseCase{"vba_module_header_of_attributes",
                  vba,
                  "Attribute VB_Name = \"Module1\"\r\n\r\nPrivate m_A As Long\r\n",
                  {{K::Header, "Attribute VB_Name = \"Module1\"\r\n"},
                   {K::Blank, "\r\n"},
                   field("Private m_A As Long\r\n", Access::Private, {{"m_A", "Long"}})}},
        ParseCase{"vba_attribute_after_the_code_started",
                  vba,
                  "Option Explicit\r\nAttribute VB_Name = \"X\"\r\n",
                  {{K::Option, "Option Explicit\r\n", "Explicit"},
                   {.kind = K::Attribute,
                    .span = "Attribute VB_Name = \"X\"\r\n",
                    .name = "VB_Name",
                    .variables = {{.name = "VB_Name", .initializer = "\"X\""}}}}},
        ParseCase{"vba_version_line_later_is_no_header",
                  vba,
                  "Option Explicit\r\nVERSION 1.0 CLASS\r\n",
                  {{K::Option, "Option Explicit\r\n", "Explicit"},
                   unparsed("VERSION 1.0 CLASS\r\n", parsereasons::OutsideProcedure)}},
        ParseCase{"gambas_class_file_line",
                  gambas,
                  "' Gambas class file\n\nPrivate $x As Integer\n",
                  {{K::Header, "' Gambas class file\n"},
                   {K::Blank, "\n"},
                   field("Private $x As Integer\n", Access::Private, {{"$x", "Integer"}})}},
        ParseCase{"gambas_comment_below_the_header_line",
                  gambas,
                  "' Gambas module file\n' what it does\nPrivate $x As Integer\n",
                  {{K::Header, "' Gambas module file\n"},
                   {.kind = K::Field,
                    .span = "' what it does\nPrivate $x As Integer\n",
                    .comments = "' what it does",
                    .access = Access::Private,
                    .variables = {{"$x", "Integer"}}}}},
        ParseCase{"header_line_of_another_style_is_a_comment",
                  sub,
                  "' Gambas class file\nPrivate x As Int\n",
                  {{.kind = K::Field,
                    .span = "' Gambas class file\nPrivate x As Int\n",
                    .comments = "' Gambas class file",
                    .access = Access::Private,
                    .variables = {{"x", "Int"}}}}}),
    name);

// Option lines and conditional compilation.
INSTANTIATE_TEST_SUITE_P(
    OptionsAndDirectives, ParseModule,
    testing::Values(
        ParseCase{"vba_options",
                  vba,
                  "Option Explicit\r\noption compare text\r\nOption Base 1\r\n"
                  "Option Private Module\r\nOption\r\n",
                  {{K::Option, "Option Explicit\r\n", "Explicit"},
                   {K::Option, "option compare text\r\n", "compare"},
                   {K::Option, "Option Base 1\r\n", "Base"},
                   {K::Option, "Option Private Module\r\n", "Private"},
                   unparsed("Option\r\n", parsereasons::OptionWithoutWord)}},
        ParseCase{"vba_nested_conditionals",
                  vba,
                  "#Const DEBUGGING = 1\r\n"
                  "#If VBA7 Then\r\n"
                  "Private Declare PtrSafe Sub Sleep Lib \"kernel32\" (ByVal ms As LongPtr)\r\n"
                  "#If Win64 Then\r\n"
                  "Private m_Handle As LongLong\r\n"
                  "#Else\r\n"
                  "Private m_Handle As Long\r\n"
                  "#End If\r\n"
                  "\r\n"
                  "#ElseIf Mac Then\r\n"
                  "#Else\r\n"
                  "#End If\r\n"
                  "Private m_After As Long\r\n",
                  {{.kind = K::Directive,
                    .span = "#Const DEBUGGING = 1\r\n",
                    .name = "DEBUGGING",
                    .variables = {{.name = "DEBUGGING", .initializer = "1"}}},
                   {K::Directive, "#If VBA7 Then\r\n"},
                   {.kind = K::Declare,
                    .span = "Private Declare PtrSafe Sub Sleep Lib \"kernel32\" (ByVal ms As "
                            "LongPtr)\r\n",
                    .name = "Sleep",
                    .access = Access::Private,
                    .inConditional = true,
                    .parameters = {{"ms", "LongPtr", "", "", "byVal"}}},
                   {.kind = K::Directive, .span = "#If Win64 Then\r\n", .inConditional = true},
                   {.kind = K::Field,
                    .span = "Private m_Handle As LongLong\r\n",
                    .access = Access::Private,
                    .inConditional = true,
                    .variables = {{"m_Handle", "LongLong"}}},
                   {.kind = K::Directive, .span = "#Else\r\n", .inConditional = true},
                   {.kind = K::Field,
                    .span = "Private m_Handle As Long\r\n",
                    .access = Access::Private,
                    .inConditional = true,
                    .variables = {{"m_Handle", "Long"}}},
                   {.kind = K::Directive, .span = "#End If\r\n", .inConditional = true},
                   {.kind = K::Blank, .span = "\r\n", .inConditional = true},
                   {K::Directive, "#ElseIf Mac Then\r\n"},
                   {K::Directive, "#Else\r\n"},
                   {K::Directive, "#End If\r\n"},
                   field("Private m_After As Long\r\n", Access::Private, {{"m_After", "Long"}})}},
        ParseCase{"vba_directives_inside_a_body_keep_the_depth",
                  vba,
                  "#If VBA7 Then\r\nSub Tick()\r\n#Else\r\nSub Tick(ByVal n As Long)\r\n"
                  "#End If\r\n    n = n + 1\r\nEnd Sub\r\nDim z\r\n",
                  {{K::Directive, "#If VBA7 Then\r\n"},
                   {.kind = K::Procedure,
                    .span = "Sub Tick()\r\n#Else\r\n",
                    .name = "Tick",
                    .inConditional = true,
                    .head = "Sub Tick()",
                    .body = {"#Else"}},
                   {.kind = K::Procedure,
                    .span = "Sub Tick(ByVal n As Long)\r\n#End If\r\n    n = n + 1\r\nEnd Sub\r\n",
                    .name = "Tick",
                    .inConditional = true,
                    .parameters = {{"n", "Long", "", "", "byVal"}},
                    .head = "Sub Tick(ByVal n As Long)",
                    .body = {"#End If", "n = n + 1"},
                    .end = "End Sub"},
                   field("Dim z\r\n", Access::Dim, {{"z"}})}},
        ParseCase{"gambas_conditional",
                  gambas,
                  "#If Debug\nPrivate $log As String\n#Endif\nPrivate $x As Integer\n",
                  {{K::Directive, "#If Debug\n"},
                   {.kind = K::Field,
                    .span = "Private $log As String\n",
                    .access = Access::Private,
                    .inConditional = true,
                    .variables = {{"$log", "String"}}},
                   {K::Directive, "#Endif\n"},
                   field("Private $x As Integer\n", Access::Private, {{"$x", "Integer"}})}},
        ParseCase{"unknown_directive",
                  vba,
                  "#Region Fields\r\n",
                  {unparsed("#Region Fields\r\n", parsereasons::UnknownDirective)}},
        ParseCase{"stray_end_of_a_conditional",
                  vba,
                  "#End If\r\nDim a\r\n",
                  {{K::Directive, "#End If\r\n"}, field("Dim a\r\n", Access::Dim, {{"a"}})}}),
    name);

// Declarations of the module's variables and constants.
INSTANTIATE_TEST_SUITE_P(
    Declarations, ParseModule,
    testing::Values(
        ParseCase{"vba_list_of_names_and_arrays",
                  vba,
                  "Private a, b As Long, c() As String, d(1 To 5) As Byte, e(10)\r\n",
                  {field("Private a, b As Long, c() As String, d(1 To 5) As Byte, e(10)\r\n",
                         Access::Private,
                         {{"a"},
                          {"b", "Long"},
                          {"c", "String", "()"},
                          {"d", "Byte", "(1 To 5)"},
                          {"e", "", "(10)"}})}},
        ParseCase{"vba_type_suffixes",
                  vba,
                  "Dim n%, s$, total@\r\nConst MAX& = 5\r\n",
                  {field("Dim n%, s$, total@\r\n", Access::Dim,
                         {{"n", "Integer"}, {"s", "String"}, {"total", "Currency"}}),
                   {.kind = K::Constant,
                    .span = "Const MAX& = 5\r\n",
                    .variables = {{"MAX", "Long", "", "5"}}}}},
        ParseCase{"vba_new_and_fixed_length",
                  vba,
                  "Public col As New Collection, m_Name As String * 20\r\n",
                  {field("Public col As New Collection, m_Name As String * 20\r\n", Access::Public,
                         {{"col", "Collection", "", "", "new"}, {"m_Name", "String * 20"}})}},
        ParseCase{
            "vba_with_events_and_its_attribute",
            vba,
            "Private WithEvents m_Button As MSForms.CommandButton\r\n"
            "Attribute m_Button.VB_VarHelpID = -1\r\n",
            {field("Private WithEvents m_Button As MSForms.CommandButton\r\n", Access::Private,
                   {{"m_Button", "MSForms.CommandButton", "", "", "withEvents"}}),
             {.kind = K::Attribute,
              .span = "Attribute m_Button.VB_VarHelpID = -1\r\n",
              .name = "m_Button.VB_VarHelpID",
              .variables = {{.name = "m_Button.VB_VarHelpID", .initializer = "-1"}}}}},
        ParseCase{"vba_global_and_static",
                  vba,
                  "Global g_Count As Long\r\nStatic s_Total As Long\r\n",
                  {field("Global g_Count As Long\r\n", Access::Global, {{"g_Count", "Long"}}),
                   {.kind = K::Field,
                    .span = "Static s_Total As Long\r\n",
                    .isStatic = true,
                    .variables = {{"s_Total", "Long"}}}}},
        ParseCase{
            "vba_escaped_name",
            vba,
            "Private [Some Field] As Long\r\n",
            {field("Private [Some Field] As Long\r\n", Access::Private, {{"Some Field", "Long"}})}},
        ParseCase{
            "vba_constants",
            vba,
            "Const A = 1, B = 2\r\nPrivate Const TITLE As String = \"a, b\"\r\n",
            {{.kind = K::Constant,
              .span = "Const A = 1, B = 2\r\n",
              .variables = {{.name = "A", .initializer = "1"}, {.name = "B", .initializer = "2"}}},
             {.kind = K::Constant,
              .span = "Private Const TITLE As String = \"a, b\"\r\n",
              .access = Access::Private,
              .variables = {{"TITLE", "String", "", "\"a, b\""}}}}},
        ParseCase{"gambas_static_fields_either_order",
                  gambas,
                  "Static Public Instances As Integer\nPublic Static Total As Integer\n"
                  "Private Static $cache As Collection\n",
                  {{.kind = K::Field,
                    .span = "Static Public Instances As Integer\n",
                    .access = Access::Public,
                    .isStatic = true,
                    .variables = {{"Instances", "Integer"}}},
                   {.kind = K::Field,
                    .span = "Public Static Total As Integer\n",
                    .access = Access::Public,
                    .isStatic = true,
                    .variables = {{"Total", "Integer"}}},
                   {.kind = K::Field,
                    .span = "Private Static $cache As Collection\n",
                    .access = Access::Private,
                    .isStatic = true,
                    .variables = {{"$cache", "Collection"}}}}},
        ParseCase{"gambas_array_initializer_is_one_variable",
                  gambas,
                  "Private $levels As String[] = [\"None\", \"Fatal\"]\n",
                  {field("Private $levels As String[] = [\"None\", \"Fatal\"]\n", Access::Private,
                         {{"$levels", "String[]", "", "[\"None\", \"Fatal\"]"}})}},
        ParseCase{"gambas_new_array_and_arguments",
                  gambas,
                  "Private $panels As New Panel[8]\n"
                  "Private $names As New Collection(gb.IgnoreCase)\n",
                  {field("Private $panels As New Panel[8]\n", Access::Private,
                         {{"$panels", "Panel", "[8]", "", "new"}}),
                   field("Private $names As New Collection(gb.IgnoreCase)\n", Access::Private,
                         {{"$names", "Collection", "", "", "new"}})}},
        ParseCase{
            "gambas_initializers_and_constant",
            gambas,
            "Private $x As Integer = 5\nPublic Const MAX As Integer = 100\n"
            "Private {Left} As Float\n",
            {field("Private $x As Integer = 5\n", Access::Private, {{"$x", "Integer", "", "5"}}),
             {.kind = K::Constant,
              .span = "Public Const MAX As Integer = 100\n",
              .access = Access::Public,
              .variables = {{"MAX", "Integer", "", "100"}}},
             field("Private {Left} As Float\n", Access::Private, {{"Left", "Float"}})}},
        ParseCase{
            "sub_style_fields_with_defaults",
            sub,
            "Private m_Count As Int=0\r\nPublic Label1 As Label\r\n",
            {field("Private m_Count As Int=0\r\n", Access::Private, {{"m_Count", "Int", "", "0"}}),
             field("Public Label1 As Label\r\n", Access::Public, {{"Label1", "Label"}})}},
        ParseCase{"declarations_that_do_not_parse",
                  vba,
                  "Private\r\nDim As Long\r\nPrivate a b\r\nPrivate a As\r\nDim a,\r\n",
                  {unparsed("Private\r\n", parsereasons::DeclarationWithoutName),
                   unparsed("Dim As Long\r\n", parsereasons::DeclarationWithoutName),
                   unparsed("Private a b\r\n", parsereasons::DeclarationDoesNotParse),
                   unparsed("Private a As\r\n", parsereasons::DeclarationDoesNotParse),
                   unparsed("Dim a,\r\n", parsereasons::DeclarationDoesNotParse)}}),
    name);

// Enumerations and user types.
INSTANTIATE_TEST_SUITE_P(
    EnumsAndTypes, ParseModule,
    testing::Values(
        ParseCase{"vba_enum",
                  vba,
                  "Public Enum Color\r\n    Red = 1\r\n    ' the second\r\n    [Green]\r\n"
                  "End Enum\r\n",
                  {{.kind = K::Enum,
                    .span = "Public Enum Color\r\n    Red = 1\r\n    ' the second\r\n    "
                            "[Green]\r\nEnd Enum\r\n",
                    .name = "Color",
                    .access = Access::Public,
                    .variables = {{.name = "Red", .initializer = "1"}, {"Green"}},
                    .head = "Public Enum Color",
                    .body = {"Red = 1", "[Green]"},
                    .end = "End Enum"}}},
        ParseCase{"vba_type",
                  vba,
                  "Private Type Point\r\n    X As Long\r\n    Tags(3) As String * 8\r\n"
                  "End Type\r\n",
                  {{.kind = K::UserType,
                    .span = "Private Type Point\r\n    X As Long\r\n    Tags(3) As String * 8\r\n"
                            "End Type\r\n",
                    .name = "Point",
                    .access = Access::Private,
                    .variables = {{"X", "Long"}, {"Tags", "String * 8", "(3)"}},
                    .head = "Private Type Point",
                    .body = {"X As Long", "Tags(3) As String * 8"},
                    .end = "End Type"}}},
        ParseCase{"gambas_enum_on_one_line",
                  gambas,
                  "Public Enum Red, Green = 5, Blue\n",
                  {{.kind = K::Enum,
                    .span = "Public Enum Red, Green = 5, Blue\n",
                    .access = Access::Public,
                    .variables = {{"Red"}, {.name = "Green", .initializer = "5"}, {"Blue"}}}}},
        ParseCase{"gambas_struct",
                  gambas,
                  "Public Struct Pt\n  X As Integer\n  Y As Float\nEnd Struct\n",
                  {{.kind = K::UserType,
                    .span = "Public Struct Pt\n  X As Integer\n  Y As Float\nEnd Struct\n",
                    .name = "Pt",
                    .access = Access::Public,
                    .variables = {{"X", "Integer"}, {"Y", "Float"}},
                    .head = "Public Struct Pt",
                    .body = {"X As Integer", "Y As Float"},
                    .end = "End Struct"}}},
        ParseCase{"vba_enum_without_its_end",
                  vba,
                  "Enum Color\r\n    Red\r\n\r\nPrivate x As Long\r\n",
                  {{.kind = K::Enum,
                    .span = "Enum Color\r\n    Red\r\n",
                    .name = "Color",
                    .variables = {{"Red"}},
                    .head = "Enum Color",
                    .body = {"Red"}},
                   {K::Blank, "\r\n"},
                   field("Private x As Long\r\n", Access::Private, {{"x", "Long"}})}},
        ParseCase{"vba_type_ended_by_another_end",
                  vba,
                  "Type Pair\r\n    A As Long\r\nEnd Sub\r\n",
                  {{.kind = K::UserType,
                    .span = "Type Pair\r\n    A As Long\r\n",
                    .name = "Pair",
                    .variables = {{"A", "Long"}},
                    .head = "Type Pair",
                    .body = {"A As Long"}},
                   unparsed("End Sub\r\n", parsereasons::EndSubWithoutSub)}},
        ParseCase{"ends_and_heads_without_each_other",
                  vba,
                  "End Enum\r\nEnd Type\r\nEnum\r\nType\r\n",
                  {unparsed("End Enum\r\n", parsereasons::EndEnumWithoutEnum),
                   unparsed("End Type\r\n", parsereasons::EndTypeWithoutType),
                   unparsed("Enum\r\n", parsereasons::EnumWithoutName),
                   unparsed("Type\r\n", parsereasons::TypeWithoutName)}},
        ParseCase{"gambas_end_struct_without_its_struct",
                  gambas,
                  "End Struct\n",
                  {unparsed("End Struct\n", parsereasons::EndTypeWithoutType)}}),
    name);

// The module's other one-line statements.
INSTANTIATE_TEST_SUITE_P(
    OtherStatements, ParseModule,
    testing::Values(
        ParseCase{
            "vba_implements_and_events",
            vba,
            "Implements IShape\r\n"
            "Public Event Moved(ByVal X As Single, ByVal Y As Single)\r\nEvent Done\r\n",
            {{K::Implements, "Implements IShape\r\n", "IShape"},
             {.kind = K::Event,
              .span = "Public Event Moved(ByVal X As Single, ByVal Y As Single)\r\n",
              .name = "Moved",
              .access = Access::Public,
              .parameters = {{"X", "Single", "", "", "byVal"}, {"Y", "Single", "", "", "byVal"}}},
             {K::Event, "Event Done\r\n", "Done"}}},
        ParseCase{"gambas_class_statements",
                  gambas,
                  "Export Optional\nCreate Private\nCreate Static\nInherits UserControl\n"
                  "Event Change(Value As Integer)\n",
                  {{.kind = K::Export, .span = "Export Optional\n", .optional = true},
                   {.kind = K::Create, .span = "Create Private\n", .access = Access::Private},
                   {.kind = K::Create, .span = "Create Static\n", .isStatic = true},
                   {K::Inherits, "Inherits UserControl\n", "UserControl"},
                   {.kind = K::Event,
                    .span = "Event Change(Value As Integer)\n",
                    .name = "Change",
                    .parameters = {{"Value", "Integer"}}}}},
        ParseCase{"vba_declares",
                  vba,
                  "Private Declare PtrSafe Function GetTickCount Lib \"kernel32\" () As Long\r\n"
                  "Public Declare Sub Sleep Lib \"kernel32\" Alias \"Sleep\" (ByVal ms As Long)\r\n"
                  "Declare Lib\r\n",
                  {{.kind = K::Declare,
                    .span = "Private Declare PtrSafe Function GetTickCount Lib \"kernel32\" () As "
                            "Long\r\n",
                    .name = "GetTickCount",
                    .access = Access::Private,
                    .procedure = P::Function,
                    .returnType = "Long"},
                   {.kind = K::Declare,
                    .span = "Public Declare Sub Sleep Lib \"kernel32\" Alias \"Sleep\" (ByVal ms "
                            "As Long)\r\n",
                    .name = "Sleep",
                    .access = Access::Public,
                    .parameters = {{"ms", "Long", "", "", "byVal"}}},
                   unparsed("Declare Lib\r\n", parsereasons::DeclareWithoutName)}},
        ParseCase{"gambas_extern",
                  gambas,
                  "Extern strlen(s As String) As Integer In \"libc:6\"\n"
                  "Private Extern usleep(us As Integer) In \"libc:6\"\n",
                  {{.kind = K::Declare,
                    .span = "Extern strlen(s As String) As Integer In \"libc:6\"\n",
                    .name = "strlen",
                    .procedure = P::Function,
                    .parameters = {{"s", "String"}},
                    .returnType = "Integer"},
                   {.kind = K::Declare,
                    .span = "Private Extern usleep(us As Integer) In \"libc:6\"\n",
                    .name = "usleep",
                    .access = Access::Private,
                    .parameters = {{"us", "Integer"}}}}},
        ParseCase{
            "vba_default_types",
            vba,
            "DefInt A-Z\r\ndefstr S\r\n",
            {{.kind = K::DefaultType,
              .span = "DefInt A-Z\r\n",
              .name = "DefInt",
              .type = "Integer"},
             {.kind = K::DefaultType, .span = "defstr S\r\n", .name = "defstr", .type = "String"}}},
        ParseCase{
            "statements_that_take_no_access_word",
            vba,
            "Public Implements IShape\r\nImplements\r\nPrivate Option Explicit\r\n",
            {unparsed("Public Implements IShape\r\n", parsereasons::ModifiersWithoutStatement),
             unparsed("Implements\r\n", parsereasons::ClassNameMissing),
             unparsed("Private Option Explicit\r\n", parsereasons::ModifiersWithoutStatement)}},
        ParseCase{"other_styles_words_outside_procedures",
                  sub,
                  "Implements IShape\r\nDeclare Sub Sleep Lib \"k\" ()\r\nx = 5\r\n",
                  {unparsed("Implements IShape\r\n", parsereasons::OutsideProcedure),
                   unparsed("Declare Sub Sleep Lib \"k\" ()\r\n", parsereasons::OutsideProcedure),
                   unparsed("x = 5\r\n", parsereasons::OutsideProcedure)}}),
    name);

// Gambas's Property lines.
INSTANTIATE_TEST_SUITE_P(
    PropertyLines, ParseModule,
    testing::Values(ParseCase{
        "gambas_property_lines",
        gambas,
        "'' how many\nProperty Count As Integer\n"
        "Property Read Name, Nom, Nombre As String Use $sName\n"
        "Property Write Flag As Boolean\nStatic Property Read Instance As Object\n"
        "Property Read As Integer\nProperty\nProperty Get X() As Integer\n",
        {{.kind = K::Property,
          .span = "'' how many\nProperty Count As Integer\n",
          .name = "Count",
          .comments = "'' how many",
          .type = "Integer"},
         {.kind = K::Property,
          .span = "Property Read Name, Nom, Nombre As String Use $sName\n",
          .name = "Name",
          .readOnly = true,
          .synonyms = {"Nom", "Nombre"},
          .type = "String",
          .useField = "$sName"},
         {.kind = K::Property,
          .span = "Property Write Flag As Boolean\n",
          .name = "Flag",
          .writeOnly = true,
          .type = "Boolean"},
         {.kind = K::Property,
          .span = "Static Property Read Instance As Object\n",
          .name = "Instance",
          .isStatic = true,
          .readOnly = true,
          .type = "Object"},
         {.kind = K::Property,
          .span = "Property Read As Integer\n",
          .name = "Read",
          .type = "Integer"},
         unparsed("Property\n", parsereasons::PropertyLineWithoutName),
         unparsed("Property Get X() As Integer\n", parsereasons::PropertyLineDoesNotParse)}}),
    name);

// Procedures: their heads, bodies, locals and ends, in each style.
INSTANTIATE_TEST_SUITE_P(
    Procedures, ParseModule,
    testing::Values(
        ParseCase{"vba_property_procedures",
                  vba,
                  "Public Property Get Value() As Currency\r\n"
                  "Attribute Value.VB_UserMemId = 0\r\n"
                  "    Value = m_Value\r\n"
                  "End Property\r\n"
                  "Friend Property Let Value(ByVal NewValue As Currency)\r\n"
                  "    m_Value = NewValue\r\n"
                  "End Property\r\n"
                  "Private Property Set Owner(ByRef value As Object)\r\n"
                  "    Set m_Owner = value\r\n"
                  "End Property\r\n",
                  {{.kind = K::Procedure,
                    .span = "Public Property Get Value() As Currency\r\n"
                            "Attribute Value.VB_UserMemId = 0\r\n    Value = m_Value\r\n"
                            "End Property\r\n",
                    .name = "Value",
                    .access = Access::Public,
                    .procedure = P::PropertyGet,
                    .returnType = "Currency",
                    .head = "Public Property Get Value() As Currency",
                    .body = {"Attribute Value.VB_UserMemId = 0", "Value = m_Value"},
                    .end = "End Property"},
                   {.kind = K::Procedure,
                    .span = "Friend Property Let Value(ByVal NewValue As Currency)\r\n"
                            "    m_Value = NewValue\r\nEnd Property\r\n",
                    .name = "Value",
                    .access = Access::Friend,
                    .procedure = P::PropertyLet,
                    .parameters = {{"NewValue", "Currency", "", "", "byVal"}},
                    .head = "Friend Property Let Value(ByVal NewValue As Currency)",
                    .body = {"m_Value = NewValue"},
                    .end = "End Property"},
                   {.kind = K::Procedure,
                    .span = "Private Property Set Owner(ByRef value As Object)\r\n"
                            "    Set m_Owner = value\r\nEnd Property\r\n",
                    .name = "Owner",
                    .access = Access::Private,
                    .procedure = P::PropertySet,
                    .parameters = {{"value", "Object", "", "", "byRef"}},
                    .head = "Private Property Set Owner(ByRef value As Object)",
                    .body = {"Set m_Owner = value"},
                    .end = "End Property"}}},
        ParseCase{"vba_function_parameters_and_locals",
                  vba,
                  "Public Function Calc(Optional ByVal a As Long = 5, b() As Double, _\r\n"
                  "        ParamArray rest() As Variant) As Double\r\n"
                  "    Dim i As Long, j\r\n"
                  "    Static k As Integer\r\n"
                  "    Const Z = 3\r\n"
                  "    ReDim arr(5) As Long\r\n"
                  "    ReDim Preserve arr(6), b(2), more(1)\r\n"
                  "End Function\r\n",
                  {{.kind = K::Procedure,
                    .span = "Public Function Calc(Optional ByVal a As Long = 5, b() As Double, "
                            "_\r\n        ParamArray rest() As Variant) As Double\r\n"
                            "    Dim i As Long, j\r\n    Static k As Integer\r\n"
                            "    Const Z = 3\r\n    ReDim arr(5) As Long\r\n"
                            "    ReDim Preserve arr(6), b(2), more(1)\r\nEnd Function\r\n",
                    .name = "Calc",
                    .access = Access::Public,
                    .procedure = P::Function,
                    .parameters = {{"a", "Long", "", "5", "byVal optional"},
                                   {"b", "Double", "()"},
                                   {"rest", "Variant", "()", "", "paramArray"}},
                    .returnType = "Double",
                    .head = "Public Function Calc(Optional ByVal a As Long = 5, b() As Double, "
                            "_\r\n        ParamArray rest() As Variant) As Double",
                    .body = {"Dim i As Long, j", "Static k As Integer", "Const Z = 3",
                             "ReDim arr(5) As Long", "ReDim Preserve arr(6), b(2), more(1)"},
                    .locals = {{"i", "Long"},
                               {"j"},
                               {"k", "Integer"},
                               {.name = "Z", .initializer = "3"},
                               {"arr", "Long", "(5)"},
                               {"more", "", "(1)"}},
                    .end = "End Function"}}},
        ParseCase{"vba_statements_of_a_body",
                  vba,
                  "Friend Static Sub Tick(n%)\r\n"
                  "    ' a comment line is no statement\r\n"
                  "    x = 1: y = 2\r\n"
                  "    If a Then b = 1: c = 2 Else d = 3\r\n"
                  "    total = 1 + _\r\n        2\r\n"
                  "    With Me\r\n    End With\r\n"
                  "    Select Case n\r\n    End Select\r\n"
                  "    If n Then\r\n        Exit Sub\r\n    End If\r\n"
                  "    End\r\n"
                  "End Sub ' done\r\n",
                  {{.kind = K::Procedure,
                    .span = "Friend Static Sub Tick(n%)\r\n"
                            "    ' a comment line is no statement\r\n"
                            "    x = 1: y = 2\r\n"
                            "    If a Then b = 1: c = 2 Else d = 3\r\n"
                            "    total = 1 + _\r\n        2\r\n"
                            "    With Me\r\n    End With\r\n"
                            "    Select Case n\r\n    End Select\r\n"
                            "    If n Then\r\n        Exit Sub\r\n    End If\r\n"
                            "    End\r\n"
                            "End Sub ' done\r\n",
                    .name = "Tick",
                    .trailing = "' done",
                    .access = Access::Friend,
                    .isStatic = true,
                    .parameters = {{"n", "Integer"}},
                    .head = "Friend Static Sub Tick(n%)",
                    .body = {"x = 1", "y = 2", "If a Then b = 1: c = 2 Else d = 3",
                             "total = 1 + _\r\n        2", "With Me", "End With", "Select Case n",
                             "End Select", "If n Then", "Exit Sub", "End If", "End"},
                    .end = "End Sub"}}},
        ParseCase{"vba_end_that_does_not_match_its_head",
                  vba,
                  "Sub A()\r\nEnd Function\r\n",
                  {{.kind = K::Procedure,
                    .span = "Sub A()\r\nEnd Function\r\n",
                    .name = "A",
                    .head = "Sub A()",
                    .end = "End Function"}}},
        ParseCase{"gambas_procedures",
                  gambas,
                  "Public Sub Main()\n  Print 1\nEnd\n"
                  "Private Function F(x As Integer) As Integer\n  Return x\nEnd Function\n"
                  "Procedure P()\nEnd Procedure\n"
                  "Fast Unsafe Sub G()\nEnd Sub\n"
                  "Static Public Sub H() As Boolean\nEnd\n",
                  {{.kind = K::Procedure,
                    .span = "Public Sub Main()\n  Print 1\nEnd\n",
                    .name = "Main",
                    .access = Access::Public,
                    .head = "Public Sub Main()",
                    .body = {"Print 1"},
                    .end = "End"},
                   {.kind = K::Procedure,
                    .span = "Private Function F(x As Integer) As Integer\n  Return x\n"
                            "End Function\n",
                    .name = "F",
                    .access = Access::Private,
                    .procedure = P::Function,
                    .parameters = {{"x", "Integer"}},
                    .returnType = "Integer",
                    .head = "Private Function F(x As Integer) As Integer",
                    .body = {"Return x"},
                    .end = "End Function"},
                   {.kind = K::Procedure,
                    .span = "Procedure P()\nEnd Procedure\n",
                    .name = "P",
                    .head = "Procedure P()",
                    .end = "End Procedure"},
                   {.kind = K::Procedure,
                    .span = "Fast Unsafe Sub G()\nEnd Sub\n",
                    .name = "G",
                    .head = "Fast Unsafe Sub G()",
                    .end = "End Sub",
                    .modifiers = {"Fast", "Unsafe"}},
                   {.kind = K::Procedure,
                    .span = "Static Public Sub H() As Boolean\nEnd\n",
                    .name = "H",
                    .access = Access::Public,
                    .isStatic = true,
                    .returnType = "Boolean",
                    .head = "Static Public Sub H() As Boolean",
                    .end = "End"}}},
        ParseCase{"gambas_parameters_and_locals",
                  gambas,
                  "Public Sub Add(a As Integer, Optional b As Integer = 1, c As String, ...)\n"
                  "  Dim x As Integer = 1, s As String\n"
                  "  Dim list As New String[]\n"
                  "  If a Then Print \"a: b\"\n"
                  "Label:\n"
                  "End\n",
                  {{.kind = K::Procedure,
                    .span = "Public Sub Add(a As Integer, Optional b As Integer = 1, c As String, "
                            "...)\n  Dim x As Integer = 1, s As String\n"
                            "  Dim list As New String[]\n  If a Then Print \"a: b\"\nLabel:\n"
                            "End\n",
                    .name = "Add",
                    .access = Access::Public,
                    .parameters = {{"a", "Integer"},
                                   {"b", "Integer", "", "1", "optional"},
                                   {"c", "String", "", "", "optional"},
                                   {"...", "", "", "", "optional paramArray"}},
                    .head = "Public Sub Add(a As Integer, Optional b As Integer = 1, c As "
                            "String, ...)",
                    .body = {"Dim x As Integer = 1, s As String", "Dim list As New String[]",
                             "If a Then Print \"a: b\"", "Label:"},
                    .locals = {{"x", "Integer", "", "1"},
                               {"s", "String"},
                               {"list", "String", "[]", "", "new"}},
                    .end = "End"}}},
        ParseCase{"sub_style_getter_and_setter",
                  sub,
                  "'gets/sets\r\nSub getCount As Int\r\n\tReturn m_Count\r\nEnd Sub\r\n\r\n"
                  "Sub setCount(value As Int)\r\n"
                  "\tIf m_Count<>value Then 'lets see if its changed\r\n"
                  "\t\tm_Count = value\r\n\tEnd If\r\nEnd Sub\r\n",
                  {{.kind = K::Procedure,
                    .span = "'gets/sets\r\nSub getCount As Int\r\n\tReturn m_Count\r\nEnd Sub\r\n",
                    .name = "getCount",
                    .comments = "'gets/sets",
                    .returnType = "Int",
                    .head = "Sub getCount As Int",
                    .body = {"Return m_Count"},
                    .end = "End Sub"},
                   {K::Blank, "\r\n"},
                   {.kind = K::Procedure,
                    .span = "Sub setCount(value As Int)\r\n"
                            "\tIf m_Count<>value Then 'lets see if its changed\r\n"
                            "\t\tm_Count = value\r\n\tEnd If\r\nEnd Sub\r\n",
                    .name = "setCount",
                    .parameters = {{"value", "Int"}},
                    .head = "Sub setCount(value As Int)",
                    .body = {"If m_Count<>value Then", "m_Count = value", "End If"},
                    .end = "End Sub"}}},
        ParseCase{"sub_style_has_no_functions",
                  sub,
                  "Function F() As Int\r\nEnd Function\r\n",
                  {unparsed("Function F() As Int\r\n", parsereasons::OutsideProcedure),
                   unparsed("End Function\r\n", parsereasons::OutsideProcedure)}}),
    name);

// Procedures without an end, ends without a procedure, heads that do not parse.
INSTANTIATE_TEST_SUITE_P(
    Recovery, ParseModule,
    testing::Values(
        ParseCase{"procedure_ended_by_the_next_head",
                  vba,
                  "Sub A()\r\n    x = 1\r\n\r\n' about B\r\nSub B()\r\nEnd Sub\r\n",
                  {{.kind = K::Procedure,
                    .span = "Sub A()\r\n    x = 1\r\n",
                    .name = "A",
                    .head = "Sub A()",
                    .body = {"x = 1"}},
                   {K::Blank, "\r\n"},
                   {.kind = K::Procedure,
                    .span = "' about B\r\nSub B()\r\nEnd Sub\r\n",
                    .name = "B",
                    .comments = "' about B",
                    .head = "Sub B()",
                    .end = "End Sub"}}},
        ParseCase{"procedure_ended_by_the_text_end",
                  gambas,
                  "Public Sub A()\n  x = 1\n' after it\n",
                  {{.kind = K::Procedure,
                    .span = "Public Sub A()\n  x = 1\n",
                    .name = "A",
                    .access = Access::Public,
                    .head = "Public Sub A()",
                    .body = {"x = 1"}},
                   {K::Blank, "' after it\n"}}},
        ParseCase{"procedure_ended_by_a_declaration",
                  vba,
                  "Sub A()\r\n    x = 1\r\nPrivate y As Long\r\n",
                  {{.kind = K::Procedure,
                    .span = "Sub A()\r\n    x = 1\r\n",
                    .name = "A",
                    .head = "Sub A()",
                    .body = {"x = 1"}},
                   field("Private y As Long\r\n", Access::Private, {{"y", "Long"}})}},
        ParseCase{"procedure_ended_by_an_enum",
                  vba,
                  "Sub A()\r\n    x = 1\r\nEnum Kind\r\n    One\r\nEnd Enum\r\n",
                  {{.kind = K::Procedure,
                    .span = "Sub A()\r\n    x = 1\r\n",
                    .name = "A",
                    .head = "Sub A()",
                    .body = {"x = 1"}},
                   {.kind = K::Enum,
                    .span = "Enum Kind\r\n    One\r\nEnd Enum\r\n",
                    .name = "Kind",
                    .variables = {{"One"}},
                    .head = "Enum Kind",
                    .body = {"One"},
                    .end = "End Enum"}}},
        ParseCase{"module_words_as_names_in_a_body",
                  sub,
                  "Sub A\r\n\tType = 3\r\n\tEvent.Fire\r\nEnd Sub\r\n",
                  {{.kind = K::Procedure,
                    .span = "Sub A\r\n\tType = 3\r\n\tEvent.Fire\r\nEnd Sub\r\n",
                    .name = "A",
                    .head = "Sub A",
                    .body = {"Type = 3", "Event.Fire"},
                    .end = "End Sub"}}},
        ParseCase{"vba_ends_without_their_procedures",
                  vba,
                  "End Sub\r\nEnd Function\r\nEnd Property\r\nEnd\r\n",
                  {unparsed("End Sub\r\n", parsereasons::EndSubWithoutSub),
                   unparsed("End Function\r\n", parsereasons::EndFunctionWithoutFunction),
                   unparsed("End Property\r\n", parsereasons::EndPropertyWithoutProperty),
                   unparsed("End\r\n", parsereasons::OutsideProcedure)}},
        ParseCase{"gambas_ends_without_their_procedures",
                  gambas,
                  "End\nEnd Procedure\nEnd If\n",
                  {unparsed("End\n", parsereasons::EndWithoutProcedure),
                   unparsed("End Procedure\n", parsereasons::EndProcedureWithoutProcedure),
                   unparsed("End If\n", parsereasons::OutsideProcedure)}},
        ParseCase{"heads_that_do_not_parse",
                  vba,
                  "Sub (x)\r\nProperty Value() As Long\r\n    y = 1\r\nEnd Property\r\n",
                  {unparsed("Sub (x)\r\n", parsereasons::ProcedureWithoutName),
                   unparsed("Property Value() As Long\r\n", parsereasons::PropertyWithoutAccessor),
                   unparsed("    y = 1\r\n", parsereasons::OutsideProcedure),
                   unparsed("End Property\r\n", parsereasons::EndPropertyWithoutProperty)}},
        ParseCase{"statements_outside_procedures",
                  vba,
                  "x = 5\r\nCall Foo\r\n(\r\n",
                  {unparsed("x = 5\r\n", parsereasons::OutsideProcedure),
                   unparsed("Call Foo\r\n", parsereasons::OutsideProcedure),
                   unparsed("(\r\n", parsereasons::OutsideProcedure)}}),
    name);

// Comments, empty lines, line breaks and the ":" between statements: where each member's span
// starts and ends.
INSTANTIATE_TEST_SUITE_P(
    Spans, ParseModule,
    testing::Values(
        ParseCase{"empty_text", vba, "", {}},
        ParseCase{"comment_block_trailing_comment_and_loose_comments",
                  vba,
                  "' loose\r\n\r\n' above\r\n' more\r\nPrivate x As Long ' after\r\n\r\n",
                  {{K::Blank, "' loose\r\n\r\n"},
                   {.kind = K::Field,
                    .span = "' above\r\n' more\r\nPrivate x As Long ' after\r\n",
                    .comments = "' above\r\n' more",
                    .trailing = "' after",
                    .access = Access::Private,
                    .variables = {{"x", "Long"}}},
                   {K::Blank, "\r\n"}}},
        ParseCase{"rem_and_continued_comments",
                  vba,
                  "Rem about it\r\n' one _\r\n  two\r\nDim x\r\n",
                  {{.kind = K::Field,
                    .span = "Rem about it\r\n' one _\r\n  two\r\nDim x\r\n",
                    .comments = "Rem about it\r\n' one _\r\n  two",
                    .access = Access::Dim,
                    .variables = {{"x"}}}}},
        ParseCase{"colon_parts_two_members_of_a_line",
                  vba,
                  "Dim a: Dim b ' both\r\n",
                  {field("Dim a:", Access::Dim, {{"a"}}),
                   {.kind = K::Field,
                    .span = " Dim b ' both\r\n",
                    .trailing = "' both",
                    .access = Access::Dim,
                    .variables = {{"b"}}}}},
        ParseCase{"procedure_on_one_line_between_members",
                  vba,
                  "Sub A(): z = 1: End Sub: Dim w\r\n",
                  {{.kind = K::Procedure,
                    .span = "Sub A(): z = 1: End Sub:",
                    .name = "A",
                    .head = "Sub A()",
                    .body = {"z = 1"},
                    .end = "End Sub"},
                   field(" Dim w\r\n", Access::Dim, {{"w"}})}},
        ParseCase{"colons_alone_part_nothing",
                  vba,
                  ": Dim a ::\r\n",
                  {field(": Dim a ::\r\n", Access::Dim, {{"a"}})}},
        ParseCase{"gambas_colon_is_no_separator",
                  gambas,
                  "Private $a As Integer: Private $b As Integer\n",
                  {unparsed("Private $a As Integer: Private $b As Integer\n",
                            parsereasons::DeclarationDoesNotParse)}},
        ParseCase{"last_line_without_its_break",
                  sub,
                  "Dim x\r\n\r\n' end",
                  {field("Dim x\r\n", Access::Dim, {{"x"}}), {K::Blank, "\r\n' end"}}},
        ParseCase{"every_line_break",
                  sub,
                  "Dim a\rDim b\nDim c\r\n",
                  {field("Dim a\r", Access::Dim, {{"a"}}), field("Dim b\n", Access::Dim, {{"b"}}),
                   field("Dim c\r\n", Access::Dim, {{"c"}})}},
        ParseCase{"comments_inside_a_procedure_are_its_own",
                  vba,
                  "' head\r\nSub A()\r\n    ' inside\r\n\r\n    ' before the end\r\nEnd Sub\r\n",
                  {{.kind = K::Procedure,
                    .span = "' head\r\nSub A()\r\n    ' inside\r\n\r\n    ' before the end\r\n"
                            "End Sub\r\n",
                    .name = "A",
                    .comments = "' head",
                    .head = "Sub A()",
                    .end = "End Sub"}}}),
    name);

// Pieces of every construct of every style, for random texts.
const std::vector<std::string> pieces = {
    "VERSION 1.0 CLASS\r\n",
    "BEGIN\r\n",
    "END\r\n",
    "Attribute VB_Name = \"A\"\r\n",
    "' Gambas class file\n",
    "Option Explicit\r\n",
    "#If A Then\r\n",
    "#Else\r\n",
    "#End If\r\n",
    "#Const B = 1\n",
    "Private a, b As Long, c() As String\r\n",
    "Dim n%, s$\r\n",
    "Private $l As String[] = [\"a\", \"b\"]\n",
    "Public Const X = 1, Y = 2\n",
    "Private WithEvents w As T\r\n",
    "Enum E\r\n",
    "Public Enum R, G = 5\n",
    "End Enum\r\n",
    "Type T\r\n",
    "Struct S\n",
    "End Type\r\n",
    "End Struct\n",
    "  X As Long\r\n",
    "Event Ev(ByVal a As Long)\r\n",
    "Implements I\r\n",
    "Inherits C\n",
    "Create Static\n",
    "Export Optional\n",
    "Declare PtrSafe Function F Lib \"k\" () As Long\r\n",
    "Extern f(s As String) In \"libc\"\n",
    "DefInt A-Z\r\n",
    "Public Sub S(Optional ByVal a As Long = 1, ParamArray r())\r\n",
    "Function F() As Long\n",
    "Property Get P() As Long\r\n",
    "Property Read P, Q As String Use $p\n",
    "Procedure Q()\n",
    "Fast Static Public Sub H()\n",
    "Sub getX As Int\r\n",
    "  Dim i As Long, j: ReDim k(3)\r\n",
    "  If a Then b: c\r\n",
    "  x = 1 _\r\n",
    "  Static q As Integer\n",
    "End Sub\r\n",
    "End Function\n",
    "End Property\r\n",
    "End\n",
    "End If\r\n",
    "x = 5\r\n",
    // VB.NET's frame and blocks.
    "Imports System.Text\r\n",
    "Namespace N\r\n",
    "Partial Public Class C(Of T)\r\n",
    "Module M\n",
    "Structure S\n",
    "Interface I\r\n",
    "End Class\r\n",
    "End Namespace\n",
    "End Structure\n",
    "End Interface\n",
    "<Serializable>\r\n",
    "<Assembly: A(1)>",
    "Public Property P As Integer = 1\r\n",
    "Public ReadOnly Property Q(i As Integer) As String Implements I.Q\r\n",
    "  Get\r\n",
    "  Private Set(value As String)\n",
    "  End Get\r\n",
    "  End Set\n",
    "Public Custom Event E As EventHandler\n",
    "  AddHandler(value As EventHandler)\n",
    "End AddHandler\n",
    "End Event\n",
    "Private ReadOnly _l As New List(Of String) From {\r\n",
    "Dim f = Function(x As Integer)\r\n",
    "  AddHandler t.Tick, Sub(s, e)\n",
    "Public Shared Operator +(a As T, b As T) As T\n",
    "Public MustOverride Sub R()\n",
    "Delegate Sub D(x As Integer)\n",
    "Sub H() Handles t.Tick\n",
    "#Region \"R\"\n",
    "#End Region\n",
    "Integer?",
    "}",
    "<",
    ">",
    " +",
    " AndAlso",
    "' comment\r\n",
    "'' help _\r\n",
    "Rem r\n",
    "\r\n",
    "\n",
    "\r",
    ":",
    "(",
    ")",
    " _",
    "\"",
    ",",
    "=",
    " ",
    "[x",
    "{y",
    "Private",
    " As ",
    "New ",
};

// Random texts of those pieces: in every style, the laws of a module hold.
TEST(ParseModuleLaws, HoldForRandomTextsOfEveryConstruct)
{
    std::mt19937 random(20260417);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        for (int k = length(random); k > 0; --k)
            text += pieces[piece(random)];
        for (const CodeStyle& style : codeStyles()) {
            const Module module = parseModule(text, style);
            ASSERT_EQ(modulelaws::brokenLaw(module), "")
                << "style " << style.commandName << ", text " << testing::PrintToString(text);
        }
    }
}

// The members view the text they were parsed from; the module holds no copy of it.
TEST(ParseModuleLaws, ViewTheTextTheyWereParsedFrom)
{
    const std::string text = "Private m_A As Long\r\n";
    const Module module = parseModule(text, codeStyle(vba));
    ASSERT_EQ(module.members.size(), 1u);
    EXPECT_EQ(module.text.data(), text.data());
    EXPECT_EQ(module.style, &codeStyle(vba));
    EXPECT_EQ(module.members[0].variables.at(0).name.data(), text.data() + 8);
    EXPECT_EQ(module.members[0].firstToken, 0u);
    EXPECT_EQ(module.members[0].endToken, module.tokens.size());
}

} // namespace
