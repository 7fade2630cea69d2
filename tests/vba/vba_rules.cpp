// Checks a VBA class module's text against rules of VBA that LibreOffice Basic does not keep,
// so that a class that runs there is also one that VBA compiles and runs the same:
// - lines end in CR LF, and no comment line ends in " _" (VBA goes on with the comment on the
//   next line);
// - every Sub, Function and Property ends with its own End, none inside another, and the
//   declarations stand before the first of them;
// - names are VBA names (a letter first, then letters, digits and _) and no reserved word; no
//   name is declared twice in the module, no parameter twice or with its procedure's name;
// - a value type (Boolean … String, String * n, an Enum or a Type of the module) has Property
//   Let, an object type (any other) Property Set, and a Variant both; the Get and the Let or Set of
//   a property agree on the type; a Variant that can hold an object is read with Set too;
// - an object is assigned with Set (New makes one), a value without it;
// - no fixed-length String is a parameter or a result, and no Decimal is declared;
// - a Variant's Let does not compare the value with <> or =, which gives Null when either side
//   is Null (so Null is never written) and fails for an object;
// - an Event is Public, stands with the declarations and takes no Optional or ParamArray
//   parameter; a RaiseEvent names an Event of the module and gives it as many arguments as it
//   has parameters.
// Usage: vba_rules FILE...; each fault is printed as FILE:LINE: message. Status 1 when there is
// a fault, 2 when a file cannot be read.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
// GCC 12 warns of members of libstdc++'s own regex automaton as maybe uninitialized when the
// sanitizers are on.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    const auto end = s.find_last_not_of(" \t");
    return s.substr(begin, end - begin + 1);
}

// A type's name with single spaces, as "String * 4".
std::string normalType(const std::string& type)
{
    std::string out;
    bool space = false;
    for (const char c : trim(type)) {
        if (c == ' ' || c == '\t') {
            space = true;
            continue;
        }
        if (c == '*' || (!out.empty() && out.back() == '*'))
            space = true;
        if (space && !out.empty())
            out += ' ';
        space = false;
        out += c;
    }
    return out.empty() ? "Variant" : out;
}

bool isFixedString(const std::string& type)
{
    static const std::regex fixed(R"(^string\s*\*.*$)", std::regex::icase);
    return std::regex_match(type, fixed);
}

bool isVariant(const std::string& type)
{
    return lower(type) == "variant";
}

bool isValueType(const std::string& type)
{
    static const std::set<std::string> values = {"boolean",  "byte",    "integer", "long",
                                                 "longlong", "longptr", "single",  "double",
                                                 "currency", "date",    "decimal", "string"};
    return values.count(lower(type)) || isFixedString(type);
}

bool isObjectType(const std::string& type)
{
    return !isValueType(type) && !isVariant(type);
}

// Words that VBA keeps for itself and takes as no name.
const std::set<std::string>& reservedWords()
{
    static const std::set<std::string> words = [] {
        const char* list[] = {
            // statements
            "Call", "Case", "Close", "Const", "Declare", "DefBool", "DefByte", "DefCur", "DefDate",
            "DefDbl", "DefDec", "DefInt", "DefLng", "DefLngLng", "DefLngPtr", "DefObj", "DefSng",
            "DefStr", "DefVar", "Dim", "Do", "Else", "ElseIf", "End", "EndIf", "Enum", "Erase",
            "Event", "Exit", "For", "Friend", "Function", "Get", "Global", "GoSub", "GoTo", "If",
            "Implements", "Input", "Let", "Lock", "Loop", "LSet", "Next", "On", "Open", "Option",
            "Print", "Private", "Public", "Put", "RaiseEvent", "ReDim", "Rem", "Resume", "Return",
            "RSet", "Seek", "Select", "Set", "Static", "Stop", "Sub", "Type", "Unlock", "Wend",
            "While", "With", "Write",
            // markers and operators
            "Any", "As", "ByRef", "ByVal", "Each", "In", "New", "Optional", "ParamArray",
            "Preserve", "Shared", "Spc", "Tab", "Then", "To", "Until", "WithEvents", "AddressOf",
            "And", "Eqv", "Imp", "Is", "Like", "Mod", "Not", "Or", "TypeOf", "Xor",
            // names of the language's own forms and types, and its literals
            "Abs", "Array", "CBool", "CByte", "CCur", "CDate", "CDbl", "CDec", "CDecl", "CInt",
            "CLng", "CLngLng", "CLngPtr", "CSng", "CStr", "CVar", "CVErr", "Circle", "Debug",
            "DoEvents", "Fix", "InputB", "Int", "LBound", "Len", "LenB", "Me", "PSet", "Scale",
            "Sgn", "UBound", "Attribute", "Boolean", "Byte", "Currency", "Date", "Decimal",
            "Double", "Integer", "Long", "LongLong", "LongPtr", "Single", "String", "Variant",
            "True", "False", "Nothing", "Empty", "Null"};
        std::set<std::string> s;
        for (const char* w : list)
            s.insert(lower(w));
        return s;
    }();
    return words;
}

