// The readers against the hand-written classes of tests/classes: for each class, what its
// .expected file says a reader must find (tests/classes/README.md), the records taken, the
// properties left out and why, what the report notes, the fields that Paste Fields as
// Properties makes of a whole class with and without all fields, and the rest counted.

#include "model/reading/codereader.h"
#include "model/reading/fieldreader.h"
#include "model/reading/parsereasons.h"
#include "model/reading/reportreasons.h"
#include "tests/support/recordprinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One block of an .expected file: its head ("property Overdraft") and its keys in order.
struct Block
{
    std::string kind; // "property", "left out", "field", "others"
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;

    std::string value(std::string_view key) const
    {
        for (const auto& [k, v] : keys) {
            if (k == key)
                return v;
        }
        return {};
    }
    std::vector<std::string> values(std::string_view key) const
    {
        std::vector<std::string> all;
        for (const auto& [k, v] : keys) {
            if (k == key)
                all.push_back(v);
        }
        return all;
    }
    bool has(std::string_view key) const
    {
        return std::any_of(keys.begin(), keys.end(),
                           [&](const auto& kv) { return kv.first == key; });
    }
};

struct Expectation
{
    std::string className;
    std::string style;
    std::string encoding;
    std::vector<Block> blocks;
};

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

Expectation parse(const fs::path& path)
{
    Expectation e;
    std::istringstream lines(readBytes(path));
    std::string line;
    Block* block = nullptr;
    while (std::getline(lines, line)) {
        if (line.empty() || line.front() == '#') {
            block = line.empty() ? nullptr : block;
            continue;
        }
        if (line.starts_with("  ") && block) {
            const std::string rest = line.substr(2);
            const std::size_t space = rest.find(' ');
            block->keys.emplace_back(rest.substr(0, space), space == std::string::npos
                                                                ? std::string()
                                                                : trimmed(rest.substr(space + 1)));
            continue;
        }
        const auto head = [&](std::string_view kind) {
            return line.starts_with(std::string(kind) + " ") || line == kind;
        };
        if (head("class")) {
            e.className = line.substr(6);
        } else if (head("style")) {
            e.style = line.substr(6);
        } else if (head("encoding")) {
            e.encoding = line.substr(9);
        } else if (head("line breaks")) {
        } else {
            Block b;
            for (const std::string_view kind : {"left out", "property", "field", "others"}) {
                if (head(kind)) {
                    b.kind = kind;
                    b.name = line.size() > kind.size() ? line.substr(kind.size() + 1) : "";
                    break;
                }
            }
            e.blocks.push_back(b);
            block = &e.blocks.back();
        }
    }
    return e;
}

// The class files with their expectations, by their path from tests/classes.
std::vector<std::string> classFiles()
{
    std::vector<std::string> files;
    for (const char* folder : {"vba", "gambas"}) {
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path(PROPWRIGHT_CLASSES_DIR) / folder)) {
            const fs::path path = entry.path();
            if (path.extension() == ".expected")
                continue;
            fs::path expected = path;
            expected.replace_extension(".expected");
            if (fs::exists(expected))
                files.push_back(std::string(folder) + "/" + path.filename().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The expectations' reasons for a property left out, and the readers' reasons that say the
// same in their words.
const std::map<std::string, std::set<std::string_view>> LeftOutReasons = {
    {"has parameters", {reportreasons::GetTakesParameters, reportreasons::SetterTakesMore}},
    {"implements an interface", {reportreasons::ImplementsInterface}},
    {"creates its object on first use", {reportreasons::CreatesOnFirstUse}},
    {"no field", {reportreasons::GetterHasNoField}},
    {"computes its value", {reportreasons::GetComputes, reportreasons::GetterComputes}},
    {"field name does not end with the property name", {reportreasons::FieldNotPrefixAndName}},
    {"does more than store the value",
     {reportreasons::LetDoesMore, reportreasons::SetDoesMore, reportreasons::SetterDoesMore}},
};

// What the expectations note of a record, as the report says it.
const std::map<std::string, std::string_view> Notes = {
    {"friend accessor", reportreasons::WrittenAsPublic},
    {"attribute VB_UserMemId", reportreasons::AttributeNotKept},
    {"static", reportreasons::StaticProperty},
    {"short form", reportreasons::ShortForm},
};

// A field that no property can be made of, as the field reader reports it.
const std::map<std::string, std::string_view> NeverReasons = {
    {"array", reportreasons::Array},          {"conditional", reportreasons::ConditionalField},
    {"static", reportreasons::StaticField},   {"user type", reportreasons::PrivateUserType},
    {"name taken", reportreasons::NameTaken},
};

// Where the readers knowingly differ from an expectation: the class, the field, and what the
// field reader does instead. Gambas names ignore case, so a property "slots" beside "Const
// SLOTS" does not compile (gbc3: "'SLOTS' already declared"): the field's property would take a
// name that the class has.
struct Disagreement
{
    std::string_view file;
    std::string_view field;
    std::string_view reason;
};
constexpr Disagreement Disagreements[] = {
    {"gambas/Toolbar.class", "$slots", reportreasons::NameTaken},
};

const Disagreement* disagreement(std::string_view file, std::string_view field)
{
    for (const Disagreement& d : Disagreements) {
        if (d.file == file && d.field == field)
            return &d;
    }
    return nullptr;
}

const ReportEntry* findEntry(const CodeReading& reading, ReportKind kind, std::string_view name)
{
    for (const ReportEntry& e : reading.report) {
        if (e.kind == kind && e.name == name)
            return &e;
    }
    return nullptr;
}

const TProperty* findRecord(const std::vector<TProperty>& records, std::string_view name)
{
    for (const TProperty& p : records) {
        if (p.Description == name)
            return &p;
    }
    return nullptr;
}

std::vector<std::string> trimmedLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& line : lines)
        out.push_back(trimmed(line));
    return out;
}

