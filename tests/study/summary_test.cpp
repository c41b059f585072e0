/*
 * Checks the summary's CSV text. CsvCell quotes cells and keeps them from running as formulas.
 * SummaryRows replaces bytes that are not valid UTF-8 with the replacement character in every
 * column but the report path. AppendUtilisation, and the ten-thousandths route through
 * UtilisationTenThousandths and AppendTenThousandths, must print exactly the digits of
 * std::to_chars in fixed form with four decimals.
 */
#include "summary.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "n_example.h"

namespace {

TEST(summary_test, cells_are_quoted_and_kept_from_running_as_formulas) {
    struct Row {
        std::string strText, strCell;
    };
    // A comma or quote forces quoting with inner quotes doubled, and a line break becomes a space.
    // A leading =, +, -, @ or tab gets an apostrophe, while an = further in is left alone. The
    // HYPERLINK text needs both: apostrophe first, then quoting because it holds quotes and
    // commas.
    const Row rows[] = {
        {"P-101", "P-101"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "two lines"},
        {"=1+2", "'=1+2"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"=HYPERLINK(\"u\",\"v\")", "\"'=HYPERLINK(\"\"u\"\",\"\"v\"\")\""},
        {"a=b", "a=b"},
    };
    for (const Row& row : rows) EXPECT_EQ(CsvCell(row.strText), row.strCell) << row.strText;
}

TEST(summary_test, rows_are_valid_utf8_but_report_paths_keep_their_bytes) {
    const std::string kFffd = "\xEF\xBF\xBD";
    SummaryRows rows;
    StudyRow invalid;
    invalid.strCase = std::string("bad\xFF\0name", 9);
    invalid.strPump = "P-1\xFF";
    SetUnchecked(invalid, CaseStatus::Invalid, "line 2: FxSA: expected an integer, found \"\xE9\"");
    rows.Add(invalid);
    StudyRow checked;
    // The two-byte sequence C3 A9 is valid and kept, while the lone 0xC0 is replaced.
    checked.strCase = "caf\xC3\xA9 \xC0";
    checked.strPump = "P-2";
    SetChecked(checked, EvaluateNozzleLoads(NExampleInput()));
    checked.strReport = "out\xFF/caf_.txt";
    checked.strMessage = "msg";
    rows.Add(checked);
    const std::string& strText = rows.Text();
    const std::string strFirst = strText.substr(0, strText.find('\n'));
    EXPECT_TRUE(strFirst.starts_with("bad" + kFffd + kFffd + "name,invalid,")) << strFirst;
    // The lone 0xE9 in the message is replaced and its quotes are doubled. The pump's trailing
    // 0xFF is replaced too.
    EXPECT_TRUE(strFirst.ends_with(" found \"\"" + kFffd + "\"\"\",P-1" + kFffd + ",")) << strFirst;
    const std::string strSecond = strText.substr(strFirst.size() + 1);
    EXPECT_TRUE(strSecond.starts_with("caf\xC3\xA9 " + kFffd + ",failed,")) << strSecond;
    // Only the report path keeps its raw 0xFF; message, pump and the last column follow it
    // unchanged.
    EXPECT_NE(strSecond.find(",out\xFF/caf_.txt,msg,P-2,no\n"), std::string::npos) << strSecond;
}

}  // namespace

namespace {

// The shortcut for usual values must print what the exact conversion prints, and so must the
// ten-thousandths that keep a value in four bytes.
TEST(summary_test, utilisation_digits_match_the_exact_conversion) {
    // Zero of both signs, values that round at the fifth decimal, large values and infinity.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  1.0,
                                  1.00005,
                                  0.12345,
                                  0.99995,
                                  2.00005,
                                  99999.9,
                                  123456.78,
                                  1e300,
                                  1.0112359550561798,
                                  std::numeric_limits<double>::infinity()};
    // A fixed seed makes every run draw the same values.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200000; ++i) {
        // With i % 7 the ceiling runs from 10^-2 up to 10^4.
        const double dMagnitude = std::pow(10.0, static_cast<double>(i % 7) - 2.0);
        values.push_back(std::uniform_real_distribution<double>(0, dMagnitude)(rng));
        // Multiples of 1/20000 = 0.00005 put a 5 in the fifth decimal, so these test how ties
        // round.
        values.push_back(static_cast<double>(rng() % 2000000) /
                         20000.0);  // ties of the 5th decimal
    }
    for (const double dVal : values) {
        char szBuff[400];
        const auto [end, ec] =
            std::to_chars(szBuff, szBuff + sizeof szBuff, dVal, std::chars_format::fixed, 4);
        std::string strOut;
        AppendUtilisation(strOut, dVal);
        ASSERT_EQ(strOut, std::string(szBuff, end)) << dVal;
        // Kept as ten-thousandths (the page's cases), the value prints the same bytes.
        if (const auto nTenThousandths = UtilisationTenThousandths(dVal)) {
            std::string strKept;
            AppendTenThousandths(strKept, *nTenThousandths);
            ASSERT_EQ(strKept, strOut) << dVal;
        } else {
            // No ten-thousandths are given for NaN, a set sign bit (so -0.0 too) or values from
            // 1e5 up.
            ASSERT_TRUE(std::isnan(dVal) || std::signbit(dVal) || dVal >= 1e5) << dVal;
        }
    }
}

}  // namespace
