#include "model/encapsulation/classframe.h"

#include "model/encapsulation/classtokens.h"
#include "model/text/folding.h"

#include <string>
#include <utility>

namespace {

// One Class of the file: its head's and end's members, and its own members by index.
struct ClassPlace
{
    std::size_t head = 0;
    std::size_t end = 0;
    bool ended = false;
    std::vector<std::size_t> members;
};

std::vector<ClassPlace> classesOf(const Module& module)
{
    std::vector<ClassPlace> classes;
    // The containers open, the innermost last: each its kind and its class's index, if a class.
    struct Open
    {
        ContainerKind kind;
        std::size_t place;
    };
    std::vector<Open> open;
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < module.members.size(); ++i) {
        const Member& m = module.members[i];
        const std::size_t owner = open.empty() ? None : open.back().place;
        if (m.kind == MemberKind::Container) {
            std::size_t place = None;
            if (m.container == ContainerKind::Class) {
                place = classes.size();
                classes.push_back({i, 0, false, {}});
            }
            open.push_back({m.container, place});
            continue;
        }
        if (m.kind == MemberKind::ContainerEnd) {
            // As the parser ends them: the innermost of its kind, and those inside it.
            std::size_t k = open.size();
            while (k > 0 && open[k - 1].kind != m.container)
                --k;
            if (k == 0)
                continue;
            if (open[k - 1].place != None) {
                classes[open[k - 1].place].end = i;
                classes[open[k - 1].place].ended = true;
            }
            open.resize(k - 1);
            continue;
        }
        if (owner != None)
            classes[owner].members.push_back(i);
    }
    return classes;
}

bool holdsField(const Module& module, const ClassPlace& c, std::string_view name)
{
    for (const std::size_t i : c.members) {
        const Member& m = module.members[i];
        if (m.kind != MemberKind::Field)
            continue;
        for (const Variable& v : m.variables) {
            if (folding::sameFolded(v.name, name))
                return true;
        }
    }
    return false;
}

std::string describe(const Module& module, const ClassPlace& c)
{
    const Member& head = module.members[c.head];
    return "Class " + std::string(head.name) + " (line " + std::to_string(head.line) + ")";
}

} // namespace

ClassFrame classFrame(const Module& module, const EncapsulationRequest& request,
                      std::vector<EncapsulationRefusal>& refusals)
{
    ClassFrame frame;
    frame.view.text = module.text;
    frame.view.style = module.style;
    if (module.style->grammar.containers.empty()) {
        frame.view = module;
        return frame;
    }
    const std::vector<ClassPlace> classes = classesOf(module);
    if (classes.empty()) {
        refusals.push_back({0, "the file has no Class ... End Class whose fields could be taken"});
        return frame;
    }
    const ClassPlace* chosen = classes.size() == 1 ? &classes.front() : nullptr;
    if (!chosen) {
        std::vector<std::string> named = request.fields;
        named.insert(named.end(), request.readOnly.begin(), request.readOnly.end());
        if (named.empty()) {
            refusals.push_back({0, "the file has " + std::to_string(classes.size()) +
                                       " classes: name the fields of one of them with --field"});
            return frame;
        }
        std::vector<const ClassPlace*> holding;
        for (const ClassPlace& c : classes) {
            for (const std::string& name : named) {
                if (holdsField(module, c, name)) {
                    holding.push_back(&c);
                    break;
                }
            }
        }
        if (holding.size() > 1) {
            refusals.push_back({0, "the fields named stand in more than one class, the " +
                                       describe(module, *holding[0]) + " and the " +
                                       describe(module, *holding[1]) +
                                       ": name the fields of one of them"});
            return frame;
        }
        // Where none holds them, the first class refuses each name as not its own.
        chosen = holding.empty() ? &classes.front() : holding.front();
    }
    const Member& head = module.members[chosen->head];
    if (!chosen->ended) {
        refusals.push_back(
            {head.line, "the Class " + std::string(head.name) + " has no End Class"});
        return frame;
    }
    frame.head = &head;
    frame.end = &module.members[chosen->end];
    frame.view.tokens = module.tokens;
    for (const std::size_t i : chosen->members)
        frame.view.members.push_back(module.members[i]);
    for (const Member& m : frame.view.members) {
        if (m.kind == MemberKind::Blank)
            continue;
        frame.indent = std::string(classtokens::indentationAt(module, m.code.begin));
        break;
    }
    if (frame.indent.empty()) {
        frame.indent = std::string(classtokens::indentationAt(module, head.code.begin));
        frame.indent += module.style->indent;
    }
    return frame;
}