class Classes : public testing::TestWithParam<std::string>
{
};

TEST_P(Classes, ReadAsTheirExpectationsSay)
{
    const fs::path classPath = fs::path(PROPWRIGHT_CLASSES_DIR) / GetParam();
    fs::path expectedPath = classPath;
    expectedPath.replace_extension(".expected");
    const Expectation expected = parse(expectedPath);
    const std::string text = readBytes(classPath);
    const CodeReading reading = readCodeText(text);
    SCOPED_TRACE(GetParam());

    EXPECT_EQ(std::string(codeStyle(reading.style).commandName), expected.style);
    const bool windows1252 =
        std::any_of(reading.report.begin(), reading.report.end(),
                    [](const ReportEntry& e) { return e.kind == ReportKind::Windows1252; });
    EXPECT_EQ(windows1252, expected.encoding == "windows-1252");

    std::set<std::string> expectedRecords;
    std::set<std::string> expectedLeftOut;
    for (const Block& b : expected.blocks) {
        if (b.kind == "property") {
            expectedRecords.insert(b.name);
            SCOPED_TRACE("property " + b.name);
            const TProperty* p = findRecord(reading.properties, b.name);
            if (!p) {
                const ReportEntry* why = findEntry(reading, ReportKind::LeftOut, b.name);
                ADD_FAILURE() << "not taken" << (why ? ": " + describe(*why) : std::string());
                continue;
            }
            EXPECT_EQ(p->AType, b.value("type"));
            const std::string access = b.value("access");
            EXPECT_EQ(p->ARead, access != "write only");
            EXPECT_EQ(p->AWrite, access != "read only");
            EXPECT_EQ(p->APrefix + p->Description, b.value("field"));
            EXPECT_EQ(p->APrefix, b.value("prefix"));
            const std::string test = b.value("test");
            if (test != "none") {
                EXPECT_EQ(p->ATest, test == "yes");
            }
            EXPECT_EQ(p->DefaultValue, b.value("default"));
            EXPECT_EQ(trimmedLines(p->Help), b.values("help"));
            for (const std::string& note : b.values("note")) {
                if (note.starts_with("synonym "))
                    continue; // a synonym is part of the property, not written back
                const auto reason = Notes.find(note);
                ASSERT_NE(reason, Notes.end()) << note;
                const bool noted = std::any_of(
                    reading.report.begin(), reading.report.end(), [&](const ReportEntry& e) {
                        return e.kind == ReportKind::Noted && e.name == b.name &&
                               e.reason == reason->second;
                    });
                EXPECT_TRUE(noted) << "note " << note;
            }
        } else if (b.kind == "left out") {
            expectedLeftOut.insert(b.name);
            SCOPED_TRACE("left out " + b.name);
            const ReportEntry* entry = findEntry(reading, ReportKind::LeftOut, b.name);
            if (!entry) {
                ADD_FAILURE() << (findRecord(reading.properties, b.name) ? "taken as a record"
                                                                         : "not reported");
                continue;
            }
            EXPECT_EQ(std::to_string(entry->line), b.value("line"));
            const auto reasons = LeftOutReasons.find(b.value("reason"));
            ASSERT_NE(reasons, LeftOutReasons.end()) << b.value("reason");
            EXPECT_TRUE(reasons->second.contains(entry->reason))
                << describe(*entry) << " for " << b.value("reason");
        } else if (b.kind == "others") {
            const OtherCode& rest = reading.rest;
            EXPECT_EQ(std::to_string(rest.procedures), b.value("procedures"));
            EXPECT_EQ(std::to_string(rest.enums), b.value("enums"));
            EXPECT_EQ(std::to_string(rest.types), b.value("types"));
            EXPECT_EQ(std::to_string(rest.events), b.value("events"));
            EXPECT_EQ(std::to_string(rest.constants), b.value("constants"));
            EXPECT_EQ(std::to_string(rest.declares), b.value("declares"));
        }
    }
    // Nothing else is taken or left out.
    for (const TProperty& p : reading.properties) {
        if (p.ARead || p.AWrite)
            EXPECT_TRUE(expectedRecords.contains(p.Description)) << "taken: " << p.Description;
        else
            ADD_FAILURE() << "a field taken for a property: " << p.Description;
    }
    for (const ReportEntry& e : reading.report) {
        if (e.kind == ReportKind::LeftOut)
            EXPECT_TRUE(expectedLeftOut.contains(e.name)) << describe(e);
        else if (e.kind == ReportKind::NotRead)
            ADD_FAILURE() << e.line << ": " << describe(e);
    }
}

