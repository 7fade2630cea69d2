#include "model/encapsulation/propertycode.h"

#include "model/encapsulation/classtokens.h"
#include "model/encapsulation/declarationedits.h"
#include "model/encapsulation/fieldstatements.h"
#include "model/reading/propertyreader.h"
#include "model/records/startinginputs.h"
#include "model/text/folding.h"
#include "model/writing/codewriter.h"

namespace {

// The writer's lines, each ended with the class's line break, and each that holds code put at
// the class's members' indentation (none in a module without a frame).
struct TextSink
{
    std::string& text;
    std::string_view lineBreak;
    std::string_view indent;
    bool lineStarted = false;

    void put(std::string_view part)
    {
        if (part.empty())
            return;
        if (!lineStarted)
            text += indent;
        lineStarted = true;
        text += part;
    }
    void endLine()
    {
        text += lineBreak;
        lineStarted = false;
    }
};

TProperty recordOf(const TakenField& f, bool notify)
{
    TProperty p;
    p.Description = f.property;
    p.APrefix = f.prefix;
    p.AType = f.type;
    p.Help = f.help;
    p.ARead = true;
    p.AWrite = !f.readOnly;
    p.ATest = startingInputs().ATest;
    p.ANotify = notify;
    return p;
}

bool isIfDirective(const Module& module, const Member& m)
{
    std::string_view word = m.code.of(module.text);
    while (!word.empty() && (word.front() == '#' || word.front() == ' ' || word.front() == '\t'))
        word.remove_prefix(1);
    return folding::startsFolded(word, "If") &&
           (word.size() == 2 || word[2] == ' ' || word[2] == '\t');
}

// Whether the line before the byte, which starts a line, holds nothing but spaces.
bool emptyLineBefore(const Module& module, std::size_t byte)
{
    std::size_t t = classtokens::tokenAt(module, byte);
    if (t == 0)
        return true;
    --t; // the line break that ends the line before
    if (t > 0 && module.tokens[t - 1].kind == TokenKind::Space)
        --t;
    return t == 0 || module.tokens[t - 1].kind == TokenKind::LineBreak;
}

bool endsLine(const Module& module, std::size_t byte)
{
    const std::size_t t = classtokens::tokenAt(module, byte);
    return t == 0 || module.tokens[t - 1].kind == TokenKind::LineBreak;
}

class PropertyCode
{
public:
    PropertyCode(const ClassFrame& frame, const std::vector<TakenField>& taken,
                 const EncapsulationRequest& request, const ChangeNotification& notification,
                 const std::vector<std::string>& valueTypes, std::string_view lineBreak,
                 std::vector<TextEdit>& edits, std::vector<EncapsulationRefusal>& refusals)
        : m_frame(frame), m_module(frame.view), m_style(*m_module.style), m_taken(taken),
          m_request(request), m_notification(notification), m_valueTypes(valueTypes),
          m_lineBreak(lineBreak), m_edits(edits), m_refusals(refusals)
    {
    }

    void run()
    {
        if (m_taken.empty())
            return;
        std::string block = newObjects();
        if (!m_request.useField)
            properties(block);
        if (block.empty())
            return;
        place(std::move(block));
    }

private:
    // "Set field = New T" for each field that "As New" made: into Class_Initialize, or a new
    // one at the block's start.
    std::string newObjects()
    {
        std::string lines;
        const Member* initializer = initializerOf(m_module);
        const std::string_view indent = initializer ? bodyIndent(*initializer) : m_style.indent;
        for (const TakenField& f : m_taken) {
            if (!f.movesNew)
                continue;
            if (initializer && initializer->inConditional) {
                m_refusals.push_back(
                    {f.line, "field " + std::string(f.variable->name) +
                                 ": its object would be made in Class_Initialize, which stands "
                                 "inside #If"});
                continue;
            }
            lines += indent;
            lines += m_style.literals.objectSet;
            lines += f.field();
            lines += m_style.literals.defaultMark;
            lines += newValue(m_module.text, *f.variable);
            lines += m_lineBreak;
        }
        if (lines.empty())
            return {};
        if (initializer) {
            extend(*initializer, std::move(lines));
            return {};
        }
        std::string block(m_style.literals.initializer);
        block += m_lineBreak;
        block += lines;
        block += m_style.literals.endInitializer;
        block += m_lineBreak;
        block += m_lineBreak;
        return block;
    }

    std::string_view bodyIndent(const Member& initializer) const
    {
        if (!initializer.body.empty()) {
            const std::string_view indent =
                classtokens::indentationAt(m_module, initializer.body.front().span.begin);
            if (!indent.empty())
                return indent;
        }
        return m_style.indent;
    }

    // The lines at the start of Class_Initialize's body, so that its own code finds the objects
    // made, as "As New" made them before any use.
    void extend(const Member& initializer, std::string lines)
    {
        std::size_t t = classtokens::tokenAt(m_module, initializer.head.end);
        while (t < m_module.tokens.size() && m_module.tokens[t].kind != TokenKind::LineBreak)
            ++t;
        std::size_t at = m_module.text.size();
        if (t < m_module.tokens.size())
            at = m_module.tokens[t].end;
        else
            lines.insert(0, m_lineBreak);
        if (!initializer.end.empty() && initializer.end.begin < at) {
            m_refusals.push_back({initializer.line, "Class_Initialize stands on one line, where "
                                                    "no line can be put at its start"});
            return;
        }
        m_edits.push_back({{at, at}, std::move(lines)});
    }

