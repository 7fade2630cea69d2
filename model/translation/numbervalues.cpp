#include "model/translation/numbervalues.h"

#include "model/text/folding.h"
#include "model/text/radixletter.h"
#include "model/translation/untranslatable.h"

#include <vector>

namespace {

constexpr std::size_t none = std::string_view::npos;

// A number literal's parts as written.
struct Number
{
    int base = 10;
    char letter = 0;              // the base's letter as written; 0 for decimal or bare hexadecimal
    std::string_view digits;      // the digits after "&H"; a decimal's mantissa
    std::string_view exponent;    // a decimal's exponent: its letter, sign and digits
    std::string_view rest;        // what the token has after them: a type mark
    const NumberSuffix* suffix{}; // the type mark, in the token or after it
};

// A whole number's value, which may be negative or as large as 64 bits give.
struct Whole
{
    bool negative = false;
    std::uint64_t magnitude = 0;

    friend bool operator==(const Whole&, const Whole&) = default;
};

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char f = folding::folded(c);
    return f >= 'a' && f <= 'z' ? f - 'a' + 10 : 99;
}

unsigned bitsPerDigit(int base)
{
    return base == 16 ? 4 : base == 8 ? 3 : 1;
}

std::size_t digitsEnd(std::string_view text, std::size_t at, int base)
{
    while (at < text.size() && digitValue(text[at]) < base)
        ++at;
    return at;
}

const NumberSuffix* findSuffix(const CodeStyle& style, std::string_view text, bool radix)
{
    for (const NumberSuffix& suffix : style.values.numberSuffixes) {
        if (folding::sameFolded(suffix.text, text) && (radix || !suffix.radixOnly))
            return &suffix;
    }
    return nullptr;
}

// The parts of the token's text; the type mark not yet looked up.
Number parts(std::string_view text, const CodeStyle& style)
{
    Number n;
    std::size_t at = 0;
    if (text.starts_with('&')) {
        const bool lettered = text.size() > 1 && style.lexicon.radixLetters.find(text[1]) != none &&
                              radixOfLetter(text[1]) != 0;
        n.base = lettered ? radixOfLetter(text[1]) : 16;
        n.letter = lettered ? text[1] : 0;
        at = lettered ? 2 : 1;
        const std::size_t end = digitsEnd(text, at, n.base);
        n.digits = text.substr(at, end - at);
        at = end;
    } else {
        std::size_t end = digitsEnd(text, 0, 10);
        if (end < text.size() && text[end] == '.')
            end = digitsEnd(text, end + 1, 10);
        n.digits = text.substr(0, end);
        at = end;
        if (at < text.size() && style.lexicon.exponentLetters.find(text[at]) != none) {
            std::size_t digits = at + 1;
            if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
                ++digits;
            const std::size_t exponentEnd = digitsEnd(text, digits, 10);
            if (exponentEnd > digits) {
                n.exponent = text.substr(at, exponentEnd - at);
                at = exponentEnd;
            }
        }
    }
    n.rest = text.substr(at);
    return n;
}

Number parse(std::string_view text, std::string_view after, const CodeStyle& style)
{
    Number n = parts(text, style);
    if (n.digits.empty())
        throw Untranslatable(std::string(text) + " is no number that the translation reads");
    if (!n.rest.empty() && !after.empty())
        throw Untranslatable(std::string(text) + std::string(after) + " has two type marks");
    const std::string_view mark = n.rest.empty() ? after : n.rest;
    if (!mark.empty()) {
        n.suffix = findSuffix(style, mark, n.base != 10);
        if (!n.suffix)
            throw Untranslatable(std::string(mark) + " is no type mark of a number in " +
                                 std::string(style.name));
    }
    return n;
}

std::optional<std::uint64_t> digitsValue(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto d = static_cast<std::uint64_t>(digitValue(c));
        if (value > (UINT64_MAX - d) / static_cast<std::uint64_t>(base))
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + d;
    }
    return value;
}

