#include "codestyle.h"
#include "readers.h"
#include "startinginputs.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace readers {
namespace {

// The default style's literals, as its writer writes them.
const CodeStyle& Style = defaultCodeStyle();
const CodeLiterals& Literals = Style.literals;
const std::string_view DeclarationHead = Literals.declaration;
const std::string_view As = Literals.as;
const std::string_view DefaultMark = Literals.defaultMark;
const std::string_view GetterHead = Literals.getterHead;
const std::string_view GetterType = Literals.getterType;
const std::string_view SetterHead = Literals.setterHead;
const std::string_view SetterValue = Literals.setterType;
const std::string_view SetterEnd = Literals.setterEnd;
const std::string ReturnHead = std::string(Style.indent) + std::string(Literals.returned);
const std::string_view EndGetter = Literals.endGetter;
const std::string_view EndSetter = Literals.endSetter;
const std::string TestHead = std::string(Style.indent) + std::string(Literals.testHead);
const std::string_view TestTail = Literals.testTail;
const std::string_view Assignment = Literals.assignment;
const std::string EndIf = std::string(Style.indent) + std::string(Literals.endIf);
const std::string_view Indent = Style.indent;
const std::string GuardedIndent = std::string(Style.indent) + std::string(Style.indent);

// Whether line is exactly the parts one after another; compared in place, without building
// the line, as reading runs once for every line of a long text.
bool spells(std::string_view line, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts) {
        if (!line.starts_with(part))
            return false;
        line.remove_prefix(part.size());
    }
    return line.empty();
}

// One property's Subs as they stand below the declarations.
struct SubsBlock
{
    std::vector<std::string> help;
    std::optional<std::string_view> getterHead; // after "Sub get"
    std::optional<std::string_view> returned;   // after "\tReturn ": prefix + name
    std::optional<std::string_view> setterHead; // after "Sub set"
    std::optional<std::string_view> assigned;   // the setter's field: prefix + name
    bool test = true;                           // the setter's change test
    std::size_t firstLine = 0;
    bool pastTheText = false; // its empty line is one that the text lost at its end
};

// How the reader takes the end of the text.
enum class End {
    AsGiven,
    // With the empty lines that a copy may have lost: the generator ends a text with the empty
    // line of its last property when that has no setter, and a property with neither getter
    // nor setter is that empty line alone.
    Completed,
};

class Reader
{
public:
    Reader(const std::vector<CodeLine>& lines, End end, bool wholeOnly)
        : m_lines(lines), m_end(end), m_wholeOnly(wholeOnly)
    {
    }

    // Whether the reading took lines that the text lost at its end.
    bool completed() const { return m_completed; }

    CodeReading read()
    {
        std::size_t i = 0;
        std::vector<CodeLine> declarations;
        while (i < m_lines.size() && m_lines[i].text.starts_with(DeclarationHead))
            declarations.push_back(m_lines[i++]);
        std::vector<SubsBlock> blocks;
        while (i < m_lines.size()) {
            if (std::optional<SubsBlock> block = readBlock(i))
                blocks.push_back(std::move(*block));
            else
                skip(i++, StrayLine);
            if (m_wholeOnly && !m_reading.skipped.empty())
                return std::move(m_reading); // not the text whole: no need to read on
        }

        if (m_end == End::Completed) {
            while (blocks.size() < declarations.size()) {
                blocks.emplace_back(); // the empty line of a property with no Subs
                blocks.back().pastTheText = true;
            }
        }
        m_completed = std::any_of(blocks.begin(), blocks.end(),
                                  [](const SubsBlock& block) { return block.pastTheText; });

        // The newest declaration stands first: block k goes with declaration count - 1 - k.
        const std::size_t paired = std::min(declarations.size(), blocks.size());
        const std::size_t unpairedDeclarations = declarations.size() - paired;
        for (std::size_t d = 0; d < unpairedDeclarations; ++d)
            skip(declarations[d], NoSubs);
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            if (k >= paired) {
                skip(m_lines[blocks[k].firstLine], NoDeclaration);
                continue;
            }
            const CodeLine& declaration = declarations[declarations.size() - 1 - k];
            if (std::optional<TProperty> p =
                    solve(declaration.text.substr(DeclarationHead.size()), blocks[k]))
                m_reading.properties.push_back(std::move(*p));
            else
                skip(declaration, Disagrees);
        }
        return std::move(m_reading);
    }

