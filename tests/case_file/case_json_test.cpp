// Reading case objects; the error lines of broken files are covered end to end in the tool tests.

#include "case_json.h"

#include <gtest/gtest.h>

namespace {

// Every key at once: allowables given as numbers come back as their text (1350 as L"1350", -5 as
// L"-5"), texts keep their spaces, a numeric size 8 becomes L"8", and positions take the full int
// range.
TEST(case_json_test, full_case_fills_every_field) {
    CheckCase checkCase;
    const auto error = ParseCaseJson(R"({
        "case": "P-1", "pump_type": "side-side", "unit": "lb", "output": "r",
        "resultants": "table",
        "suction": {"size": "10", "position_mm": [1, -2, 3], "applied": [1, 2, 3, 4, 5, 6],
                    "allowable": [1350, " 1700", "", "abc", -5, "12.7"]},
        "discharge": {"size": 8, "position_mm": [-2147483648, 2147483647, 0]}})",
                                     CaseJsonUse::SingleCase, checkCase);
    ASSERT_FALSE(error) << error->Describe();
    EXPECT_EQ(checkCase.strName, "P-1");
    EXPECT_EQ(checkCase.nPumpType, SideSide);
    EXPECT_EQ(checkCase.nUnit, UnitUS);
    EXPECT_EQ(checkCase.nResultants, ResultantsTable);
    // The choice of resultants also carries through into the form's record.
    EXPECT_EQ(ToNozzleCheckInput(checkCase).nResultants, ResultantsTable);
    EXPECT_EQ(checkCase.strOutput, L"r");
    EXPECT_EQ(checkCase.suction.strSize, L"10");
    EXPECT_EQ(checkCase.suction.nPosition, (std::array<int, 3>{1, -2, 3}));
    EXPECT_EQ(checkCase.suction.nApplied, (Loads{1, 2, 3, 4, 5, 6}));
    const std::array<std::optional<std::wstring>, 6> allow = {L"1350", L" 1700", L"",
                                                              L"abc",  L"-5",    L"12.7"};
    EXPECT_EQ(checkCase.suction.strAllowable, allow);
    EXPECT_EQ(checkCase.discharge.strSize, L"8");
    EXPECT_EQ(checkCase.discharge.nPosition, (std::array<int, 3>{-2147483648, 2147483647, 0}));
    // Discharge gave no applied or allowable values, so its loads stay zero and its allowables
    // stay unset rather than empty text.
    EXPECT_EQ(checkCase.discharge.nApplied, Loads{});
    EXPECT_FALSE(checkCase.discharge.strAllowable[0]);
}

// The three bytes ahead of the brace are skipped rather than refused; an object with no keys
// leaves the defaults end-top, kg and rss, with size and output unset.
TEST(case_json_test, empty_object_keeps_the_defaults) {
    CheckCase checkCase;
    ASSERT_FALSE(ParseCaseJson("\xEF\xBB\xBF{}", CaseJsonUse::SingleCase, checkCase));
    EXPECT_EQ(checkCase.nPumpType, EndTop);
    EXPECT_EQ(checkCase.nUnit, UnitKg);
    EXPECT_EQ(checkCase.nResultants, ResultantsRss);
    EXPECT_FALSE(checkCase.suction.strSize);
    EXPECT_FALSE(checkCase.strOutput);
}

// A batch line may not name an output: the error carries that field's name, and fields read before
// it, such as the case name, are kept.
TEST(case_json_test, batch_lines_take_no_output) {
    CheckCase checkCase;
    const auto error =
        ParseCaseJson(R"({"case": "a", "output": "x"})", CaseJsonUse::BatchLine, checkCase);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->strField, "output");
    EXPECT_EQ(checkCase.strName, "a");  // read before the error, for the summary row
}

// Non-ASCII text reaches the wide output intact, while a byte that is not UTF-8 makes the whole
// line invalid JSON instead of being replaced.
TEST(case_json_test, unicode_text_survives) {
    CheckCase checkCase;
    ASSERT_FALSE(
        ParseCaseJson(R"({"output": "보고서/펌프 1"})", CaseJsonUse::SingleCase, checkCase));
    EXPECT_EQ(checkCase.strOutput, L"보고서/펌프 1");
    const auto error = ParseCaseJson("{\"output\": \"\xFF\"}", CaseJsonUse::SingleCase, checkCase);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->strReason.starts_with("not valid JSON")) << error->strReason;
}