// A logical line: the code without its comment, continued lines joined, and where it starts.
struct CodeLine
{
    int number;
    std::string code;
};

struct Parameter
{
    std::string name;
    std::string type;
};

struct Procedure
{
    // As the code names it: "Property Get", "Sub".
    std::string kindName() const
    {
        return kind == "get"   ? "Property Get"
               : kind == "let" ? "Property Let"
               : kind == "set" ? "Property Set"
               : kind == "sub" ? "Sub"
                               : "Function";
    }

    std::string kind; // "sub", "function", "get", "let", "set"
    std::string name;
    std::vector<Parameter> parameters;
    std::string resultType; // Get and Function
    int line = 0;
    std::vector<CodeLine> body;
};

struct Event
{
    std::string name;
    std::size_t parameters = 0;
    int line = 0;
};

class Checker
{
public:
    explicit Checker(std::string path) : m_path(std::move(path)) {}

    bool run()
    {
        std::ifstream in(m_path, std::ios::binary);
        if (!in) {
            std::cerr << m_path << ": cannot be read\n";
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const std::vector<CodeLine> lines = logicalLines(text.str());
        parse(lines);
        checkProperties();
        for (const Procedure& p : m_procedures)
            checkBody(p);
        std::stable_sort(m_faults.begin(), m_faults.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [line, message] : m_faults)
            std::cout << m_path << ':' << line << ": " << message << '\n';
        return true;
    }

    std::size_t faults() const { return m_faults.size(); }

private:
    void fault(int line, const std::string& message) { m_faults.emplace_back(line, message); }

    bool isValue(const std::string& type) const
    {
        return isValueType(type) || m_valueTypes.count(lower(type));
    }
    bool isObject(const std::string& type) const
    {
        return isObjectType(type) && !m_valueTypes.count(lower(type));
    }

    // Splits the text at CR LF, takes the comments off and joins continued lines.
    std::vector<CodeLine> logicalLines(const std::string& text)
    {
        std::vector<std::string> physical;
        std::string current;
        bool badBreak = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                physical.push_back(current);
                current.clear();
                ++i;
            } else if (c == '\r' || c == '\n') {
                if (!badBreak)
                    fault(static_cast<int>(physical.size()) + 1,
                          "the line ends in a bare " + std::string(c == '\r' ? "CR" : "LF") +
                              ", not CR LF");
                badBreak = true;
                physical.push_back(current);
                current.clear();
            } else {
                current += c;
            }
        }
        if (!current.empty())
            physical.push_back(current);