private:
    std::string_view text(std::size_t i) const
    {
        return i < m_lines.size() ? m_lines[i].text : std::string_view();
    }
    bool exists(std::size_t i) const { return i < m_lines.size(); }

    void skip(const CodeLine& line, std::string_view reason) { skipLine(m_reading, line, reason); }
    void skip(std::size_t i, std::string_view reason) { skip(m_lines[i], reason); }

    std::vector<std::string> helpRun(std::size_t& i) const
    {
        std::vector<std::string> help;
        for (; exists(i); ++i) {
            if (text(i) == Literals.emptyHelp)
                help.emplace_back();
            else if (text(i).starts_with(Literals.help))
                help.emplace_back(text(i).substr(Literals.help.size()));
            else
                break;
        }
        return help;
    }

    // From i: [help, getter], the empty line, [help, setter]. On success i is past the block.
    // Completed, the text may end where the empty line stands.
    std::optional<SubsBlock> readBlock(std::size_t& i) const
    {
        SubsBlock block;
        block.firstLine = i;
        std::size_t at = i;
        std::vector<std::string> help = helpRun(at);
        if (exists(at) && text(at).starts_with(GetterHead)) {
            if (!text(at + 1).starts_with(ReturnHead) || text(at + 2) != EndGetter ||
                (!exists(at + 3) && m_end == End::AsGiven) || !text(at + 3).empty())
                return std::nullopt;
            block.pastTheText = !exists(at + 3);
            block.getterHead = text(at).substr(GetterHead.size());
            block.returned = text(at + 1).substr(ReturnHead.size());
            block.help = std::move(help);
            at += 3;
        } else if (!help.empty() || !exists(at) || !text(at).empty()) {
            return std::nullopt;
        }
        ++at; // the empty line

        // Help lines that a setter follows are the setter's; otherwise the next property's.
        std::size_t setter = at;
        std::vector<std::string> setterHelp = helpRun(setter);
        if (exists(setter) && text(setter).starts_with(SetterHead)) {
            if (block.getterHead && setterHelp != block.help)
                return std::nullopt;
            std::optional<std::string_view> field;
            std::size_t end = setter + 1;
            const std::string_view first = text(end);
            if (first.starts_with(TestHead) && first.ends_with(TestTail) &&
                first.size() >= TestHead.size() + TestTail.size()) {
                field =
                    first.substr(TestHead.size(), first.size() - TestHead.size() - TestTail.size());
                if (!spells(text(end + 1), {GuardedIndent, *field, Assignment}) ||
                    text(end + 2) != EndIf)
                    return std::nullopt;
                end += 3;
            } else if (first.starts_with(Indent) && first.ends_with(Assignment) &&
                       first.size() >= Indent.size() + Assignment.size()) {
                field =
                    first.substr(Indent.size(), first.size() - Indent.size() - Assignment.size());
                block.test = false;
                end += 1;
            } else {
                return std::nullopt;
            }
            if (text(end) != EndSetter)
                return std::nullopt;
            block.setterHead = text(setter).substr(SetterHead.size());
            block.assigned = field;
            if (!block.getterHead)
                block.help = std::move(setterHelp);
            at = end + 1;
        }
        i = at;
        return block;
    }

    // Finds the prefix, name, type and default that every line of the property agrees with.
    std::optional<TProperty> solve(std::string_view declared, const SubsBlock& block) const
    {
        TProperty p;
        p.Help = block.help;
        p.ARead = block.getterHead.has_value();
        p.AWrite = block.setterHead.has_value();
        // Without a setter the text does not show the change test: it stays as the window starts.
        static const bool startingTest = startingInputs().ATest;
        p.ATest = p.AWrite ? block.test : startingTest;

        if (!p.ARead && !p.AWrite)
            return solveBare(declared, p);
        if (block.returned && block.assigned && *block.returned != *block.assigned)
            return std::nullopt;
        const std::string_view field = block.returned ? *block.returned : *block.assigned;
        if (!declared.starts_with(field) || declared.substr(field.size(), As.size()) != As)
            return std::nullopt;
        const std::string_view typeAndDefault = declared.substr(field.size() + As.size());

        // The getter's head is name + " As " + type, the setter's name + "(value As " + type + ")".
        const std::string_view head = block.getterHead ? *block.getterHead : *block.setterHead;
        const std::string_view separator = block.getterHead ? GetterType : SetterValue;
        if (!block.getterHead && !head.ends_with(SetterEnd))
            return std::nullopt;
        const std::string_view spelled =
            block.getterHead ? head : head.substr(0, head.size() - SetterEnd.size());
        for (std::size_t at = spelled.find(separator); at != std::string_view::npos;
             at = spelled.find(separator, at + 1)) {
            const std::string_view name = spelled.substr(0, at);
            const std::string_view type = spelled.substr(at + separator.size());
            if (!field.ends_with(name) || !typeAndDefault.starts_with(type))
                continue;
            const std::string_view rest = typeAndDefault.substr(type.size());
            if (!rest.empty() &&
                (rest.size() <= DefaultMark.size() || !rest.starts_with(DefaultMark)))
                continue; // an empty default writes no "="
            if (block.getterHead && block.setterHead &&
                !spells(*block.setterHead, {name, SetterValue, type, SetterEnd}))
                continue;
            p.Description = name;
            p.AType = type;
            p.DefaultValue =
                rest.empty() ? std::string() : std::string(rest.substr(DefaultMark.size()));
            p.APrefix = field.substr(0, field.size() - name.size());
            return p;
        }
        return std::nullopt;
    }

    // Only the declaration: the field, type and default are split as codereader.h says.
    std::optional<TProperty> solveBare(std::string_view declared, TProperty p) const
    {
        const std::size_t as = declared.find(As);
        if (as == std::string_view::npos)
            return std::nullopt;
        const std::string_view field = declared.substr(0, as);
        const std::string_view typeAndDefault = declared.substr(as + As.size());
        // An empty default writes no "=": an "=" at the very end belongs to the type.
        std::size_t equals = typeAndDefault.find(DefaultMark);
        if (equals != std::string_view::npos &&
            equals + DefaultMark.size() == typeAndDefault.size())
            equals = std::string_view::npos;
        p.AType = typeAndDefault.substr(0, equals);
        if (equals != std::string_view::npos)
            p.DefaultValue = typeAndDefault.substr(equals + DefaultMark.size());
        std::string_view prefix;
        const std::string_view previous =
            m_reading.properties.empty() ? std::string_view() : m_reading.properties.back().APrefix;
        static const std::string startingPrefix = startingInputs().APrefix;
        for (const std::string_view candidate : {previous, std::string_view(startingPrefix)}) {
            if (!candidate.empty() && field.starts_with(candidate)) {
                prefix = candidate;
                break;
            }
        }
        p.APrefix = prefix;
        p.Description = field.substr(prefix.size());
        return p;
    }

    const std::vector<CodeLine>& m_lines;
    End m_end;
    bool m_wholeOnly;
    bool m_completed = false;
    CodeReading m_reading;
};

} // namespace

// Trailing empty lines missing from a copy of generated text do not change its reading. Text
// that does not read whole even so is read as it stands, so that a declaration without Subs
// among other code is reported rather than taken for a property.
CodeReading readByPosition(const std::vector<CodeLine>& lines, bool wholeOnly)
{
    Reader completing(lines, End::Completed, wholeOnly);
    CodeReading completed = completing.read();
    if (completed.skipped.empty() || !completing.completed())
        return completed;
    return Reader(lines, End::AsGiven, wholeOnly).read();
}

} // namespace readers
