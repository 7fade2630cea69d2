#include "model/reading/scanner.h"

#include "model/text/folding.h"

#include <algorithm>

namespace scanning {

bool isWord(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), isWordChar);
}

std::string collapsed(std::string_view s)
{
    s = trimmed(s);
    // Most types hold no tab and no two spaces in a row: copied whole.
    bool plain = true;
    for (std::size_t i = 0; plain && i < s.size(); ++i)
        plain = s[i] != '\t' && !(s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ');
    if (plain)
        return std::string(s);
    std::string out;
    for (const char c : s) {
        if (isSpace(c)) {
            if (!out.ends_with(' '))
                out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// A doubled quote inside a literal toggles twice, so it needs no case of its own.
std::string_view withoutComment(std::string_view line)
{
    // Most lines have no apostrophe, or none after a literal: each found at once.
    const std::size_t apostrophe = line.find('\'');
    if (apostrophe == std::string_view::npos)
        return line;
    if (line.substr(0, apostrophe).find('"') == std::string_view::npos)
        return line.substr(0, apostrophe);
    bool inLiteral = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            inLiteral = !inLiteral;
        else if (line[i] == '\'' && !inLiteral)
            return line.substr(0, i);
    }
    return line;
}

bool Scanner::wordStart(std::string_view start)
{
    if (m_rest.size() <= start.size() || !folding::startsFolded(m_rest, start))
        return false;
    m_rest.remove_prefix(start.size());
    return true;
}

std::string_view Scanner::token(std::string_view stops)
{
    // The stops are none or a character or two: compared in place, without a search for each
    // byte.
    const auto isStop = [&](char c) {
        return std::find(stops.begin(), stops.end(), c) != stops.end();
    };
    std::size_t n = 0;
    if (stops.size() == 1) {
        const char stop = stops.front();
        while (n < m_rest.size() && !isSpace(m_rest[n]) && m_rest[n] != stop)
            ++n;
    } else {
        while (n < m_rest.size() && !isSpace(m_rest[n]) && (stops.empty() || !isStop(m_rest[n])))
            ++n;
    }
    const std::string_view t = m_rest.substr(0, n);
    m_rest.remove_prefix(n);
    return t;
}

} // namespace scanning
