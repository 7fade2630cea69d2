#pragma once

#include "model/records/property.h"

#include <cctype>
#include <random>
#include <string>
#include <utility>
#include <vector>

// What the reader tests' random hand-writers share: seeded choices, keywords in random case,
// runs of spaces or tabs, comments after the code, and lines that end in CR LF or LF at random.
// The lines written as other code, which the reader must skip, are kept apart.
class HandWriting
{
public:
    const std::vector<std::string>& otherLines() const { return m_otherLines; }

protected:
    explicit HandWriting(unsigned seed) : m_random(seed) {}

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    const std::string& one(const std::vector<std::string>& v)
    {
        return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
    }

    std::string keyword(std::string word)
    {
        for (char& c : word)
            c = pick(3) == 0 ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                : pick(2)    ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                             : c;
        return word;
    }
    std::string spaces(int least)
    {
        return std::string(static_cast<std::size_t>(least + pick(2)), pick(2) ? ' ' : '\t');
    }
    // The property's type with a run of spaces or tabs for each space in it.
    std::string type(const TProperty& p)
    {
        std::string t;
        for (const char c : p.AType)
            t += c == ' ' ? spaces(1) : std::string(1, c);
        return t;
    }
    std::string field(const TProperty& p) { return p.APrefix + p.Description; }
    std::string comment()
    {
        return pick(3) == 0 ? spaces(0) + "' said " + std::to_string(pick(9)) : "";
    }

    void line(const std::string& s)
    {
        m_text += s + (pick(2) ? "\r\n" : "\n");
        ++m_lines;
    }
    // The number of the line written last, from 1.
    std::size_t lineNumber() const { return m_lines; }
    void other(const std::string& s)
    {
        line(s);
        m_otherLines.push_back(s);
    }
    std::string takeText() { return std::move(m_text); }

    std::mt19937 m_random;

private:
    std::string m_text;
    std::size_t m_lines = 0;
    std::vector<std::string> m_otherLines;
};
