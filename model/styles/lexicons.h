#pragma once

#include "model/styles/lexicon.h"

#include <string_view>

// Each style's words and marks, for the one lexer.
namespace codestyles {

// VBA's reserved identifiers as the language reference lists them (its statement, marker,
// operator, type, literal and reserved names, those kept for implementations and the future),
// and Property, which starts its procedures as Sub does though the list leaves it out.
// clang-format off
inline constexpr std::string_view vbaKeywords[] = {
    "Abs", "AddressOf", "And", "Any", "Array", "As", "Attribute", "Boolean", "ByRef", "Byte",
    "ByVal", "Call", "Case", "CBool", "CByte", "CCur", "CDate", "CDbl", "CDec", "CDecl", "CInt",
    "Circle", "CLng", "CLngLng", "CLngPtr", "Close", "Const", "CSng", "CStr", "Currency", "CVar",
    "CVErr", "Date", "Debug", "Decimal", "Declare", "DefBool", "DefByte", "DefCur", "DefDate",
    "DefDbl", "DefDec", "DefInt", "DefLng", "DefLngLng", "DefLngPtr", "DefObj", "DefSng", "DefStr",
    "DefVar", "Dim", "Do", "DoEvents", "Double", "Each", "Else", "ElseIf", "Empty", "End", "EndIf",
    "Enum", "Eqv", "Erase", "Event", "Exit", "False", "Fix", "For", "Friend", "Function", "Get",
    "Global", "GoSub", "GoTo", "If", "Imp", "Implements", "In", "Input", "InputB", "Int", "Integer",
    "Is", "LBound", "Len", "LenB", "Let", "Like", "LINEINPUT", "Lock", "Long", "LongLong",
    "LongPtr", "Loop", "LSet", "Me", "Mod", "New", "Next", "Not", "Nothing", "Null", "On", "Open",
    "Option", "Optional", "Or", "ParamArray", "Preserve", "Print", "Private", "Property", "PSet",
    "Public", "Put", "RaiseEvent", "ReDim", "Rem", "Resume", "Return", "RSet", "Scale", "Seek",
    "Select", "Set", "Sgn", "Shared", "Single", "Spc", "Static", "Stop", "String", "Sub", "Tab",
    "Then", "To", "True", "Type", "TypeOf", "UBound", "Unlock", "Until", "Variant", "VB_Base",
    "VB_Control", "VB_Creatable", "VB_Customizable", "VB_Description", "VB_Exposed", "VB_Ext_KEY",
    "VB_GlobalNameSpace", "VB_HelpID", "VB_Invoke_Func", "VB_Invoke_Property",
    "VB_Invoke_PropertyPut", "VB_Invoke_PropertyPutRef", "VB_MemberFlags", "VB_Name",
    "VB_PredeclaredId", "VB_ProcData", "VB_TemplateDerived", "VB_UserMemId", "VB_VarDescription",
    "VB_VarHelpID", "VB_VarMemberFlags", "VB_VarProcData", "VB_VarUserMemId", "Wend", "While",
    "With", "WithEvents", "Write", "Xor"};
// clang-format on
static_assert(sortedFolded(vbaKeywords) && KeywordSet::fits(vbaKeywords));

inline constexpr std::string_view vbaOperators[] = {"<>", "<=", ">=", ":="};
inline constexpr std::string_view vbaFileNumberWords[] = {
    "Close", "Get", "Input", "Lock", "Print", "Put", "Seek", "Unlock", "Width", "Write"};

// Gambas's keywords as its documentation's language index writes them (in capitals), those of
// them that its compiler refuses as a local variable's name: a type such as Integer, a function
// such as Left or a word such as Optional may name a variable, and is no keyword here.
// clang-format off
inline constexpr std::string_view gambasKeywords[] = {
    "And", "Append", "As", "Assert", "Begins", "Binary", "Break", "Case", "Catch", "Chgrp", "Chmod",
    "Chown", "Class", "Close", "Const", "Continue", "Copy", "Create", "Debug", "Dec", "Default",
    "Dim", "Div", "Do", "DownTo", "Each", "Else", "End", "Endif", "Ends", "Enum", "Error", "Event",
    "Exec", "Exit", "Export", "Extern", "False", "Fast", "Finally", "Flush", "For", "From",
    "Function", "GoSub", "Goto", "If", "Implements", "In", "Inc", "Inherits", "Input", "Is", "Kill",
    "Last", "Let", "Library", "Like", "Line", "Link", "Lock", "Loop", "Match", "Me", "Memory",
    "Mkdir", "Mod", "Move", "New", "Next", "Not", "Null", "Of", "On", "Open", "Or", "Output",
    "Pipe", "Print", "Private", "Procedure", "Property", "Public", "Quit", "Raise", "Randomize",
    "Read", "Repeat", "Return", "Rmdir", "Seek", "Select", "Shell", "Shl", "Shr", "Sleep", "Static",
    "Step", "Stop", "Struct", "Sub", "Super", "Swap", "Then", "To", "True", "Try", "Unlock",
    "Unsafe", "Until", "Use", "Wait", "Watch", "Wend", "While", "With", "Write", "Xor"};
// clang-format on
static_assert(sortedFolded(gambasKeywords) && KeywordSet::fits(gambasKeywords));

inline constexpr std::string_view gambasOperators[] = {
    "<>", "<=", ">=", "==", "+=", "-=", "*=", "/=", "\\=", "%=", "&=", "&/=", "&/", "^=", "..."};

// The default style writes a generic BASIC: the words that both other languages reserve, but
// for their file statements (Open, Print, Close...), which such a language leaves to names.
// clang-format off
inline constexpr std::string_view subKeywords[] = {
    "And", "As", "Case", "Const", "Dim", "Do", "Each", "Else", "End", "EndIf", "Enum", "Event",
    "Exit", "False", "For", "Function", "GoSub", "GoTo", "If", "Implements", "In", "Is", "Let",
    "Like", "Loop", "Me", "Mod", "New", "Next", "Not", "Null", "On", "Or", "Private", "Property",
    "Public", "Return", "Select", "Static", "Stop", "Sub", "Then", "To", "True", "Until", "Wend",
    "While", "With", "Xor"};
// clang-format on
static_assert(sortedFolded(subKeywords) && KeywordSet::fits(subKeywords));

inline constexpr std::string_view subOperators[] = {"<>", "<=", ">=", ":="};

inline constexpr Lexicon subLexicon{
    .keywords = KeywordSet(subKeywords),
    .operators = subOperators,
    .radixLetters = "HhOo",
    .leadingDotNumbers = true,
    .doubledQuotes = true,
    .lineContinuation = true,
    .remComments = true,
    .directives = true,
    .colonSeparates = true,
};

// VBA: "[escaped names]", type suffixes, "#dates#", "&H" and "&O" numbers, "1.5D2", " _"
// continuing a line and a comment, "Rem", "#If" and ":" between statements. "^", the suffix
// of a LongLong, is left out: it is the power operator far more often ("a^2", "2^(n - 1)").
inline constexpr Lexicon vbaLexicon{
    .keywords = KeywordSet(vbaKeywords),
    .operators = vbaOperators,
    .typeSuffixes = "%&!#@$",
    .numberSuffixes = "%&!#@",
    .exponentLetters = "EeDd",
    .radixLetters = "HhOo",
    .bracketNames = true,
    .leadingDotNumbers = true,
    .doubledQuotes = true,
    .dateLiterals = true,
    .lineContinuation = true,
    .commentContinuation = true,
    .remComments = true,
    .directives = true,
    .colonSeparates = true,
    .fileNumberWords = vbaFileNumberWords,
};

// Gambas: "{escaped}" names, names that start with "$" or hold "$" and "?", "&H", "&O", "&X"
// and bare "&FF" numbers, backslash escapes (and two strings side by side rather than a
// doubled quote), "#If" and the assignment operators. It has no line continuation, no "Rem",
// no ".5" and no ":" between statements.
inline constexpr Lexicon gambasLexicon{
    .keywords = KeywordSet(gambasKeywords),
    .operators = gambasOperators,
    .radixLetters = "HhOoXx",
    .nameMarks = "$?",
    .nameStartMarks = "$",
    .braceNames = true,
    .bareHexNumbers = true,
    .backslashEscapes = true,
    .directives = true,
};

// VB.NET's reserved keywords as the language reference lists them; its unreserved ones (From,
// Strict, Async...) may name a program's elements and are no keywords here.
// clang-format off
inline constexpr std::string_view vbnetKeywords[] = {
    "AddHandler", "AddressOf", "Alias", "And", "AndAlso", "As", "Boolean", "ByRef", "Byte", "ByVal",
    "Call", "Case", "Catch", "CBool", "CByte", "CChar", "CDate", "CDbl", "CDec", "Char", "CInt",
    "Class", "CLng", "CObj", "Const", "Continue", "CSByte", "CShort", "CSng", "CStr", "CType",
    "CUInt", "CULng", "CUShort", "Date", "Decimal", "Declare", "Default", "Delegate", "Dim",
    "DirectCast", "Do", "Double", "Each", "Else", "ElseIf", "End", "EndIf", "Enum", "Erase",
    "Error", "Event", "Exit", "False", "Finally", "For", "Friend", "Function", "Get", "GetType",
    "GetXMLNamespace", "Global", "GoSub", "GoTo", "Handles", "If", "Implements", "Imports", "In",
    "Inherits", "Integer", "Interface", "Is", "IsNot", "Let", "Lib", "Like", "Long", "Loop", "Me",
    "Mod", "Module", "MustInherit", "MustOverride", "MyBase", "MyClass", "NameOf", "Namespace",
    "Narrowing", "New", "Next", "Not", "Nothing", "NotInheritable", "NotOverridable", "Object",
    "Of", "On", "Operator", "Option", "Optional", "Or", "OrElse", "Out", "Overloads", "Overridable",
    "Overrides", "ParamArray", "Partial", "Private", "Property", "Protected", "Public",
    "RaiseEvent", "ReadOnly", "ReDim", "REM", "RemoveHandler", "Resume", "Return", "SByte",
    "Select", "Set", "Shadows", "Shared", "Short", "Single", "Static", "Step", "Stop", "String",
    "Structure", "Sub", "SyncLock", "Then", "Throw", "To", "True", "Try", "TryCast", "TypeOf",
    "UInteger", "ULong", "UShort", "Using", "Variant", "Wend", "When", "While", "Widening", "With",
    "WithEvents", "WriteOnly", "Xor"};
// clang-format on
static_assert(sortedFolded(vbnetKeywords) && KeywordSet::fits(vbnetKeywords));

inline constexpr std::string_view vbnetOperators[] = {
    "<>", "<=", ">=", ":=", "+=", "-=", "*=", "/=", "\\=", "^=", "&=", "<<", ">>", "<<=", ">>="};

// VB.NET: as VBA, "[escaped]" names, date literals, " _" continuation, "Rem" and directives; no
// comment that " _" continues, no file-number statements.
inline constexpr Lexicon vbnetLexicon{
    .keywords = KeywordSet(vbnetKeywords),
    .operators = vbnetOperators,
    .typeSuffixes = "%&!#@$",
    .numberSuffixes = "%&!#@",
    .radixLetters = "HhOoBb",
    .bracketNames = true,
    .leadingDotNumbers = true,
    .doubledQuotes = true,
    .dateLiterals = true,
    .lineContinuation = true,
    .remComments = true,
    .directives = true,
    .colonSeparates = true,
};

} // namespace codestyles