        static const std::regex continued(R"(^(.*)[ \t]_[ \t]*$)");
        std::vector<CodeLine> lines;
        std::string joined;
        int start = 0;
        for (std::size_t i = 0; i < physical.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            bool comment = false;
            const std::string code = withoutComment(physical[i], comment);
            if (joined.empty())
                start = number;
            std::smatch m;
            if (std::regex_match(physical[i], m, continued)) {
                if (comment) {
                    fault(number, "the comment ends in \" _\": VBA takes the next line into "
                                  "the comment");
                } else {
                    joined += m[1].str() + ' ';
                    continue;
                }
            }
            joined += code;
            lines.push_back({start, trim(joined)});
            joined.clear();
        }
        if (!joined.empty())
            lines.push_back({start, trim(joined)});
        return lines;
    }

    static std::string withoutComment(const std::string& line, bool& comment)
    {
        static const std::regex rem(R"(^[ \t]*rem([ \t].*)?$)", std::regex::icase);
        comment = false;
        if (std::regex_match(line, rem)) {
            comment = true;
            return {};
        }
        bool inString = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"')
                inString = !inString;
            else if (line[i] == '\'' && !inString) {
                comment = true;
                return line.substr(0, i);
            }
        }
        return line;
    }

    void checkName(int line, const std::string& name, const std::string& what)
    {
        static const std::regex word(R"(^[A-Za-z][A-Za-z0-9_]*$)");
        if (!std::regex_match(name, word))
            fault(line, what + " `" + name +
                            "` is not a VBA name: a letter first, then letters, digits and _");
        else if (name.size() > 255)
            fault(line, what + " `" + name + "` is longer than VBA's 255 characters");
        else if (reservedWords().count(lower(name)))
            fault(line, what + " `" + name + "` is a word that VBA keeps for itself");
    }

    void declareInModule(int line, const std::string& name, const std::string& what)
    {
        const auto [it, added] = m_moduleNames.insert({lower(name), line});
        if (!added)
            fault(line, what + " `" + name + "` has the name of line " +
                            std::to_string(it->second) +
                            " (VBA: Ambiguous name detected / Duplicate declaration)");
    }

    static std::vector<std::string> splitCommas(const std::string& text)
    {
        std::vector<std::string> pieces;
        std::string current;
        int depth = 0;
        bool inString = false;
        for (const char c : text) {
            if (c == '"')
                inString = !inString;
            if (!inString && c == '(')
                ++depth;
            if (!inString && c == ')')
                --depth;
            if (!inString && depth == 0 && c == ',') {
                pieces.push_back(trim(current));
                current.clear();
            } else {
                current += c;
            }
        }
        if (!trim(current).empty())
            pieces.push_back(trim(current));
        return pieces;
    }

    void parse(const std::vector<CodeLine>& lines)
    {
        static const std::regex procedureStart(
            R"(^(?:(?:public|private|friend)\s+)?(?:static\s+)?(sub|function|property\s+get|property\s+let|property\s+set)\s+([^\s(]+)\s*\((.*)\)\s*(?:as\s+(.+))?$)",
            std::regex::icase);
        static const std::regex procedureEnd(R"(^end\s+(sub|function|property)$)",
                                             std::regex::icase);
        static const std::regex declaration(
            R"(^(?:private|public|dim|global)\s+(?!(?:sub|function|property|const|type|enum|declare|event|static)\b)(.+)$)",
            std::regex::icase);
        static const std::regex field(
            R"(^(?:withevents\s+)?([^\s(]+)\s*(\([^)]*\))?\s*(?:as\s+(?:new\s+)?(.+))?$)",
            std::regex::icase);
        static const std::regex eventDeclaration(
            R"(^(?:(public|private)\s+)?event\s+([^\s(]+)\s*(?:\((.*)\))?$)", std::regex::icase);
        static const std::regex moduleStatement(
            R"(^(?:option|attribute|implements|(?:(?:public|private)\s+)?(?:const|declare|event|enum|type)|end\s+(?:enum|type)|def\w+)\b.*$)",
            std::regex::icase);

        Procedure* open = nullptr;
        bool inBlock = false; // a Type or an Enum
        for (const CodeLine& l : lines) {
            if (l.code.empty())
                continue;
            std::smatch m;
            if (std::regex_match(l.code, m, procedureStart)) {
                if (open)
                    fault(l.number, "`" + l.code + "` starts inside " + open->kindName() + " `" +
                                        open->name + "` of line " + std::to_string(open->line) +
                                        ", which has no End yet");
                Procedure p;
                std::string kind = lower(m[1].str());
                p.kind = kind.rfind("property", 0) == 0 ? kind.substr(kind.size() - 3) : kind;
                p.name = m[2].str();
                p.line = l.number;
                p.resultType = m[4].matched ? normalType(m[4].str()) : std::string("Variant");
                for (const std::string& piece : splitCommas(m[3].str()))
                    p.parameters.push_back(parameter(l.number, piece));
                m_procedures.push_back(std::move(p));
                open = &m_procedures.back();
                continue;
            }
            if (std::regex_match(l.code, m, procedureEnd)) {
                const std::string kind = lower(m[1].str());
                if (!open)
                    fault(l.number, "`" + l.code + "` ends no procedure");
                else if ((kind == "property") !=
                             (open->kind == "get" || open->kind == "let" || open->kind == "set") ||
                         (kind != "property" && kind != open->kind))
                    fault(l.number, "`" + l.code + "` ends " + open->kindName() + " `" +
                                        open->name + "` of line " + std::to_string(open->line));
                open = nullptr;
                continue;
            }
            if (open) {
                open->body.push_back(l);
                continue;
            }
            if (inBlock) {
                static const std::regex blockEnd(R"(^end\s+(enum|type)$)", std::regex::icase);
                inBlock = !std::regex_match(l.code, blockEnd);
                continue;
            }
            if (std::regex_match(l.code, m, declaration)) {
                if (!m_procedures.empty())
                    fault(l.number, "a declaration after the first procedure (VBA: Only "
                                    "comments may appear after End Sub, End Function, or End "
                                    "Property)");
                for (const std::string& piece : splitCommas(m[1].str())) {
                    std::smatch f;
                    if (!std::regex_match(piece, f, field)) {
                        fault(l.number, "`" + piece + "` is no declaration VBA reads");
                        continue;
                    }
                    const std::string type =
                        f[3].matched ? normalType(f[3].str()) : std::string("Variant");
                    checkName(l.number, f[1].str(), "the field");
                    checkDeclarable(l.number, type);
                    declareInModule(l.number, f[1].str(), "the field");
                    m_fieldTypes[lower(f[1].str())] = type;
                }
                continue;
            }
            if (std::regex_match(l.code, m, eventDeclaration)) {
                declareEvent(l.number, m);
                continue;
            }
            if (std::regex_match(l.code, moduleStatement)) {
                static const std::regex blockStart(
                    R"(^(?:(?:public|private)\s+)?(?:enum|type)\s+(\S+).*$)", std::regex::icase);
                inBlock = std::regex_match(l.code, m, blockStart);
                // An Enum's or a Type's value is assigned without Set, as a number's is.
                if (inBlock)
                    m_valueTypes.insert(lower(m[1].str()));
                continue;
            }
            fault(l.number, "`" + l.code + "` stands outside a procedure");
        }
        if (open)
            fault(open->line, open->kindName() + " `" + open->name + "` has no End");
    }

    void declareEvent(int line, const std::smatch& m)
    {
        const std::string name = m[2].str();
        if (!m_procedures.empty())
            fault(line, "the Event `" + name +
                            "` after the first procedure (VBA: Only comments may appear after "
                            "End Sub, End Function, or End Property)");
        if (m[1].matched && lower(m[1].str()) == "private")
            fault(line, "the Event `" + name + "` is Private: VBA declares Public Events only");
        checkName(line, name, "the Event");
        declareInModule(line, name, "the Event");
        Event e{name, 0, line};
        static const std::regex refused(R"(^(?:optional|paramarray)\b.*$)", std::regex::icase);
        for (const std::string& piece : splitCommas(m[3].str())) {
            if (std::regex_match(piece, refused))
                fault(line, "the Event `" + name + "` takes `" + piece +
                                "`: an Event's parameters are neither Optional nor ParamArray");
            checkName(line, parameter(line, piece).name, "the parameter");
            ++e.parameters;
        }
        m_events[lower(name)] = e;
    }

    Parameter parameter(int line, const std::string& text)
    {
        static const std::regex param(
            R"(^(?:optional\s+)?(?:(?:byval|byref)\s+)?(?:paramarray\s+)?([^\s(]+)\s*(?:\(\s*\))?\s*(?:as\s+(.+?))?\s*(?:=.*)?$)",
            std::regex::icase);
        std::smatch m;
        if (!std::regex_match(text, m, param)) {
            fault(line, "`" + text + "` is no parameter VBA reads");
            return {text, "Variant"};
        }
        return {m[1].str(), m[2].matched ? normalType(m[2].str()) : std::string("Variant")};
    }

    void checkDeclarable(int line, const std::string& type)
    {
        if (lower(type) == "decimal")
            fault(line, "Decimal is no type VBA declares: it holds a Decimal only in a Variant");
    }

    // The procedures' names, parameters and types, and each property's procedures together.
    void checkProperties()
    {
        std::map<std::string, std::map<std::string, const Procedure*>> properties;
        for (const Procedure& p : m_procedures) {
            const std::string kind = p.kindName();
            checkName(p.line, p.name, "the " + kind);
            std::set<std::string> parameterNames;
            for (const Parameter& a : p.parameters) {
                checkName(p.line, a.name, "the parameter");
                if (lower(a.name) == lower(p.name))
                    fault(p.line, "the parameter `" + a.name + "` has the name of its " + kind +
                                      " `" + p.name +
                                      "` (VBA: Duplicate declaration in current scope)");
                if (!parameterNames.insert(lower(a.name)).second)
                    fault(p.line, "the parameter `" + a.name + "` is declared twice");
                if (isFixedString(a.type))
                    fault(p.line, "the parameter `" + a.name + "` is a fixed-length " + a.type +
                                      ", which VBA takes in no parameter: make it String");
                checkDeclarable(p.line, a.type);
            }
            if ((p.kind == "get" || p.kind == "function") && isFixedString(p.resultType))
                fault(p.line, kind + " `" + p.name + "` gives a fixed-length " + p.resultType +
                                  ", which VBA takes as no result: make it String");
            if (p.kind == "get" || p.kind == "function")
                checkDeclarable(p.line, p.resultType);

            if (p.kind == "sub" || p.kind == "function") {
                declareInModule(p.line, p.name, "the " + kind);
                continue;
            }
            auto& procedures = properties[lower(p.name)];
            if (procedures.empty())
                declareInModule(p.line, p.name, "the property");
            if (!procedures.insert({p.kind, &p}).second)
                fault(p.line, kind + " `" + p.name + "` is there twice");
            if (p.kind == "let" || p.kind == "set") {
                if (p.parameters.empty()) {
                    fault(p.line, kind + " `" + p.name + "` takes no value");
                    continue;
                }
                const std::string& type = p.parameters.back().type;
                if (p.kind == "let" && isObject(type))
                    fault(p.line, kind + " `" + p.name + "` takes an object (" + type +
                                      "): VBA writes an object through Property Set");
                if (p.kind == "set" && isValue(type))
                    fault(p.line, kind + " `" + p.name + "` takes a value (" + type +
                                      "): VBA writes a value through Property Let");
            }
        }

        for (const auto& [name, procedures] : properties) {
            const Procedure* get = procedures.count("get") ? procedures.at("get") : nullptr;
            const Procedure* let = procedures.count("let") ? procedures.at("let") : nullptr;
            const Procedure* set = procedures.count("set") ? procedures.at("set") : nullptr;
            for (const Procedure* setter : {let, set}) {
                if (!get || !setter || setter->parameters.empty())
                    continue;
                if (lower(get->resultType) != lower(setter->parameters.back().type))
                    fault(setter->line, "the Get of `" + get->name + "` gives " + get->resultType +
                                            " but its " + setter->kindName() + " takes " +
                                            setter->parameters.back().type +
                                            " (VBA: Definitions of property procedures for "
                                            "the same property are inconsistent)");
            }
            const Procedure* setter = let ? let : set;
            if (setter && !setter->parameters.empty() &&
                isVariant(setter->parameters.back().type) && !(let && set))
                fault(setter->line, "the Variant `" + setter->name + "` has a Property " +
                                        (let ? "Let but no Property Set: an object written to "
                                               "it with Set finds no procedure"
                                             : "Set but no Property Let: a value written to it "
                                               "finds no procedure"));
            if (get && set && isVariant(get->resultType) && !assignsWithSet(*get, get->name))
                fault(get->line, "the Variant `" + get->name +
                                     "` can hold an object, but its Property Get gives none: "
                                     "it has no `Set " +
                                     get->name + " = `");
        }
    }

    static bool assignsWithSet(const Procedure& p, const std::string& target)
    {
        const std::regex set("^set\\s+" + target + "\\s*=.*$", std::regex::icase);
        return std::any_of(p.body.begin(), p.body.end(),
                           [&](const CodeLine& l) { return std::regex_match(l.code, set); });
    }

    // Set where an object is assigned, none where a value is; the Variant Let's comparison.
    void checkBody(const Procedure& p)
    {
        std::map<std::string, std::string> types = m_fieldTypes;
        for (const Parameter& a : p.parameters)
            types[lower(a.name)] = a.type;
        if (p.kind == "get" || p.kind == "function")
            types[lower(p.name)] = p.resultType;
        // What a Set receives is an object, what a Let receives a value, whatever the type.
        std::string received;
        if ((p.kind == "let" || p.kind == "set") && !p.parameters.empty()) {
            received = lower(p.parameters.back().name);
            types[received] = p.kind == "set" ? "Object" : "Variant";
        }

        static const std::regex assignment(R"(^(set\s+|let\s+)?([A-Za-z_][\w]*)\s*=\s*(.+)$)",
                                           std::regex::icase);
        static const std::regex makesNew(R"(^new\s.*$)", std::regex::icase);
        for (const CodeLine& l : p.body) {
            std::smatch m;
            if (!std::regex_match(l.code, m, assignment))
                continue;
            const bool withSet = m[1].matched && lower(trim(m[1].str())) == "set";
            const std::string target = m[2].str();
            const std::string source = trim(m[3].str());
            const auto targetType = types.find(lower(target));
            const auto sourceType = types.find(lower(source));
            const bool objectSource = std::regex_match(source, makesNew) ||
                                      (sourceType != types.end() && isObject(sourceType->second));
            const bool valueSource = sourceType != types.end() && !isObject(sourceType->second) &&
                                     (!isVariant(sourceType->second) || lower(source) == received);
            if (withSet) {
                if (targetType != types.end() && isValue(targetType->second))
                    fault(l.number, "`" + l.code + "` sets `" + target + "`, a " +
                                        targetType->second + ": VBA assigns a value without Set");
                else if (valueSource && p.kind == "let" && lower(source) == received)
                    fault(l.number, "`" + l.code +
                                        "` sets what a Property Let received, "
                                        "which is a value: assign it without Set");
            } else {
                if (objectSource)
                    fault(l.number, "`" + l.code + "` assigns an object without Set");
                else if (targetType != types.end() && isObject(targetType->second))
                    fault(l.number, "`" + l.code + "` assigns to `" + target + "`, a " +
                                        targetType->second + ", without Set");
            }
        }

        static const std::regex raise(R"(^raiseevent\s+([^\s(]+)\s*(?:\((.*)\))?$)",
                                      std::regex::icase);
        for (const CodeLine& l : p.body) {
            std::smatch m;
            if (!std::regex_match(l.code, m, raise))
                continue;
            const auto e = m_events.find(lower(m[1].str()));
            if (e == m_events.end()) {
                fault(l.number, "`" + l.code + "` raises `" + m[1].str() +
                                    "`, which no Event of the module declares");
                continue;
            }
            const std::size_t given = splitCommas(m[2].str()).size();
            if (given != e->second.parameters)
                fault(l.number, "`" + l.code + "` gives " + std::to_string(given) +
                                    " arguments to the Event `" + e->second.name + "` of line " +
                                    std::to_string(e->second.line) + ", which takes " +
                                    std::to_string(e->second.parameters));
        }

        if (p.kind == "let" && !p.parameters.empty() && isVariant(p.parameters.back().type)) {
            const std::string name = p.parameters.back().name;
            const std::regex compares("^(?:else)?if\\b.*(?:(?:<>|=)\\s*\\b" + name + "\\b|\\b" +
                                          name + "\\s*(?:<>|=)).*$",
                                      std::regex::icase);
            for (const CodeLine& l : p.body)
                if (std::regex_match(l.code, compares))
                    fault(l.number, "`" + l.code + "` compares the Variant `" + name +
                                        "` with <> or =, which gives Null when either side is "
                                        "Null, so Null is never written (and fails for an "
                                        "object)");
        }
    }

    std::string m_path;
    std::vector<std::pair<int, std::string>> m_faults;
    std::vector<Procedure> m_procedures;
    std::map<std::string, int> m_moduleNames;
    std::map<std::string, std::string> m_fieldTypes;
    std::map<std::string, Event> m_events;
    std::set<std::string> m_valueTypes; // the module's Enums and Types, in small letters
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::cerr << "usage: vba_rules FILE...\n";
        return 2;
    }
    std::size_t faults = 0;
    for (int i = 1; i < argc; ++i) {
        Checker checker(argv[i]);
        if (!checker.run())
            return 2;
        faults += checker.faults();
    }
    return faults ? 1 : 0;
}
