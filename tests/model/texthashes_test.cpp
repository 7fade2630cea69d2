#include "model/text/texthashes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

// A text of a few letters with long repeats: many pieces are equal, at every offset within a
// block of hashed bytes, and the unequal ones differ in one byte here and there.
std::string repetitiveText(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size) {
        if (text.size() > 64 && random() % 2 == 0) {
            // Repeat an earlier stretch, with a byte changed now and then.
            const std::size_t length = 1 + random() % 3000;
            const std::size_t from = random() % (text.size() - 1);
            text += text.substr(from, length);
            if (random() % 3 == 0)
                text.back() = static_cast<char>('a' + random() % 3);
        } else {
            text += static_cast<char>("ab\0\xFF"[random() % 4]);
        }
    }
    return text;
}

} // namespace

// Pieces of the text compare as their bytes do: equal pieces at any offset and of any length,
// short and past the powers kept, pieces that differ in one byte, and a piece against a copy
// that lies outside the text.
TEST(TextHashes, PiecesCompareAsTheirBytes)
{
    const std::string text = repetitiveText(40000, 20261216);
    const TextHashes hashes(text);
    std::mt19937 random(7);
    const std::string_view view(text);
    int equal = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::size_t length = round % 4 == 0 ? random() % 5000 : random() % 70;
        if (length >= text.size())
            continue;
        const std::size_t a = random() % (text.size() - length);
        // Half of the second pieces are taken where the first one's bytes stand again.
        std::size_t b = random() % (text.size() - length);
        if (round % 2 == 0) {
            const std::size_t again = view.find(view.substr(a, length), a + 1);
            if (again != std::string_view::npos)
                b = again;
        }
        const std::string_view first = view.substr(a, length);
        const std::string_view second = view.substr(b, length);
        equal += first == second;
        ASSERT_EQ(hashes.same(first, second), first == second) << a << " " << b << " " << length;
    }
    // The table above tried both outcomes often.
    EXPECT_GT(equal, 2000);
    const std::string copy(view.substr(100, 3000));
    EXPECT_TRUE(hashes.same(view.substr(100, 3000), copy));
    EXPECT_FALSE(hashes.same(view.substr(100, 3000), view.substr(100, 2999)));
}
