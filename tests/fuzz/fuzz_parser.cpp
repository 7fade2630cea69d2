// The module parser, with each style's grammar: no crash or sanitizer report on any text, and
// the laws of every module (tests/support/modulelaws.h): members whose spans and tokens cover
// the text exactly once, in order, with every part of a member inside it.
#include "model/reading/module.h"
#include "model/styles/codestyle.h"
#include "require.h"
#include "tests/support/modulelaws.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const CodeStyle& style : codeStyles()) {
        const Module module = parseModule(text, style);
        require(module.text.data() == text.data() && module.style == &style);
        require(modulelaws::brokenLaw(module).empty());
    }
    return 0;
}
