#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"
#include "model/text/folding.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Writes the property code of records in a style, part by part, into a sink that has
// put(std::string_view) and endLine(): the sink measures the text, writes it, or compares it
// with lines already there. Where the style comes from is the Style parameter: GivenStyle for
// any description, or one that the compiler sees whole, so that every literal is a constant.
// The value types are names that the style would take for objects and that are values all the
// same (the list's, such as a pasted module's enums): they are written without "Set".
struct GivenStyle
{
    const CodeStyle& style;
};

template <typename Sink, typename Style = GivenStyle>
class CodeWriter
{
public:
    CodeWriter(Sink& sink, const CodeStyle& style, std::span<const std::string> valueTypes = {})
        : m_sink(sink), m_from{style}, m_valueTypes(valueTypes)
    {
    }

    template <typename Records>
    void text(const Records& properties)
    {
        if (properties.begin() == properties.end())
            return;
        // The class's events are declared once, for the setters that tell of a change.
        const bool notifies =
            std::any_of(properties.begin(), properties.end(),
                        [this](const TProperty& p) { return notifiesChanges(style(), p); });
        if (notifies)
            fixedLines(literals().notifyTop);
        if (style().hasPropertyLines()) {
            for (const TProperty& p : properties)
                propertyLine(p);
            endLine();
        }
        if (arrangement().declarationsNewestFirst) {
            for (auto it = properties.rbegin(); it != properties.rend(); ++it)
                declaration(*it);
        } else {
            for (const TProperty& p : properties)
                declaration(p);
        }
        if (arrangement().emptyLineAfterEachPart)
            endLine();
        if (notifies)
            fixedLines(literals().notifyMembers);
        if (style().hasInitializer())
            initializer(properties);
        for (const TProperty& p : properties)
            subs(p);
    }

    // One property's getter and setter with the empty lines that go with them.
    void subs(const TProperty& p)
    {
        if (style().hasPropertyBlocks()) {
            block(p);
            return;
        }
        const bool object = isObject(p.AType);
        const bool either = holdsEitherKind(style(), p.AType);
        const bool afterEach = arrangement().emptyLineAfterEachPart;
        if (p.ARead)
            getter(p, object, either);
        if (!afterEach || p.ARead)
            endLine();
        if (p.AWrite) {
            setter(p, object, either);
            if (afterEach)
                endLine();
            // A value of either kind: the setter for objects follows the one for values.
            if (either && eitherKind().bothSetters) {
                setter(p, true, either);
                if (afterEach)
                    endLine();
            }
        }
    }

    // Gambas's line that announces a property with its help lines above it; nothing for a
    // property with neither getter nor setter.
    void propertyLine(const TProperty& p)
    {
        if (!p.ARead && !p.AWrite)
            return;
        help(p);
        line(p.ARead ? (p.AWrite ? literals().property : literals().readProperty)
                     : literals().writeProperty,
             p.Description, literals().as, p.AType);
    }

private:
    void declaration(const TProperty& p)
    {
        if (arrangement().newDefaultAsType && makesNewOfType(p.AType, p.DefaultValue)) {
            line(literals().declaration, p.APrefix, p.Description, literals().as, p.DefaultValue);
            return;
        }
        put(literals().declaration, p.APrefix, p.Description, literals().as, p.AType);
        // Without an initializer, the default follows the type.
        if (!style().hasInitializer() && !p.DefaultValue.empty())
            put(literals().defaultMark, p.DefaultValue);
        endLine();
    }

    // The Sub that sets the defaults, when a record has one.
    template <typename Records>
    void initializer(const Records& properties)
    {
        if (std::none_of(properties.begin(), properties.end(),
                         [](const TProperty& p) { return !p.DefaultValue.empty(); }))
            return;
        line(literals().initializer);
        for (const TProperty& p : properties) {
            if (!p.DefaultValue.empty())
                line(style().indent,
                     set(isValueType(p.AType) ? false
                                              : setsWithSet(style(), p.AType, p.DefaultValue)),
                     p.APrefix, p.Description, literals().defaultMark, p.DefaultValue);
        }
        line(literals().endInitializer);
        endLine();
    }

    // A property as one block, its getter and setter inside, and an empty line after it.
    void block(const TProperty& p)
    {
        if (!p.ARead && !p.AWrite)
            return;
        help(p);
        line(p.ARead ? (p.AWrite ? literals().blockHead : literals().readBlockHead)
                     : literals().writeBlockHead,
             p.Description, literals().as, procedureType(style(), p.AType));
        const bool object = isObject(p.AType);
        const bool either = holdsEitherKind(style(), p.AType);
        if (p.ARead)
            getter(p, object, either);
        if (p.AWrite)
            setter(p, object, either);
        line(literals().endBlock);
        endLine();
    }

    void getter(const TProperty& p, bool object, bool either)
    {
        // Inside a block the getter is one level in, and the block's head names the property.
        const std::string_view outer = procedureIndent();
        if (style().hasPropertyBlocks())
            line(outer, literals().getterHead);
        else {
            if (!style().hasPropertyLines())
                help(p);
            line(literals().getterHead, p.Description, literals().getterType,
                 procedureType(style(), p.AType));
        }
        const std::string_view indent = style().indent;
        if (either && !eitherKind().isObjectHead.empty()) {
            line(outer, indent, eitherKind().isObjectHead, p.APrefix, p.Description,
                 eitherKind().isObjectTail);
            giveBack(p, true, outer, indent);
            line(outer, indent, eitherKind().otherwise);
            giveBack(p, false, outer, indent);
            line(outer, indent, literals().endIf);
        } else {
            giveBack(p, object, outer, {});
        }
        line(outer, literals().endGetter);
    }

