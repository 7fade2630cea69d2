#include "model/encapsulation/encapsulationcandidates.h"

#include "model/editing/classtext.h"
#include "model/encapsulation/classtokens.h"
#include "model/encapsulation/encapsulation.h"
#include "model/encapsulation/fieldstatements.h"
#include "model/reading/fieldprefix.h"
#include "model/reading/moduletext.h"

std::vector<EncapsulationCandidate> encapsulationCandidates(std::string_view bytes,
                                                            std::optional<CodeStyleId> style)
{
    const ClassText source(bytes);
    if (!style)
        style = chooseModule(source.utf8(), defaultCodeStyle().id).module.style->id;
    const CodeStyle& chosen = codeStyle(*style);
    const Module module = parseModule(source.utf8(), chosen);
    std::vector<EncapsulationCandidate> candidates;
    for (const FieldStatement& s : fieldStatements(module)) {
        if (s.isConstant)
            continue;
        for (const Variable* v : s.variables) {
            const std::size_t prefix =
                s.isPublic ? 0 : fieldPrefixLength(v->name, {}, chosen.hand.fieldSigil);
            candidates.push_back({std::string(v->name),
                                  classtokens::lineAt(module, v->nameSpan.begin), s.isPublic,
                                  std::string(v->name.substr(prefix))});
        }
    }
    // The public fields that every public field's encapsulation leaves, with why.
    const std::vector<EncapsulationRefusal> left = encapsulate(bytes, style, {}).leftAsTheyAre;
    for (EncapsulationCandidate& c : candidates) {
        const std::string lead = "field " + c.name + " left as it is: ";
        for (const EncapsulationRefusal& r : left) {
            if (c.isPublic && r.line == c.line && r.message.starts_with(lead))
                c.unfit = r.message.substr(lead.size());
        }
    }
    return candidates;
}
