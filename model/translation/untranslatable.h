#pragma once

#include <string>
#include <utility>

// Why a part of a default has no translation: thrown by the part's reader or writer, caught
// once for the whole default, which is then written as it stands with the note.
struct Untranslatable
{
    explicit Untranslatable(std::string why) : note(std::move(why)) {}
    std::string note;
};
