// Prints the Gambas style's keywords, one a line, for gambas_keywords.sh to try on Gambas's
// own compiler.
#include "model/styles/lexicons.h"

#include <cstdio>
#include <string_view>

int main()
{
    for (const std::string_view word : codestyles::gambasLexicon.keywords)
        std::printf("%.*s\n", static_cast<int>(word.size()), word.data());
    return 0;
}
