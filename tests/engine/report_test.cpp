/*
 * Checks the text of the nozzle-load check report, built by evaluating a sample input and then
 * composing the report from that input and its evaluation. Whole reports are compared byte for
 * byte against fixture files; the other tests pick out single lines to pin the unit words, the
 * field layout, the verdict texts at the 2.0 limit, inf and nan ratios, and the sentence added
 * when Table 4's printed resultants are chosen. Every expected line ends in "\r\n", so the
 * report's line endings are part of what is tested.
 */
#include "report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "evaluation.h"
#include "sample_inputs.h"

namespace {
std::string readFixture(const std::string& name) {
    // Binary mode keeps the fixture's "\r\n" endings as they are on disk. A missing file records a
    // failure here and returns an empty string, so the comparison that follows fails as well.
    std::ifstream in(std::string(QUENMAR_FIXTURES_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string reportOf(const NozzleCheckInput& in) {
    // The evaluation is computed from the same input it is composed with, so each test only has to
    // edit the input.
    return ComposeCheckReport(in, EvaluateNozzleLoads(in));
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

TEST(report_test, example_report_matches_byte_for_byte) {
    EXPECT_EQ(reportOf(endTopNewtonInput()), readFixture("reports/end-top-n.txt"));
}

TEST(report_test, passed_report_ends_in_the_closing_sentence_after_an_empty_line) {
    const std::string text = reportOf(endTopNewtonPassedInput());
    const std::string ending =
        "   MrCA < 1.5(MrST4+MrDT4)\r\n"
        "      = 2698.5  < 1.5 x (  3127 + 1798  ) = 7387.5   . . . Passed\r\n"
        "\r\n"
        "As shown above, the Nozzle Loads are satisfied on API STD 610 Requirements.\r\n";
    // Without this guard, a report shorter than the ending would make the substr position wrap
    // round as an unsigned value, and substr would throw.
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    // 1600/1780 is 0.8988..., which prints as 0.90 in its field.
    EXPECT_TRUE(contains(text, "|  1600/1780  | =  0.90 < 2.0  . . . Passed\r\n"));
}

TEST(report_test, failed_report_ends_with_the_combined_moment_line) {
    const std::string text = reportOf(endTopNewtonInput());
    // The sample input fails somewhere earlier, so the closing sentence is left out, even though
    // the last line, the combined moment check, still reads Passed.
    EXPECT_FALSE(contains(text, "As shown above"));
    EXPECT_TRUE(text.ends_with(". . . Passed\r\n"));
}

TEST(report_test, lb_report_converts_lever_arms_with_feet) {
    NozzleCheckInput in = endTopNewtonInput();
    in.nUnit = UnitUS;
    const std::string text = reportOf(in);
    EXPECT_TRUE(contains(
        text, "   MxCA = MxSA + MxDA - [(FySA)(zS)+(FyDA)(zD)-(FzSA)(yS)-(FzDA)(yD)]/304.8\r\n"));
    EXPECT_TRUE(contains(
        text, "   MyCA = MySA + MyDA + [(FxSA)(zS)+(FxDA)(zD)-(FzSA)(xS)-(FzDA)(xD)]/304.8\r\n"));
    EXPECT_TRUE(contains(
        text, "   MzCA = MzSA + MzDA - [(FxSA)(yS)+(FxDA)(yD)-(FySA)(xS)-(FyDA)(xD)]/304.8\r\n"));
    // MyCA = -200 + 133500 / 304.8 = 237.99...; MxCA = 2300 + 870000 / 304.8 = 5154.33...
    EXPECT_TRUE(contains(text, "        = 5154.3 ft-lb\r\n"));
    EXPECT_TRUE(contains(text, "        = 238.0 ft-lb\r\n"));
    EXPECT_TRUE(contains(text, "      FxST4 = 3110 lb,   FyST4"));
    // In lb units the lever-arm divisor 304.8 takes the place of 1000.
    EXPECT_FALSE(contains(text, "]/1000"));
}

TEST(report_test, unit_and_nozzle_words) {
    struct Case {
        int nUnit;
        int nPumpType;
        const char* szForce;
        const char* szMoment;
        const char* szSuction;
        const char* szDischarge;
        const char* szMyCA;  // the lever arms go to metres for kg-m and N-m, to feet for ft-lb
    };
    // The pump type chooses the suction and discharge nozzle words through NozzleTypesOfPumpType,
    // and the unit chooses the force and moment words.
    const Case cases[] = {
        {UnitKg, EndTop, "kg", "kg-m", "End", "Top", "-66.5"},
        {UnitSI, TopTop, "N", "N-m", "Top", "Top", "-66.5"},
        {UnitUS, SideSide, "lb", "ft-lb", "Side", "Side", "238.0"},
    };
    for (const auto& c : cases) {
        NozzleCheckInput in = endTopNewtonInput();
        in.nUnit = c.nUnit;
        const NozzleTypePair types = NozzleTypesOfPumpType(c.nPumpType);
        in.nSucNozzType = types.nSucNozzType;
        in.nDisNozzType = types.nDisNozzType;
        const std::string text = reportOf(in);
        const std::string f = c.szForce;
        const std::string m = c.szMoment;
        EXPECT_TRUE(contains(
            text, "   For Suction, " + std::string(c.szSuction) + " Nozzle of Size 6(in)\r\n"));
        EXPECT_TRUE(contains(
            text, "   For Discharge, " + std::string(c.szDischarge) + " Nozzle of Size 4(in)\r\n"));
        // These applied values come out the same in every unit; only the unit word after them
        // changes.
        EXPECT_TRUE(contains(text, "FrDA = 3701 " + f + "\r\n"));
        EXPECT_TRUE(contains(text, "MrDA = 1106 " + m + "\r\n"));
        EXPECT_TRUE(contains(text, " = 4550 " + f + "\r\n"));
        EXPECT_TRUE(contains(text, "^0.5 = 4587.2 " + f + "\r\n"));
        EXPECT_TRUE(contains(text, "        = " + std::string(c.szMyCA) + " " + m + "\r\n"));
    }
}

// A value wider than its field gets no padding, and the next label follows straight after the
// comma; the expected lines pin that exact text.
TEST(report_test, long_values_run_into_the_next_label) {
    NozzleCheckInput in = endTopNewtonInput();
    in.nUnit = UnitUS;
    in.nAppliedSuc[3] = -2000;
    in.nAppliedSuc[4] = 500;
    in.nAppliedSuc[5] = 300;
    std::string text = reportOf(in);
    // MrSA = (2000² + 500² + 300²)^0.5 = 4340000^0.5 = 2083.27..., printed as 2083.
    EXPECT_TRUE(contains(
        text,
        "\r\n      MxSA = -2000 ft-lb,ySA = 500 ft-lb, MzSA = 300 ft-lb, MrSA = 2083 ft-lb\r\n"));

    in.nUnit = UnitKg;
    in.strAllowDis[3] = L"12345";
    in.strAllowDis[4] = L"-1500";
    in.strAllowDis[5] = L"800";
    // MrDT4 = (12345² + 1500² + 800²)^0.5 = 155289025^0.5 = 12461.50..., which rounds to 12462.
    text = reportOf(in);
    EXPECT_TRUE(contains(text,
                         "\r\n      MxDT4 = 12345 kg-m,MyDT4 = -1500 kg-m,MzDT4 = 800 kg-m,  MrDT4 "
                         "= 12462 kg-m\r\n"));
}

TEST(report_test, verdict_texts_at_the_boundaries) {
    NozzleCheckInput in;
    in.nSucSize = in.nDisSize = 2;
    in.strAllowSuc = {L"500", L"800", L"8", L"1200", L"1600", L"8"};
    in.strAllowDis = {L"600", L"800", L"8", L"1200", L"1600", L"8"};
    in.nAppliedSuc = {1000, 1, 1, 1, 1, 1};     // ratio exactly 2.0
    in.nAppliedDis = {1800, 2400, 0, 1, 1, 1};  // FrDA 3000 against FrDT4 1000: sum > 2
    const std::string text = reportOf(in);
    // A ratio of exactly 2.00 still passes, so the limit includes 2.0 itself.
    EXPECT_TRUE(
        contains(text, "   |FxSA/FxST4| = |  1000/500   | =  2.00 < 2.0  . . . Passed\r\n"));
    EXPECT_TRUE(contains(text, " > 2.0   . . . Fail\r\n"));  // discharge F.1.2-b fail text

    in.nAppliedSuc = {1800, 2400, 0, 1, 1, 1};
    // The suction F.1.2-b fail text prints the limit as "2", while the discharge one prints "2.0";
    // here the suction line is followed directly by the FrDA line.
    EXPECT_TRUE(contains(reportOf(in), " > 2   . . . Fail\r\n   FrDA"));  // suction F.1.2-b
}

TEST(report_test, undefined_ratios_print_in_their_fields) {
    NozzleCheckInput in = endTopNewtonInput();
    in.strAllowSuc[0] = L"";  // 1200 / 0: inf
    in.strAllowDis = {L"", L"", L"", L"", L"", L""};
    in.nAppliedDis[0] = 0;  // 0 / 0: nan
    const std::string text = reportOf(in);
    // A blank suction X allowable prints as 0, so the ratio 1200/0 shows as inf and fails.
    EXPECT_TRUE(contains(text, "   |FxSA/FxST4| = |  1200/0     | =   inf > 2.0  . . . Fail\r\n"));
    EXPECT_TRUE(contains(text, "   |FxDA/FxDT4| = |     0/0     | =   nan > 2.0  . . . Fail\r\n"));
    // With every discharge allowable blank, the discharge resultant is 0, and dividing by it gives
    // inf.
    EXPECT_TRUE(contains(text, "/ 1.5 / 0      =   inf > 2.0   . . . Fail\r\n"));
    // MrDT4 is 0 here, so the combined limit is 1.5 × 3225 = 4837.5, and that line still passes.
    EXPECT_TRUE(contains(text, "1.5 x (  3225 + 0     ) = 4837.5   . . . Passed\r\n"));
}

// With Table 4's printed resultants chosen, only FrT4, MrT4 and what is tested against them
// change, and one sentence under the allowables says where each nozzle's came from.
TEST(report_test, printed_resultants_change_their_values_and_add_one_sentence) {
    NozzleCheckInput in = endTopNewtonInput();
    in.nResultants = ResultantsTable;
    // The second fixture holds the whole report with Table 4's printed resultants chosen.
    EXPECT_EQ(reportOf(in), readFixture("reports/end-top-n-table.txt"));

    struct Case {
        const char* szWhat;
        void (*edit)(NozzleCheckInput&);
        const char* szSentence;
    };
    // Typing any allowable of a nozzle makes that nozzle's FrT4 and MrT4 a root-sum-square again,
    // and the sentence names which nozzles this applies to.
    const Case cases[] = {
        {"suction typed", [](NozzleCheckInput& i) { i.strAllowSuc[3] = L"2400"; },
         "      MxDT4 = 1330 N-m,  MyDT4 = 680 N-m,   MzDT4 = 1000 N-m,  MrDT4 = 1800 N-m\r\n"
         "   FrST4, MrST4 root-sum-square (allowables not Table-4's own); FrDT4, MrDT4 as "
         "Table-4 prints them.\r\n\r\n2. Applied"},
        {"discharge typed", [](NozzleCheckInput& i) { i.strAllowDis[0] = L"2000"; },
         "   FrST4, MrST4 as Table-4 prints them; FrDT4, MrDT4 root-sum-square (allowables not "
         "Table-4's own).\r\n"},
        {"both typed",
         [](NozzleCheckInput& i) {
             i.strAllowSuc[0] = L"3000";
             i.strAllowDis[0] = L"2000";
         },
         "   FrST4, MrST4, FrDT4, MrDT4 root-sum-square (allowables not Table-4's own).\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        // Each case edits its own copy, so one case's typed values do not carry over into the
        // next.
        NozzleCheckInput typed = in;
        c.edit(typed);
        EXPECT_TRUE(contains(reportOf(typed), c.szSentence)) << reportOf(typed);
    }
}
