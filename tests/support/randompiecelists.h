#pragma once

#include "model/records/property.h"
#include "tests/support/testrecords.h"

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Random lists of up to five records whose every text (name, type, default, prefix, help lines)
// is a run of up to five pieces of an alphabet, such as the characters and phrases that
// separate the parts of a style's lines. The same seed and alphabet give the same lists.
class RandomPieceLists
{
public:
    RandomPieceLists(unsigned seed, std::vector<std::string> pieces)
        : m_pieces(std::move(pieces)), m_random(seed)
    {
    }

    std::string text()
    {
        std::string s;
        for (int n = pick(6); n > 0; --n)
            s += m_pieces[static_cast<std::size_t>(pick(static_cast<int>(m_pieces.size())))];
        return s;
    }

    std::vector<TProperty> list()
    {
        std::vector<TProperty> records(static_cast<std::size_t>(pick(6)));
        for (TProperty& p : records) {
            p = record(text(), text(), pick(3) ? text() : std::string(), {}, pick(2), pick(2),
                       pick(2), text());
            for (int n = pick(3); n > 0; --n)
                p.Help.push_back(text());
        }
        return records;
    }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }

    std::vector<std::string> m_pieces;
    std::mt19937 m_random;
};
