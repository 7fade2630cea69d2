#include "model/reading/propertyreader.h"

#include "model/reading/propertyreaderstate.h"
#include "model/records/startinginputs.h"

#include <algorithm>

// The property reader's steps in their order, and what the window's inputs start with.

namespace propertyreading {

const TProperty& starting()
{
    static const TProperty inputs = startingInputs();
    return inputs;
}

PropertyReader::PropertyReader(const Module& module, bool loneFields)
    : m_module(module), m_style(*module.style), m_fields(moduleFields(module)),
      m_wantLoneFields(loneFields)
{
    m_taken.assign(m_fields.size(), false);
    m_fieldIndex.reserve(m_fields.size());
    m_repeated.resize(m_fields.size(), false);
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_repeated[i] = !m_fieldIndex.emplace(m_fields[i].variable->name, i).second;
}

ModuleReading PropertyReader::read()
{
    collect();
    readDefaults();
    for (const Candidate& c : m_candidates)
        solve(c);
    noteFieldsOfProperties();
    addLoneFields();
    order();
    count();
    sortByLine(m_out.report);
    return std::move(m_out);
}

} // namespace propertyreading

ModuleReading readProperties(const Module& module, bool loneFields)
{
    return propertyreading::PropertyReader(module, loneFields).read();
}
