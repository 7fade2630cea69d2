#include "model/encapsulation/changenotification.h"

#include "model/encapsulation/classtokens.h"
#include "model/text/folding.h"

namespace {

constexpr std::string_view Interface = "INotifyPropertyChanged";
constexpr std::string_view Event = "PropertyChanged";
constexpr std::string_view Raiser = "OnPropertyChanged";

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Whether one of the class's Implements lines names the interface, by its last name.
bool implementsInterface(const Module& view)
{
    for (const Member& m : view.members) {
        if (m.kind != MemberKind::Implements)
            continue;
        for (std::size_t i = classtokens::tokenAt(view, m.code.begin);
             i < view.tokens.size() && view.tokens[i].begin < m.code.end; ++i) {
            if (classtokens::isWord(view, i, Interface))
                return true;
        }
    }
    return false;
}

bool isStringType(std::string_view type)
{
    return folding::sameFolded(type, "String") || folding::sameFolded(type, "System.String");
}

} // namespace

std::vector<std::span<const FixedLine>> notificationGroups(const CodeStyle& style)
{
    std::vector<std::span<const FixedLine>> groups;
    const std::span<const FixedLine> lines = style.literals.notifyMembers;
    std::size_t first = 0;
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (i < lines.size() && !lines[i].text.empty())
            continue;
        if (i > first)
            groups.push_back(lines.subspan(first, i - first));
        first = i + 1;
    }
    return groups;
}

ChangeNotification changeNotification(const ClassFrame& frame, const ClassNames& names,
                                      std::string_view lineBreak, std::vector<TextEdit>& edits,
                                      std::vector<EncapsulationRefusal>& refusals)
{
    ChangeNotification out;
    const Module& view = frame.view;
    const auto refuse = [&](const ClassNames::Holder& h, std::string_view name,
                            std::string_view why) {
        const std::size_t line =
            h.variable ? classtokens::lineAt(view, h.variable->nameSpan.begin) : h.member->line;
        refusals.push_back({line, "--notify: " + std::string(name) + " would be " +
                                      std::string(why) + ", and the class has " +
                                      names.describe(h)});
    };
    if (const ClassNames::Holder* h = names.member(Event)) {
        const bool fits =
            h->kind == ClassNames::Kind::Member && h->member->kind == MemberKind::Event &&
            lowered(h->member->implementsClause)
                .ends_with(lowered(std::string(Interface) + "." + std::string(Event)));
        if (!fits)
            refuse(*h, Event, "the event that implements INotifyPropertyChanged.PropertyChanged");
    } else {
        out.writesEvent = true;
        out.newNames.emplace_back(Event);
    }
    if (const ClassNames::Holder* h = names.member(Raiser)) {
        const Member& m = *h->member;
        const bool fits = h->kind == ClassNames::Kind::Member && m.kind == MemberKind::Procedure &&
                          m.procedure == ProcedureKind::Sub && !m.isStatic &&
                          m.parameters.size() == 1 && isStringType(m.parameters[0].type) &&
                          !m.parameters[0].byRef && !m.parameters[0].paramArray;
        if (!fits)
            refuse(*h, Raiser, "the Sub that raises the event with a property's name (one String)");
    } else {
        out.writesRaiser = true;
        out.newNames.emplace_back(Raiser);
    }
    if (implementsInterface(view))
        return out;
    // After the Class line and the Inherits and Implements lines that follow it.
    std::size_t at = frame.head->span.end;
    for (const Member& m : view.members) {
        if (m.span.begin < at || m.kind == MemberKind::Blank)
            continue;
        if (m.kind != MemberKind::Inherits && m.kind != MemberKind::Implements)
            break;
        at = m.span.end;
    }
    const char before = at > 0 ? view.text[at - 1] : '\n';
    if (before != '\n' && before != '\r') {
        refusals.push_back({classtokens::lineAt(view, at > 0 ? at - 1 : 0),
                            "--notify: Implements would follow a statement that another one "
                            "follows on its line"});
        return out;
    }
    std::string text = frame.indent;
    text += view.style->literals.notifyTop.front().text;
    text += lineBreak;
    edits.push_back({{at, at}, std::move(text)});
    return out;
}
