#include "model/editing/textedits.h"

#include <algorithm>

void sortEdits(std::vector<TextEdit>& edits)
{
    // At one place an insertion comes before a replacement that starts there.
    std::stable_sort(edits.begin(), edits.end(), [](const TextEdit& a, const TextEdit& b) {
        if (a.span.begin != b.span.begin)
            return a.span.begin < b.span.begin;
        return a.span.empty() && !b.span.empty();
    });
}

bool editsFit(const std::vector<TextEdit>& edits, std::size_t textSize)
{
    std::size_t end = 0;
    for (const TextEdit& e : edits) {
        if (e.span.begin < end || e.span.end < e.span.begin || e.span.end > textSize)
            return false;
        end = e.span.end;
    }
    return true;
}

std::string applyEdits(std::string_view text, const std::vector<TextEdit>& edits)
{
    std::size_t size = text.size();
    for (const TextEdit& e : edits)
        size = size - e.span.size() + e.text.size();
    std::string out;
    out.reserve(size);
    std::size_t kept = 0;
    for (const TextEdit& e : edits) {
        out.append(text.substr(kept, e.span.begin - kept));
        out.append(e.text);
        kept = e.span.end;
    }
    out.append(text.substr(kept));
    return out;
}
