#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A run of consecutive lines by their indices among the text's lines, [first, end).
struct LineRun
{
    std::size_t first = 0;
    std::size_t end = 0;

    bool empty() const { return first == end; }
    std::size_t size() const { return end - first; }
};

// Lines skipped for one reason.
struct Skip
{
    LineRun lines;
    std::string_view reason;
};

// The lines that a reading skipped, while readCodeText compares it with the others: noted as
// runs, a line next to the last run and skipped for its reason joining it, so that a long run of
// comments costs one note; only the reading taken has its lines written out as SkippedLines.
class Skips
{
public:
    void add(LineRun lines, std::string_view reason)
    {
        if (lines.empty())
            return;
        m_lines += lines.size();
        if (!m_runs.empty() && m_runs.back().lines.end == lines.first &&
            m_runs.back().reason == reason)
            m_runs.back().lines.end = lines.end;
        else
            m_runs.push_back({lines, reason});
    }
    void add(std::size_t line, std::string_view reason) { add(LineRun{line, line + 1}, reason); }

    std::size_t lines() const { return m_lines; }
    bool empty() const { return m_lines == 0; }
    const std::vector<Skip>& runs() const { return m_runs; }

private:
    std::vector<Skip> m_runs;
    std::size_t m_lines = 0;
};

struct Reading
{
    std::vector<TProperty> properties;
    Skips skipped;
    Skips noted; // lines read with something that the records do not keep
    CodeStyleId style = CodeStyleId::SubGetSet;
};
