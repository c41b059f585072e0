/*
 * Checks that AppendKeptCase writes a CheckCase as bytes that KeptCaseOf turns back into an equal
 * case, field by field. EveryFieldSet sets every field away from its default, including texts with
 * quotes, commas, line breaks, invalid bytes, a NUL and a lone surrogate. The second test appends
 * two records and decodes each from its own slice, so one record's end must be where the next one
 * starts.
 */
#include "kept_case.h"

#include <gtest/gtest.h>

namespace {

// Every field of a case set, none to its default, texts with what a conversion would change.
CheckCase EveryFieldSet() {
    // Quote, comma, line break, a 0xFF byte and an embedded NUL.
    static constexpr char kName[] = "P-1 \"hot\",\nseismic \xff\0x";
    CheckCase checkCase;
    // Subtracting one drops only the terminator, so the inner NUL is kept.
    checkCase.strName.assign(kName, sizeof kName - 1);
    checkCase.nPumpType = SideSide;
    checkCase.nUnit = UnitUS;
    checkCase.suction.strSize = L" 6";
    // The int range's extremes must come back without loss.
    checkCase.suction.nPosition = {-450, 2147483647, -2147483647 - 1};
    checkCase.suction.nApplied = {1, -2, 3, -4, 5, -6};
    // An empty text and an absent value must stay distinct, and the lone surrogate must not be
    // converted.
    checkCase.suction.strAllowable = {L"", std::nullopt, L"17 60", L"\xd800", L"2050", L"x"};
    checkCase.discharge.strSize = std::nullopt;
    checkCase.discharge.nPosition = {7, 8, 9};
    checkCase.discharge.nApplied = {10, 11, 12, 13, 14, 15};
    // Only the last allowable is set, so the other slots keep their default.
    checkCase.discharge.strAllowable[5] = L"1234";
    checkCase.strOutput = L"reports/p1.txt";
    checkCase.strPump = " P-1 ";
    checkCase.axes = ModelAxes{{2, -1}, {1, 1}};
    checkCase.bLoadsOnPipe = true;
    checkCase.dAllowableFactor = 1.2345678901234567;
    checkCase.strSuctionNode = "1010";
    checkCase.strDischargeNode = "node 20";
    return checkCase;
}

void ExpectSameNozzle(const NozzleCase& a, const NozzleCase& b) {
    EXPECT_EQ(a.strSize, b.strSize);
    EXPECT_EQ(a.nPosition, b.nPosition);
    EXPECT_EQ(a.nApplied, b.nApplied);
    EXPECT_EQ(a.strAllowable, b.strAllowable);
}

void ExpectSame(const CheckCase& a, const CheckCase& b) {
    EXPECT_EQ(a.strName, b.strName);
    EXPECT_EQ(a.nPumpType, b.nPumpType);
    EXPECT_EQ(a.nUnit, b.nUnit);
    ExpectSameNozzle(a.suction, b.suction);
    ExpectSameNozzle(a.discharge, b.discharge);
    EXPECT_EQ(a.strOutput, b.strOutput);
    EXPECT_EQ(a.strPump, b.strPump);
    // Stops before dereferencing when only one side has axes.
    ASSERT_EQ(a.axes.has_value(), b.axes.has_value());
    if (a.axes) {
        EXPECT_EQ(a.axes->shaft, b.axes->shaft);
        EXPECT_EQ(a.axes->up, b.axes->up);
    }
    EXPECT_EQ(a.bLoadsOnPipe, b.bLoadsOnPipe);
    EXPECT_EQ(a.dAllowableFactor, b.dAllowableFactor);
    EXPECT_EQ(a.strSuctionNode, b.strSuctionNode);
    EXPECT_EQ(a.strDischargeNode, b.strDischargeNode);
}

TEST(kept_case_test, every_field_comes_back_as_it_was) {
    const CheckCase original = EveryFieldSet();
    // The prefix shows that appending keeps what the string already held; substr(6) skips it.
    std::string strKept = "before";
    AppendKeptCase(original, strKept);
    ExpectSame(KeptCaseOf(std::string_view(strKept).substr(6)), original);
}

TEST(kept_case_test, default_case_comes_back_as_it_was_among_others) {
    std::string strKept;
    AppendKeptCase(EveryFieldSet(), strKept);
    // The first record ends where the second begins, so each slice decodes on its own.
    const std::size_t nFirst = strKept.size();
    AppendKeptCase(CheckCase{}, strKept);
    ExpectSame(KeptCaseOf(std::string_view(strKept).substr(nFirst)), CheckCase{});
    ExpectSame(KeptCaseOf(std::string_view(strKept).substr(0, nFirst)), EveryFieldSet());
}

}  // namespace
