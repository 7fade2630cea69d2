#pragma once

#include "model/reading/module.h"

#include <cstddef>
#include <vector>

// A statement that declares fields of the class: a Field member, or, in a style that declares
// a class's fields in a procedure of their own (the default style's Class_Globals), one of
// that procedure's declarations.
struct FieldStatement
{
    const Member* member = nullptr;
    bool ownMember = true; // the member is the statement, with its comments
    Span code;             // from its first code token to its last
    std::size_t firstToken = 0;
    std::size_t endToken = 0; // its code tokens are [firstToken, endToken)
    std::size_t line = 1;
    std::vector<const Variable*> variables;
    // For each name, the first name from it on that has a type of its own, or
    // variables.size(): where a language gives a list's names the type after them.
    std::vector<std::size_t> typedFrom;
    bool isPublic = false; // "Public" or "Global": the others keep a field to the class
    bool isStatic = false;
    bool isConstant = false; // a constant declared in the fields' procedure
    // The access word's token, where one stands before the names.
    std::size_t accessToken = 0;
    bool hasAccessToken = false;
};

// Whether the member is the procedure that declares the class's fields.
bool isFieldsProcedure(const Module& module, const Member& member);

// The module's field statements in text order, its constants declared in the fields' procedure
// among them.
std::vector<FieldStatement> fieldStatements(const Module& module);