std::optional<Whole> signedIn(std::uint64_t u, unsigned bits)
{
    if (bits == 64)
        return u >> 63 ? Whole{true, ~u + 1} : Whole{false, u};
    if (u >> bits)
        return std::nullopt;
    const std::uint64_t top = std::uint64_t(1) << (bits - 1);
    return u >= top ? Whole{true, (std::uint64_t(1) << bits) - u} : Whole{false, u};
}

std::optional<Whole> unsignedIn(std::uint64_t u, unsigned bits)
{
    if (bits < 64 && (u >> bits))
        return std::nullopt;
    return Whole{false, u};
}

// What a language reads digits of the base as, with the type mark or without.
std::optional<Whole> radixReading(std::uint64_t u, std::size_t digitCount, int base,
                                  const NumberSuffix* suffix, RadixWidth width)
{
    if (suffix) {
        switch (suffix->type) {
        case NumberType::Int16:
            return signedIn(u, 16);
        case NumberType::Int32:
            return signedIn(u, 32);
        case NumberType::Int64:
            return signedIn(u, 64);
        case NumberType::UInt16:
            return unsignedIn(u, 16);
        case NumberType::UInt32:
            return unsignedIn(u, 32);
        case NumberType::UInt64:
        case NumberType::Digits:
            return unsignedIn(u, 64);
        default:
            return std::nullopt;
        }
    }
    switch (width) {
    case RadixWidth::ByValueFrom16:
        return u <= 0xFFFF ? signedIn(u, 16) : signedIn(u, 32);
    case RadixWidth::ByValueFrom32:
        return u <= 0xFFFFFFFF ? signedIn(u, 32) : signedIn(u, 64);
    case RadixWidth::ByDigits: {
        const std::size_t bits = digitCount * bitsPerDigit(base);
        if (bits == 16 || bits == 32 || bits == 64)
            return signedIn(u, static_cast<unsigned>(bits));
        return Whole{false, u};
    }
    case RadixWidth::Unsigned:
        return Whole{false, u};
    }
    return std::nullopt;
}

// The type of digits without a type mark.
NumberType unsuffixedType(std::uint64_t u, std::size_t digitCount, int base, RadixWidth width)
{
    switch (width) {
    case RadixWidth::ByValueFrom16:
        return u <= 0xFFFF ? NumberType::Int16 : NumberType::Int32;
    case RadixWidth::ByValueFrom32:
        return u <= 0xFFFFFFFF ? NumberType::Int32 : NumberType::Int64;
    case RadixWidth::ByDigits:
        return digitCount * bitsPerDigit(base) > 32 ? NumberType::Int64 : NumberType::Int32;
    case RadixWidth::Unsigned:
        break;
    }
    return NumberType::Digits;
}

// The target's first type mark for the type; a Currency is a Decimal where the target has no
// Currency, and a Decimal of four decimals at most a Currency where it has no Decimal.
const NumberSuffix* suffixFor(NumberType type, const CodeStyle& to, bool radix, bool fitsCurrency)
{
    const auto first = [&](NumberType wanted) -> const NumberSuffix* {
        for (const NumberSuffix& suffix : to.values.numberSuffixes) {
            if (suffix.type == wanted && (radix || !suffix.radixOnly))
                return &suffix;
        }
        return nullptr;
    };
    if (const NumberSuffix* same = first(type))
        return same;
    if (type == NumberType::Currency)
        return first(NumberType::Decimal);
    if (type == NumberType::Decimal && fitsCurrency)
        return first(NumberType::Currency);
    return nullptr;
}

std::string decimalNumber(const Number& n, const CodeStyle& to)
{
    std::string text;
    if (n.digits.starts_with('.') && !to.lexicon.leadingDotNumbers)
        text.push_back('0');
    text += n.digits;
    if (!n.exponent.empty()) {
        char letter = n.exponent.front();
        if (to.lexicon.exponentLetters.find(letter) == none)
            letter = letter >= 'a' ? 'e' : 'E';
        text += letter;
        text += n.exponent.substr(1);
    }
    if (n.suffix) {
        const std::size_t point = n.digits.find('.');
        const bool fitsCurrency =
            n.exponent.empty() && (point == none || n.digits.size() - point - 1 <= 4);
        if (const NumberSuffix* suffix = suffixFor(n.suffix->type, to, false, fitsCurrency))
            text += suffix->text;
    }
    return text;
}

