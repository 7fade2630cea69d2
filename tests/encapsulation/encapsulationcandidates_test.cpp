// The fields that a chooser lists for encapsulation: each with its line, whether it is public and
// the property's name it would get, constants left out.
#include "model/encapsulation/encapsulationcandidates.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const EncapsulationCandidate& c, std::ostream* os)
{
    *os << c.line << ": " << c.name << (c.isPublic ? " public -> " : " private -> ") << c.property
        << (c.unfit.empty() ? "" : " (" + c.unfit + ")");
}

namespace {

using Candidates = std::vector<EncapsulationCandidate>;

TEST(EncapsulationCandidates, ListsAVbaClassFieldsInOrderWithoutItsConstants)
{
    const std::string cls = "Option Explicit\r\n"
                            "Private Const Limit As Long = 10\r\n"
                            "Public Title As String\r\n"
                            "Private mCount As Long, m_total As Double\r\n"
                            "\r\n"
                            "Public Sub Add()\r\n"
                            "    Dim local As Long\r\n"
                            "    mCount = mCount + 1\r\n"
                            "End Sub\r\n";
    EXPECT_EQ(encapsulationCandidates(cls, CodeStyleId::Vba),
              (Candidates{{"Title", 3, true, "Title"},
                          {"mCount", 4, false, "Count"},
                          {"m_total", 4, false, "total"}}));
}

TEST(EncapsulationCandidates, TakesTheGambasSigilOffAPrivateFieldAndChoosesTheStyleAsAsked)
{
    const std::string cls = "' Gambas class file\n"
                            "\n"
                            "Private $sName As String\n"
                            "Public Limit As Integer\n"
                            "\n"
                            "Public Sub Reset()\n"
                            "  $sName = \"\"\n"
                            "End\n";
    const Candidates expected{{"$sName", 3, false, "Name"}, {"Limit", 4, true, "Limit"}};
    EXPECT_EQ(encapsulationCandidates(cls, CodeStyleId::Gambas), expected);
    EXPECT_EQ(encapsulationCandidates(cls, std::nullopt), expected);
}

// A public field that no property can hold as declared is listed with why, so that a chooser
// does not tick it.
TEST(EncapsulationCandidates, SaysWhyAPublicFieldStaysAsItIs)
{
    const std::string cls = "' Gambas class file\n"
                            "Static Public Count As Integer\n"
                            "Public Size As Integer\n"
                            "Static Private $iMade As Integer\n";
    EXPECT_EQ(encapsulationCandidates(cls, CodeStyleId::Gambas),
              (Candidates{{"Count", 2, true, "Count",
                           "a Static field: the property written would not be shared"},
                          {"Size", 3, true, "Size"},
                          {"$iMade", 4, false, "Made"}}));
}

TEST(EncapsulationCandidates, AClassWithoutFieldsListsNone)
{
    EXPECT_TRUE(
        encapsulationCandidates("Public Sub Run()\r\nEnd Sub\r\n", CodeStyleId::Vba).empty());
    EXPECT_TRUE(encapsulationCandidates("", std::nullopt).empty());
}

} // namespace
