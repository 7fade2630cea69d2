// Every public field, taken where none is named: those that no property can hold as they are
// declared stay public fields, each noted with its place and why, and the others are taken; a
// field named that no property can hold is refused.
#include "model/encapsulation/encapsulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string vbaClass = "Option Explicit\n"
                             "#If Tracing Then\n"
                             "Public Trace As Boolean\n"
                             "#End If\n"
                             "Public WithEvents Book As Workbook\n"
                             "Public Name As String\n"
                             "Public Sub Close()\n"
                             "    If Trace Then Debug.Print Name\n"
                             "End Sub\n";

const std::string gambasClass = "' Gambas class file\n"
                                "Static Public Count As Integer\n"
                                "Public Cells[4] As Integer\n";

TEST(EveryPublicField, LeavesThoseThatNoPropertyHolds)
{
    const Encapsulation result = encapsulate(vbaClass, CodeStyleId::Vba, {});
    ASSERT_TRUE(result.written());
    EXPECT_EQ(result.properties, std::vector<std::string>{"Name"});
    const std::vector<EncapsulationRefusal> left = {
        {3, "field Trace left as it is: it stands inside #If"},
        {5, "field Book left as it is: a WithEvents field: its event procedures are named after "
            "it"}};
    EXPECT_EQ(result.leftAsTheyAre, left);
    // Their declarations and their uses are the class's own still.
    EXPECT_TRUE(result.text.starts_with("Option Explicit\n"
                                        "#If Tracing Then\n"
                                        "Public Trace As Boolean\n"
                                        "#End If\n"
                                        "Public WithEvents Book As Workbook\n"
                                        "Private m_Name As String\n"));
    EXPECT_NE(result.text.find("    If Trace Then Debug.Print m_Name\n"), std::string::npos);
}

TEST(EveryPublicField, WithNoneThatAPropertyHoldsIsRefusedWithWhyOfEach)
{
    const Encapsulation result = encapsulate(gambasClass, CodeStyleId::Gambas, {});
    EXPECT_FALSE(result.written());
    const std::vector<EncapsulationRefusal> why = {
        {2, "field Count: a Static field: the property written would not be shared"},
        {3, "field Cells: a property does not hold an array"}};
    EXPECT_EQ(result.refusals, why);
    EXPECT_TRUE(result.leftAsTheyAre.empty());
    EXPECT_TRUE(result.text.empty());
}

TEST(EveryPublicField, NamedIsRefusedWhereNoPropertyHoldsIt)
{
    const Encapsulation result =
        encapsulate(vbaClass, CodeStyleId::Vba, {.fields = {"Name", "book"}});
    EXPECT_FALSE(result.written());
    const std::vector<EncapsulationRefusal> why = {
        {5, "field Book: a WithEvents field: its event procedures are named after it"}};
    EXPECT_EQ(result.refusals, why);
    EXPECT_TRUE(result.leftAsTheyAre.empty());
}

} // namespace
