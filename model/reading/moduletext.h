#pragma once

#include "model/reading/module.h"
#include "model/reading/propertyreader.h"
#include "model/reading/readingreport.h"

#include <string>
#include <string_view>
#include <vector>

// A text to read as a module, in UTF-8: as it is, or read as Windows-1252 where it is not
// UTF-8.
class ModuleText
{
public:
    explicit ModuleText(std::string_view bytes);

    std::string_view utf8() const { return m_converted.empty() ? m_bytes : m_converted; }
    bool windows1252() const { return m_windows1252; }

private:
    std::string_view m_bytes;
    std::string m_converted;
    bool m_windows1252 = false;
};

// A text parsed as a module in the style that reads it, with its properties read.
struct ChosenModule
{
    Module module;
    ModuleReading reading;
    std::size_t lines = 0; // the text's lines
};

// The style that reads a text, as readCodeText says (codereader.h): the header's, or the one
// that finds the most properties, the style in use on a tie.
// loneFields as readProperties takes it.
ChosenModule chooseModule(std::string_view utf8, CodeStyleId inUse, bool loneFields = true);

// The entries for the whole text: its code page, and that it holds no property code.
std::vector<ReportEntry> wholeTextEntries(const ModuleText& text, std::size_t lines,
                                          bool noPropertyCode);