    void properties(std::string& block)
    {
        std::vector<TProperty> records;
        records.reserve(m_taken.size());
        for (const TakenField& f : m_taken)
            records.push_back(recordOf(f, m_request.notify));
        TextSink sink{block, m_lineBreak, m_frame.head ? m_frame.indent : std::string_view()};
        notificationMembers(sink);
        CodeWriter<TextSink> writer(sink, m_style, m_valueTypes);
        if (m_style.hasPropertyLines()) {
            for (const TProperty& p : records)
                writer.propertyLine(p);
            sink.endLine();
        }
        for (const TProperty& p : records)
            writer.subs(p);
    }

    // The event and the Sub that raises it, those that the class has not, each with an empty
    // line after it.
    void notificationMembers(TextSink& sink) const
    {
        const std::vector<std::span<const FixedLine>> groups = notificationGroups(m_style);
        const bool writes[] = {m_notification.writesEvent, m_notification.writesRaiser};
        for (std::size_t g = 0; g < groups.size() && g < std::size(writes); ++g) {
            if (!writes[g])
                continue;
            for (const FixedLine& l : groups[g]) {
                for (std::size_t d = 0; d < l.depth; ++d)
                    sink.put(m_style.indent);
                sink.put(l.text);
                sink.endLine();
            }
            sink.endLine();
        }
    }

    // Whether the text before the byte ends in the language's line continuation mark after a
    // space, with no line break after it: "x = 1 _" at a text's end.
    bool endsInContinuationMark(std::size_t byte) const
    {
        // The lexer's continuation: "_" after a space or a tab at a line's end (lexer.h).
        constexpr std::string_view mark = "_";
        if (!m_style.lexicon.lineContinuation)
            return false;
        std::string_view before = m_module.text.substr(0, byte);
        while (!before.empty() && (before.back() == ' ' || before.back() == '\t'))
            before.remove_suffix(1);
        if (!before.ends_with(mark))
            return false;
        before.remove_suffix(mark.size());
        return !before.empty() && (before.back() == ' ' || before.back() == '\t');
    }

    // The block at its place, an empty line between it and the class's code on either side.
    void place(std::string block)
    {
        const std::size_t at = propertiesPlace(m_frame, m_request.place);
        if (!endsLine(m_module, at) && endsInContinuationMark(at)) {
            m_refusals.push_back({classtokens::lineAt(m_module, at),
                                  "the line before the new properties ends in \" _\" without its "
                                  "line break, which a line break after it would carry over the "
                                  "code put in"});
            return;
        }
        std::string text;
        if (!endsLine(m_module, at)) {
            text += m_lineBreak;
            text += m_lineBreak;
        } else if (!emptyLineBefore(m_module, at)) {
            text += m_lineBreak;
        }
        text += block;
        const std::string emptyLine = std::string(m_lineBreak) + std::string(m_lineBreak);
        const bool endsEmpty = text.ends_with(emptyLine);
        // Nothing follows at the text's end, nor before a class's "End Class" but that line.
        const bool atEnd =
            at == m_module.text.size() || (m_frame.end && at == m_frame.end->span.begin);
        if (atEnd) {
            if (endsEmpty)
                text.resize(text.size() - m_lineBreak.size());
        } else if (!endsEmpty) {
            text += m_lineBreak;
        }
        m_edits.push_back({{at, at}, std::move(text)});
    }

    const ClassFrame& m_frame;
    const Module& m_module;
    const CodeStyle& m_style;
    const std::vector<TakenField>& m_taken;
    const EncapsulationRequest& m_request;
    const ChangeNotification& m_notification;
    const std::vector<std::string>& m_valueTypes;
    std::string_view m_lineBreak;
    std::vector<TextEdit>& m_edits;
    std::vector<EncapsulationRefusal>& m_refusals;
};

} // namespace

std::size_t propertiesPlace(const ClassFrame& frame, PropertyPlace place)
{
    const Module& module = frame.view;
    const std::size_t end = frame.end ? frame.end->span.begin : module.text.size();
    if (place == PropertyPlace::End)
        return end;
    std::size_t lastIf = end; // the outermost "#If" last begun
    for (const Member& m : module.members) {
        if (m.kind == MemberKind::Directive && !m.inConditional && isIfDirective(module, m))
            lastIf = m.span.begin;
        // A VB.NET class's Property blocks and Custom Events are among its procedures.
        const bool code = (m.kind == MemberKind::Procedure && !isFieldsProcedure(module, m)) ||
                          (frame.head && !m.accessors.empty());
        if (code)
            return m.inConditional ? lastIf : m.span.begin;
    }
    return end;
}

void propertyEdits(const ClassFrame& frame, const std::vector<TakenField>& taken,
                   const EncapsulationRequest& request, const ChangeNotification& notification,
                   const std::vector<std::string>& valueTypes, std::string_view lineBreak,
                   std::vector<TextEdit>& edits, std::vector<EncapsulationRefusal>& refusals)
{
    PropertyCode(frame, taken, request, notification, valueTypes, lineBreak, edits, refusals).run();
}
