#include "model/encapsulation/encapsulationcandidates.h"

#include "model/editing/classtext.h"
#include "model/encapsulation/classtokens.h"
#include "model/encapsulation/encapsulation.h"
#include "model/encapsulation/fieldstatements.h"
#include "model/reading/fieldprefix.h"
#include "model/reading/moduletext.h"

namespace {

// The module's fields; bytes are the class's own, which the encapsulation reads.
std::vector<EncapsulationCandidate> candidatesOf(const Module& module, std::string_view bytes)
{
    const CodeStyle& style = *module.style;
    std::vector<EncapsulationCandidate> candidates;
    for (const FieldStatement& s : fieldStatements(module)) {
        if (s.isConstant)
            continue;
        for (const Variable* v : s.variables) {
            const std::size_t prefix =
                s.isPublic ? 0 : fieldPrefixLength(v->name, {}, style.hand.fieldSigil);
            candidates.push_back({std::string(v->name),
                                  classtokens::lineAt(module, v->nameSpan.begin), s.isPublic,
                                  std::string(v->name.substr(prefix))});
        }
    }
    // The public fields that every public field's encapsulation leaves, with why.
    const std::vector<EncapsulationRefusal> left = encapsulate(bytes, style.id, {}).leftAsTheyAre;
    for (EncapsulationCandidate& c : candidates) {
        const std::string lead = "field " + c.name + " left as it is: ";
        for (const EncapsulationRefusal& r : left) {
            if (c.isPublic && r.line == c.line && r.message.starts_with(lead))
                c.unfit = r.message.substr(lead.size());
        }
    }
    return candidates;
}

} // namespace

std::vector<EncapsulationCandidate> encapsulationCandidates(std::string_view bytes,
                                                            std::optional<CodeStyleId> style)
{
    if (!style)
        return chosenEncapsulationCandidates(bytes, defaultCodeStyle().id).candidates;
    const ClassText source(bytes);
    return candidatesOf(parseModule(source.utf8(), codeStyle(*style)), bytes);
}

ChosenCandidates chosenEncapsulationCandidates(std::string_view bytes, CodeStyleId inUse)
{
    const ClassText source(bytes);
    // The module that chose the style is the one read in it: it is not parsed again.
    const ChosenModule chosen = chooseModule(source.utf8(), inUse);
    return {chosen.module.style->id, candidatesOf(chosen.module, bytes)};
}