// Depth is counted from the outer value and refused past 64 levels, for arrays and objects alike;
// 64 objects under the suction key make 65. An unclosed run of 70,000 brackets fails on depth, and
// brackets inside a string, even after an escaped quote, are not counted.
TEST(case_json_test, nesting_is_bounded_before_parsing) {
    struct Row {
        std::string strWhat, strJson;
        bool bTooDeep;
    };
    const auto nested = [](int nLevels, const char* szOpen, const char* szClose) {
        std::string text;
        for (int i = 0; i < nLevels; ++i) text += szOpen;
        text += "1";
        for (int i = 0; i < nLevels; ++i) text += szClose;
        return text;
    };
    const Row rows[] = {
        {"70,000 arrays, unclosed", std::string(70000, '['), true},
        {"65 arrays", nested(65, "[", "]"), true},
        {"64 arrays", nested(64, "[", "]"), false},
        {"65 objects", nested(65, "{\"a\":", "}"), true},
        {"objects under a case key", "{\"suction\": " + nested(64, "{\"a\":", "}") + "}", true},
        {"brackets inside a string", "{\"case\": \"" + std::string(100, '[') + "\\\"{\"}", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strWhat);
        CheckCase checkCase;
        const auto error = ParseCaseJson(row.strJson, CaseJsonUse::BatchLine, checkCase);
        // Rows that are not too deep may still fail for another reason, so only whether the depth
        // text appears is compared, and any error's description must stay under 120 characters.
        ASSERT_TRUE(error || !row.bTooDeep);
        const bool bTooDeep =
            error && error->strReason.find("nested deeper than 64") != std::string::npos;
        EXPECT_EQ(bTooDeep, row.bTooDeep) << (error ? error->Describe() : "");
        if (error) {
            EXPECT_LT(error->Describe().size(), 120u) << error->Describe();
        }
    }
}

// The error names the first bad field in file order. A repeated key counts as bad where it appears
// again, so {"suction": {"size": 6, "applied": 1, "size": 8}} names applied, which fails before
// the second size is reached.
TEST(case_json_test, first_bad_field_is_the_first_in_the_file) {
    struct Row {
        std::string strJson, strField;
    };
    const Row rows[] = {
        {R"({"unit": "kN", "pump_type": "x"})", "unit"},
        {R"({"pump_type": "x", "unit": "kN"})", "pump_type"},
        {R"({"suction": {"size": true, "applied": 1}})", "suction.size"},
        {R"({"zzz": 1, "aaa": 1})", "zzz"},
        // A key given twice is named where it appears the second time.
        {R"({"pump_type": "x", "unit": "N", "unit": "kg"})", "pump_type"},
        {R"({"unit": "N", "unit": "kg", "pump_type": "x"})", "unit"},
        {R"({"unit": "N", "suction": {"size": true}, "unit": "kg"})", "suction.size"},
        {R"({"suction": {"size": 6, "size": 8}, "unit": "kN"})", "suction.size"},
        {R"({"suction": {"size": 6, "applied": 1, "size": 8}})", "suction.applied"},
        {R"({"discharge": {"applied": [1, 2, 3, 4, 5, 6], "applied": 1}})", "discharge.applied"},
    };
    for (const Row& row : rows) {
        CheckCase checkCase;
        const auto error = ParseCaseJson(row.strJson, CaseJsonUse::SingleCase, checkCase);
        ASSERT_TRUE(error) << row.strJson;
        EXPECT_EQ(error->strField, row.strField) << row.strJson;
    }
}

// Describe escapes control characters in keys and values (a tab as \t, U+001B as \x1b), lists the
// keys or values allowed, and cuts a long value: 50 x's and an accented letter show as 37 x's and
// "...".
TEST(case_json_test, error_texts_stay_on_one_line) {
    struct Row {
        std::string strJson, strDescribe;
    };
    const Row rows[] = {
        {R"({"a\nb": 1})",
         R"(a\nb: unknown key (pump_type, unit, resultants, suction, discharge, case, output, pump, axes, loads_on, allowable_factor))"},
        {R"({"suction": {"x\ty\u001b": 1}})",
         R"(suction.x\ty\x1b: unknown key (size, position_mm, applied, allowable))"},
        {R"({"suction": {"size": 1, "size": 2}})", R"(suction.size: key given twice)"},
        {R"({"unit": "k\nN"})", R"(unit: unknown unit "k\nN" (kg, N or lb))"},
        {R"({"resultants": "RSS"})", R"(resultants: unknown resultants "RSS" (rss or table))"},
        {R"({"resultants": 1})", "resultants: expected a string, found 1"},
        {R"({"unit": [[1], {"a": 2}]})", "unit: expected a string, found an array of 2 values"},
        {"{\"unit\": \"" + std::string(50, 'x') + "\u00e9\"}",
         "unit: unknown unit \"" + std::string(37, 'x') + "\"... (kg, N or lb)"},
    };
    for (const Row& row : rows) {
        CheckCase checkCase;
        const auto error = ParseCaseJson(row.strJson, CaseJsonUse::SingleCase, checkCase);
        ASSERT_TRUE(error) << row.strJson;
        EXPECT_EQ(error->Describe(), row.strDescribe);
    }
}

}  // namespace
