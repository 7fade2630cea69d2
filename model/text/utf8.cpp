#include "model/text/utf8.h"

namespace utf8 {

namespace {

unsigned char byteAt(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]);
}

bool follows(std::string_view text, std::size_t at, unsigned char low, unsigned char high)
{
    return at < text.size() && byteAt(text, at) >= low && byteAt(text, at) <= high;
}

} // namespace

Character characterAt(std::string_view text, std::size_t at)
{
    const unsigned char lead = byteAt(text, at);
    if (lead < 0x80)
        return {lead, 1};
    const auto tail = [&](std::size_t k) { return char32_t(byteAt(text, at + k) & 0x3F); };
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (!follows(text, at + 1, 0x80, 0xBF))
            return {};
        return {(char32_t(lead & 0x1F) << 6) | tail(1), 2};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        if (!follows(text, at + 1, low, high) || !follows(text, at + 2, 0x80, 0xBF))
            return {};
        return {(char32_t(lead & 0x0F) << 12) | (tail(1) << 6) | tail(2), 3};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        if (!follows(text, at + 1, low, high) || !follows(text, at + 2, 0x80, 0xBF) ||
            !follows(text, at + 3, 0x80, 0xBF))
            return {};
        return {(char32_t(lead & 0x07) << 18) | (tail(1) << 12) | (tail(2) << 6) | tail(3), 4};
    }
    return {};
}

std::string encoded(char32_t code)
{
    std::string bytes;
    const auto add = [&](char32_t b) { bytes += static_cast<char>(b); };
    if (code < 0x80) {
        add(code);
    } else if (code < 0x800) {
        add(0xC0 | (code >> 6));
        add(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        add(0xE0 | (code >> 12));
        add(0x80 | ((code >> 6) & 0x3F));
        add(0x80 | (code & 0x3F));
    } else {
        add(0xF0 | (code >> 18));
        add(0x80 | ((code >> 12) & 0x3F));
        add(0x80 | ((code >> 6) & 0x3F));
        add(0x80 | (code & 0x3F));
    }
    return bytes;
}

} // namespace utf8
