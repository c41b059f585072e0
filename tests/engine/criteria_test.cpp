/*
 * Checks the criteria table that EvaluateNozzleLoads builds: seventeen criteria in report order,
 * tagged with paragraph letters a, b and c, and their values, limits, utilisations and verdicts
 * for the sample records. It also tests MakeCriterion's boundary rules, GoverningCriterion's
 * choice of the largest utilisation, and WithinTable4's requirement that every component ratio be
 * at most one.
 */
#include "criteria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "evaluation.h"
#include "sample_inputs.h"

namespace {
// A zero allowable yields infinite or NaN ratios, so the boundary rules are tested with both
// values.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Joining all names and letters checks the whole order at once; only paragraph c criteria use the
// strict below-limit rule.
TEST(criteria_test, table_follows_the_report_order_with_paragraphs_and_rules) {
    const NozzleCheckResult r = EvaluateNozzleLoads(endTopNewtonInput());
    std::string strNames;
    std::string strParagraphs;
    for (const Criterion& c : r.criteria) {
        strNames += std::string(c.szName) + ' ';
        strParagraphs += c.chParagraph;
        EXPECT_EQ(c.rule == CriterionRule::BelowLimit, c.chParagraph == 'c') << c.szName;
    }
    EXPECT_EQ(
        strNames,
        "FxSA FySA FzSA MxSA MySA MzSA FxDA FyDA FzDA MxDA MyDA MzDA SumS SumD FrCA MyCA MrCA ");
    EXPECT_EQ(strParagraphs, "aaaaaaaaaaaabbccc");
}

TEST(criteria_test, example_values_limits_and_verdicts) {
    const NozzleCheckResult r = EvaluateNozzleLoads(endTopNewtonInput());
    const CriteriaTable& c = r.criteria;
    // A component's utilisation is applied over allowable over its limit of 2: 1200 / 3110 / 2.
    EXPECT_DOUBLE_EQ(c[0].dUtilisation, 1200.0 / 3110.0 / 2.0);
    EXPECT_DOUBLE_EQ(c[4].dValue, 600.0 / 1180.0);  // My by magnitude
    EXPECT_DOUBLE_EQ(c[8].dUtilisation, 3600.0 / 1780.0 / 2.0);
    EXPECT_FALSE(c[8].bPassed);
    // SumS adds each resultant over 1.5 times its Table 4 resultant, here 1727 / 1.5 / 4480 for
    // force and 1849 / 1.5 / 3127 for moment, with a limit of 2.
    EXPECT_DOUBLE_EQ(c[kCritSumS].dValue, 1727.0 / 1.5 / 4480.0 + 1849.0 / 1.5 / 3127.0);
    EXPECT_EQ(c[kCritSumS].dLimit, 2.0);
    // Combined: FrCA of (500, -300, 4550) against 1.5 x (4480 + 2555); |MyCA| = 66.5 of 3720.
    EXPECT_DOUBLE_EQ(c[kCritFrCA].dValue, std::sqrt(500.0 * 500 + 300.0 * 300 + 4550.0 * 4550));
    EXPECT_DOUBLE_EQ(c[kCritFrCA].dLimit, 10552.5);
    EXPECT_DOUBLE_EQ(c[kCritMyCA].dValue, 66.5);
    EXPECT_DOUBLE_EQ(c[kCritMyCA].dUtilisation, 66.5 / 3720.0);
    EXPECT_EQ(r.nFail, 1);
    EXPECT_EQ(CountFailed(c), 1);
    // FzDA is 3600 / 1780 / 2, about 1.01, the one failing criterion and the largest utilisation.
    EXPECT_STREQ(CriterionName(GoverningCriterion(c)), "FzDA");
}

// Paragraphs a and b pass at a value equal to the limit, while c needs the value strictly below
// it; NaN and infinity never pass, and a c criterion with limit 0 fails even at 0.
TEST(criteria_test, a_value_at_its_limit_passes_a_and_b_but_fails_c) {
    struct Case {
        int nIndex;
        double dValue, dLimit;
        bool bPassed;
    };
    const Case cases[] = {
        {0, 2.0, 2.0, true},           {0, 2.0000001, 2.0, false},  {0, kInf, 2.0, false},
        {0, kNan, 2.0, false},         {kCritSumD, 2.0, 2.0, true}, {kCritSumD, kNan, 2.0, false},
        {kCritFrCA, 5.0, 5.0, false},  {kCritFrCA, 4.9, 5.0, true}, {kCritMrCA, 0.0, 0.0, false},
        {kCritMyCA, kNan, 5.0, false},
    };
    for (const Case& c : cases) {
        const Criterion crit = MakeCriterion(c.nIndex, c.dValue, c.dLimit);
        EXPECT_EQ(crit.bPassed, c.bPassed) << crit.szName << " " << c.dValue << " of " << c.dLimit;
    }
}

// Ties keep the lower index and infinity beats any finite value, while a NaN outranks everything,
// with the lowest-index NaN chosen.
TEST(criteria_test, governing_criterion_takes_the_first_of_equals_and_nan_first) {
    // Value-initialised, so every other utilisation is 0.
    CriteriaTable criteria{};
    const auto setUtil = [&](int i, double d) { criteria[std::size_t(i)].dUtilisation = d; };
    setUtil(3, 0.9);
    setUtil(7, 0.9);
    EXPECT_EQ(GoverningCriterion(criteria), 3);
    setUtil(9, kInf);
    EXPECT_EQ(GoverningCriterion(criteria), 9);
    setUtil(11, kNan);
    EXPECT_EQ(GoverningCriterion(criteria), 11);
    setUtil(0, kNan);
    EXPECT_EQ(GoverningCriterion(criteria), 0);
}
}  // namespace

namespace {
TEST(criteria_test, within_table4_needs_every_component_ratio_at_most_one) {
    // The passed example's greatest ratio is 0.90, the failed one's 2.02.
    EXPECT_FALSE(WithinTable4(EvaluateNozzleLoads(endTopNewtonInput()).criteria));
    NozzleCheckInput in = endTopNewtonPassedInput();
    EXPECT_TRUE(WithinTable4(EvaluateNozzleLoads(in).criteria));
    // Allowables this large keep every ratio small, so only the discharge Fz set below decides.
    const LoadTexts strLarge = {L"100000", L"100000", L"100000", L"100000", L"100000", L"100000"};
    in.strAllowSuc = in.strAllowDis = strLarge;
    in.nAppliedDis[2] = 100000;  // a ratio of exactly 1 is within
    EXPECT_TRUE(WithinTable4(EvaluateNozzleLoads(in).criteria));
    in.nAppliedDis[2] = 100001;
    EXPECT_FALSE(WithinTable4(EvaluateNozzleLoads(in).criteria));
    in.strAllowSuc[0] = L"0";  // 0 / 0 or x / 0 is never within
    in.nAppliedDis[2] = 1;
    EXPECT_FALSE(WithinTable4(EvaluateNozzleLoads(in).criteria));
}
}  // namespace
