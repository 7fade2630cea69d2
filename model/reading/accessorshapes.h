#pragma once

#include "model/reading/module.h"

#include <optional>
#include <string_view>
#include <vector>

// The shapes of a getter's and a setter's body that a property record holds, told on the
// body's code tokens: any layout and case, statements joined by ":", a one-line If, "Me." or
// not. Everything else (a second statement, a computed value, a call) is not one of them.

// What a getter gives back: its field, whether with "Set", whether it asks IsObject first.
struct GetterShape
{
    std::string_view field;  // as the text names it
    bool withSet = false;    // "Set Name = field"
    bool eitherKind = false; // "If IsObject(field) Then Set Name = field Else Name = field"
};

// What a setter stores: its field, with a change test or without.
struct SetterShape
{
    std::string_view field;
    bool test = false;    // "If field <> value Then", "If Not field Is value Then", the kinds'
                          // test, or "If field = value Then Exit/Return" before it
    bool withSet = false; // "Set field = value"
};

// The getter's shape of a procedure whose body gives back a field, or nothing. name is the
// procedure's own name, which a VBA getter assigns.
std::optional<GetterShape> getterShape(const Module& module, const Member& procedure);

// The setter's shape of a procedure that stores its one parameter in a field, or nothing.
std::optional<SetterShape> setterShape(const Module& module, const Member& procedure);

// One "[Set] field = value" of an initializer: the field and the value's text as written.
struct Assignment
{
    std::string_view field;
    std::string_view value;
    std::size_t line = 0;
};

// The assignments of fields that stand alone in a procedure's body (Class_Initialize), in
// their order; other statements are passed over.
std::vector<Assignment> fieldAssignments(const Module& module, const Member& procedure);
