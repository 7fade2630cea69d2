#include "model/editing/classtext.h"

#include "model/text/windows1252.h"

#include <array>
#include <string>
#include <unordered_map>

namespace {

// What each byte of Windows-1252 is in UTF-8, and back: taken from the reading's own
// conversion, so that the two directions cannot disagree.
struct CodePage
{
    std::array<std::size_t, 256> utf8Size{};
    std::unordered_map<std::string, char> byteOf;

    CodePage()
    {
        for (std::size_t b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const std::string utf8 = utf8FromWindows1252(std::string_view(&byte, 1));
            utf8Size[b] = utf8.size();
            if (b >= 0x80)
                byteOf.emplace(utf8, byte);
        }
    }
};

const CodePage& codePage()
{
    static const CodePage page;
    return page;
}

std::size_t utf8SequenceSize(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    return 4;
}

std::optional<std::string> inWindows1252(std::string_view utf8)
{
    const CodePage& page = codePage();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t size = utf8SequenceSize(static_cast<unsigned char>(utf8[i]));
        if (size == 1) {
            out += utf8[i++];
            continue;
        }
        const auto found = page.byteOf.find(std::string(utf8.substr(i, size)));
        if (found == page.byteOf.end())
            return std::nullopt;
        out += found->second;
        i += size;
    }
    return out;
}

} // namespace

std::optional<std::vector<TextEdit>> ClassText::editsOfBytes(std::vector<TextEdit> edits) const
{
    if (!windows1252())
        return edits;
    const CodePage& page = codePage();
    // The bytes and the UTF-8 text walked side by side, forward only: edits are in text order.
    std::size_t byte = 0;
    std::size_t at = 0; // the UTF-8 offset of byte
    const auto byteAt = [&](std::size_t offset) {
        while (at < offset && byte < m_bytes.size())
            at += page.utf8Size[static_cast<unsigned char>(m_bytes[byte++])];
        return byte;
    };
    std::vector<TextEdit> out;
    out.reserve(edits.size());
    for (const TextEdit& e : edits) {
        std::optional<std::string> text = inWindows1252(e.text);
        if (!text)
            return std::nullopt;
        const std::size_t begin = byteAt(e.span.begin);
        out.push_back({{begin, byteAt(e.span.end)}, std::move(*text)});
    }
    return out;
}