char letterOfBase(int base, const CodeStyle& to)
{
    for (const char letter : to.lexicon.radixLetters) {
        if (radixOfLetter(letter) == base)
            return letter;
    }
    return 0;
}

std::string hexDigits(std::uint64_t u, std::size_t width)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (; u != 0 || text.empty(); u >>= 4)
        text.insert(text.begin(), digits[u & 0x0F]);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

std::string radixNumber(const Number& n, const CodeStyle& from, const CodeStyle& to)
{
    const std::optional<std::uint64_t> u = digitsValue(n.digits, n.base);
    const std::optional<Whole> value =
        u ? radixReading(*u, n.digits.size(), n.base, n.suffix, from.values.radixWidth)
          : std::nullopt;
    if (!value)
        throw Untranslatable("a number that " + std::string(from.name) + " has no whole type for");

    // The base is kept where the target has it; otherwise the digits become hexadecimal ones
    // of the same width.
    const bool binary = n.base == 2 && !to.values.binaryMark.empty();
    const bool keepsBase = n.base == 16 || binary || (n.base == 8 && letterOfBase(8, to));
    const int base = keepsBase ? n.base : 16;
    std::string mark;
    if (keepsBase && n.letter && to.lexicon.radixLetters.find(n.letter) != none)
        mark = std::string("&") + n.letter;
    else
        mark = base == 2 ? std::string(to.values.binaryMark) : base == 8 ? "&O" : "&H";
    const std::string digits =
        keepsBase ? std::string(n.digits)
                  : hexDigits(*u, (n.digits.size() * bitsPerDigit(n.base) + 3) / 4);

    std::vector<std::string> variants{digits};
    const std::size_t significant = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    if (significant > 0)
        variants.push_back(digits.substr(significant));
    // A type mark is kept where the target needs it for the value or for the type; one that the
    // target's reading of the digits alone gives already is left out ("&HFFFFS" of VB.NET is
    // "&HFFFF" in VBA).
    for (const std::string& variant : variants) {
        const std::uint64_t v = *digitsValue(variant, base);
        const auto reads = [&](const NumberSuffix* suffix) {
            return radixReading(v, variant.size(), base, suffix, to.values.radixWidth) == value;
        };
        const auto written = [&](const NumberSuffix* suffix) {
            return mark + variant + (suffix ? std::string(suffix->text) : std::string());
        };
        if (n.suffix) {
            if (reads(nullptr) &&
                unsuffixedType(v, variant.size(), base, to.values.radixWidth) == n.suffix->type)
                return written(nullptr);
            if (const NumberSuffix* same = suffixFor(n.suffix->type, to, true, false);
                same && reads(same))
                return written(same);
        }
        if (reads(nullptr))
            return written(nullptr);
        for (const NumberSuffix& suffix : to.values.numberSuffixes) {
            if (reads(&suffix))
                return written(&suffix);
        }
    }
    throw Untranslatable(std::string(to.name) + " has no literal of the number " +
                         (value->negative ? "-" : "") + std::to_string(value->magnitude));
}

} // namespace

bool isSuffixAfter(std::string_view number, std::string_view text, const CodeStyle& style)
{
    const Number n = parts(number, style);
    return n.rest.empty() && findSuffix(style, text, n.base != 10) != nullptr;
}

std::string translateNumber(std::string_view number, std::string_view suffix, const CodeStyle& from,
                            const CodeStyle& to)
{
    const Number n = parse(number, suffix, from);
    return n.base == 10 ? decimalNumber(n, to) : radixNumber(n, from, to);
}

std::optional<std::uint64_t> wholeNumber(std::string_view number, const CodeStyle& style)
{
    const Number n = parts(number, style);
    if (n.digits.empty() || !n.rest.empty() || !n.exponent.empty() || n.digits.find('.') != none)
        return std::nullopt;
    return digitsValue(n.digits, n.base);
}
