#pragma once

#include "model/reading/module.h"
#include "model/reading/moduledeclarations.h"
#include "model/reading/readingreport.h"
#include "model/records/property.h"

#include <string>
#include <vector>

// The properties of a module as records: every property that the module has is found, and
// each either becomes a record or is reported once, with its place and why it was left out.
//
// - VBA: the Property Get, Let and Set procedures of one name (in any case) are one property.
// - Gambas: a Property line with its Name_Read function and Name_Write procedure, or its "Use"
//   field; its synonyms are part of it.
// - The default style: the Subs getName and setName.
//
// A property becomes a record when its getter gives back a field and its setter stores its
// value in the same field, with or without a change test (accessorshapes.h); the field is
// declared in the module and named by a prefix and the property's name; the getter's, the
// setter's and the field's types agree (a VBA "String * n" field with String procedures). Its
// help lines are the comment block right above its first member (the Property line in Gambas);
// its default is the field's initializer, in VBA its assignment in Class_Initialize.
//
// In a text that holds property code and nothing else of a class (no other procedure, enum,
// type, event...), as the writer writes it, a Private field that no property uses is a record
// with neither a getter nor a setter: its prefix is the previous record's when it starts with
// it, else split off as fieldprefix.h says.
struct ModuleReading
{
    std::vector<TProperty> properties;
    std::vector<ReportEntry> report; // in line order
    OtherCode rest;
    // The types of the module that are values although the style takes them for objects: its
    // enums and user types, and those that a Property Let takes.
    std::vector<std::string> valueTypes;
    // How many properties the style found, taken or left out: the style that finds most reads
    // the text.
    std::size_t found = 0;
    // The names that the module's members have, and the fields that its properties use, for
    // the field reader.
    std::vector<std::string_view> memberNames;
    std::vector<std::string_view> usedFields;
};

// Fields read by the field reader make no lone records: loneFields false leaves them out.
ModuleReading readProperties(const Module& module, bool loneFields = true);