TEST_P(Classes, FieldsAsTheirExpectationsSay)
{
    const fs::path classPath = fs::path(PROPWRIGHT_CLASSES_DIR) / GetParam();
    fs::path expectedPath = classPath;
    expectedPath.replace_extension(".expected");
    const Expectation expected = parse(expectedPath);
    const std::string text = readBytes(classPath);
    SCOPED_TRACE(GetParam());
    const CodeReading publicOnly = readFieldDeclarations(text, {"m_", {"box"}, true, false});
    const CodeReading all = readFieldDeclarations(text, {"m_", {"box"}, true, true});

    // The field a record of the reading was made of.
    const auto madeOf = [](const CodeReading& reading, const std::string& field) {
        return std::any_of(reading.properties.begin(), reading.properties.end(),
                           [&](const TProperty& p) {
                               return p.APrefix + p.Description == field || p.Description == field;
                           });
    };
    std::size_t madeByDefault = 0;
    std::size_t madeWithAll = 0;
    for (const Block& b : expected.blocks) {
        if (b.kind != "field")
            continue;
        SCOPED_TRACE("field " + b.name + " at line " + b.value("line"));
        if (const Disagreement* d = disagreement(GetParam(), b.name)) {
            EXPECT_FALSE(madeOf(all, b.name));
            const ReportEntry* entry = findEntry(all, ReportKind::NotMade, b.name);
            ASSERT_TRUE(entry) << "not reported";
            EXPECT_EQ(entry->reason, d->reason);
            continue;
        }
        const std::string paste = "paste " + b.value("paste");
        if (paste == "paste default") {
            ++madeByDefault;
            ++madeWithAll;
            EXPECT_TRUE(madeOf(publicOnly, b.name));
            EXPECT_TRUE(madeOf(all, b.name));
        } else if (paste == "paste all") {
            ++madeWithAll;
            EXPECT_FALSE(madeOf(publicOnly, b.name));
            EXPECT_TRUE(madeOf(all, b.name));
        } else if (paste.starts_with("paste used by ")) {
            EXPECT_FALSE(madeOf(all, b.name));
            const ReportEntry* entry = findEntry(all, ReportKind::NotMade, b.name);
            ASSERT_TRUE(entry) << "not reported";
            EXPECT_EQ(entry->reason, reportreasons::UsedByProperty);
        } else if (paste.starts_with("paste never (")) {
            const std::string why = paste.substr(13, paste.size() - 14);
            EXPECT_FALSE(madeOf(all, b.name));
            const auto reason = NeverReasons.find(why);
            ASSERT_NE(reason, NeverReasons.end()) << why;
            const bool reported =
                std::any_of(all.report.begin(), all.report.end(), [&](const ReportEntry& e) {
                    return e.name == b.name && e.reason == reason->second;
                });
            EXPECT_TRUE(reported) << "not reported as " << reason->second;
        } else {
            ADD_FAILURE() << "no paste key";
        }
    }
    EXPECT_EQ(publicOnly.properties.size(), madeByDefault);
    EXPECT_EQ(all.properties.size(), madeWithAll);
}

INSTANTIATE_TEST_SUITE_P(HandWritten, Classes, testing::ValuesIn(classFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

} // namespace