    // The getter's line that gives back the field, one level further in than outer and deeper.
    void giveBack(const TProperty& p, bool object, std::string_view outer, std::string_view deeper)
    {
        if (arrangement().getterAssignsName)
            line(outer, deeper, style().indent, set(object), p.Description, literals().returned,
                 p.APrefix, p.Description);
        else
            line(outer, deeper, style().indent, literals().returned, p.APrefix, p.Description);
    }

    void setter(const TProperty& p, bool object, bool either)
    {
        // The parameter never has the property's or the field's name.
        const RenamedParameter& renamed = style().renamedParameter;
        const bool rename = renamesParameter(style(), p.APrefix, p.Description);
        const auto parameter = [&](std::string_view usual, std::string_view other) {
            return rename ? other : usual;
        };
        const std::string_view head = object ? literals().objectSetterHead : literals().setterHead;
        const std::string_view outer = procedureIndent();
        if (style().hasPropertyBlocks())
            line(outer, head, parameter(literals().setterType, renamed.setterType),
                 procedureType(style(), p.AType), literals().setterEnd);
        else {
            if (!style().hasPropertyLines())
                help(p);
            line(head, p.Description, parameter(literals().setterType, renamed.setterType),
                 procedureType(style(), p.AType), literals().setterEnd);
        }
        const std::string_view indent = style().indent;
        const std::string_view assignment = parameter(literals().assignment, renamed.assignment);
        const bool notifies = notifiesChanges(style(), p);
        // A value of either kind has the style's test for both kinds, or none.
        if (p.ATest && (!either || !eitherKind().testHead.empty())) {
            if (either)
                line(outer, indent, eitherKind().testHead, p.APrefix, p.Description,
                     parameter(eitherKind().testMiddle, renamed.eitherTestMiddle), p.APrefix,
                     p.Description, parameter(eitherKind().testTail, renamed.eitherTestTail));
            else
                line(outer, indent, object ? literals().objectTestHead : literals().testHead,
                     p.APrefix, p.Description,
                     object ? parameter(literals().objectTestTail, renamed.objectTestTail)
                            : parameter(literals().testTail, renamed.testTail));
            line(outer, indent, indent, set(object), p.APrefix, p.Description, assignment);
            // Told once a change, after it.
            if (notifies)
                line(outer, indent, indent, literals().raiseHead, p.Description,
                     literals().raiseTail);
            line(outer, indent, literals().endIf);
        } else {
            line(outer, indent, set(object), p.APrefix, p.Description, assignment);
            if (notifies)
                line(outer, indent, literals().raiseHead, p.Description, literals().raiseTail);
        }
        line(outer, literals().endSetter);
    }

    // How far in a getter and a setter stand: one level inside a block.
    std::string_view procedureIndent() const
    {
        return style().hasPropertyBlocks() ? style().indent : std::string_view();
    }

    void fixedLines(std::span<const FixedLine> lines)
    {
        for (const FixedLine& l : lines) {
            for (std::size_t d = 0; d < l.depth; ++d)
                put(style().indent);
            line(l.text);
        }
    }

    bool isValueType(std::string_view type) const
    {
        return std::any_of(m_valueTypes.begin(), m_valueTypes.end(),
                           [&](const std::string& t) { return folding::sameFolded(t, type); });
    }
    bool isObject(std::string_view type) const
    {
        return isObjectType(style(), type) && !isValueType(type);
    }

    std::string_view set(bool object) const
    {
        return object ? literals().objectSet : std::string_view();
    }

    void help(const TProperty& p)
    {
        if (p.Help.empty())
            return;
        if (!literals().helpOpen.empty())
            line(literals().helpOpen);
        for (const std::string& h : p.Help) {
            if (h.empty()) {
                line(literals().emptyHelp);
            } else {
                put(literals().help);
                escaped(h);
                endLine();
            }
        }
        if (!literals().helpClose.empty())
            line(literals().helpClose);
    }

    // A help line with the characters that the style's comments keep for themselves escaped.
    void escaped(std::string_view text)
    {
        const std::span<const TextEscape> escapes = literals().helpEscapes;
        if (escapes.empty()) {
            put(text);
            return;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            for (const TextEscape& e : escapes) {
                if (text[i] == e.character) {
                    put(text.substr(kept, i - kept), e.replacement);
                    kept = i + 1;
                    break;
                }
            }
        }
        put(text.substr(kept));
    }

    template <typename... Parts>
    void put(const Parts&... parts)
    {
        (m_sink.put(std::string_view(parts)), ...);
    }

    template <typename... Parts>
    void line(const Parts&... parts)
    {
        put(parts...);
        endLine();
    }

    void endLine() { m_sink.endLine(); }

    const CodeStyle& style() const { return m_from.style; }
    const CodeLiterals& literals() const { return m_from.style.literals; }
    const CodeArrangement& arrangement() const { return m_from.style.arrangement; }
    const EitherKindLiterals& eitherKind() const { return m_from.style.either; }

    Sink& m_sink;
    Style m_from;
    std::span<const std::string> m_valueTypes;
};
