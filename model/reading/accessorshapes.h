#pragma once

#include "model/reading/module.h"

#include <functional>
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

// A code token of a body as the shapes see it; the end of a statement is an atom too.
struct Atom
{
    std::string_view text; // a name without its escapes: "Right" of "{Right}"
    bool word = false;
    bool end = false; // the end of a statement
};

// A getter's or setter's body, read once into atoms and asked for each shape.
class AccessorBody
{
public:
    AccessorBody(const Module& module, const Member& procedure);

    // The getter's shape of a body that gives back a field, or nothing. A VBA getter assigns
    // the procedure's own name.
    std::optional<GetterShape> getter() const;
    // The setter's shape of a body that stores the one parameter in a field, or nothing.
    std::optional<SetterShape> setter() const;
    // Whether a getter gives its field a new object when it has none, then gives it back: "If f
    // Is Nothing Then Set f = New T" (Gambas: "If Not f Then f = New T[]") before the getter's
    // shape.
    bool createsOnFirstUse() const;
    // Whether the body names any word that isField takes for one of the module's fields.
    bool namesAny(const std::function<bool(std::string_view)>& isField) const;

private:
    std::string_view m_procedure;
    std::string_view m_value;
    std::size_t m_parameters = 0;
    std::vector<Atom> m_atoms;
};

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
