// The keys of a pump study: a case given in a stress model's axes, with loads on the pipe or a
// contract factor, checks exactly as the same case given in the pump's own terms.

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "allowable_loads.h"
#include "case_csv.h"
#include "case_json.h"
#include "evaluation.h"
#include "n_example.h"
#include "report.h"

namespace {

using Vec = std::array<long long, 3>;

// A signed unit axis, with the word a case file uses for it.
struct Axis {
    const char* szName;
    Vec v;
};
// The six signed axes give 36 ordered shaft and up pairs; 12 of them are the same or opposite
// axes, which leaves 24 perpendicular pairs.
const Axis kAxes[] = {{"+X", {1, 0, 0}},  {"-X", {-1, 0, 0}}, {"+Y", {0, 1, 0}},
                      {"-Y", {0, -1, 0}}, {"+Z", {0, 0, 1}},  {"-Z", {0, 0, -1}}};

// An integer cross product, which is zero exactly when two of these unit axes are the same or
// opposite.
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A pump vector written in the model's axes: p.x s + p.y (u x s) + p.z u, worked out here
// rather than by the code under test.
std::string InModel(const std::array<int, 3>& p, const Vec& s, const Vec& u) {
    // y is up cross shaft: with shaft +X and up +Z it is (0,0,1) x (1,0,0) = (0,1,0), so the pump
    // axes are the model axes unchanged.
    const Vec y = Cross(u, s);
    std::string text;
    for (std::size_t i = 0; i < 3; ++i) {
        // Each model component sums the pump components weighted by s, y and u, and the results
        // are joined with commas for a JSON array.
        text += (i ? ", " : "") + std::to_string(p[0] * s[i] + p[1] * y[i] + p[2] * u[i]);
    }
    return text;
}

// The report example with its positions and loads given as texts and the study keys added.
std::string ExampleJson(const std::string& strSucPos, const std::string& strSucLoads,
                        const std::string& strDisPos, const std::string& strDisLoads,
                        const std::string& strKeys) {
    // strKeys goes straight after "unit", so a non-empty one must end with a comma and a blank;
    // the texts go into the arrays as they are.
    return R"({"pump_type": "end-top", "unit": "N", )" + strKeys +
           R"("suction": {"size": 6, "position_mm": [)" + strSucPos + R"(], "applied": [)" +
           strSucLoads + R"(]}, "discharge": {"size": 4, "position_mm": [)" + strDisPos +
           R"(], "applied": [)" + strDisLoads + "]}}";
}

// A parse error fails the test and prints the JSON, but the report is still composed from whatever
// checkCase holds.
std::string ReportOfJson(const std::string& strJson) {
    CheckCase checkCase;
    const auto error = ParseCaseJson(strJson, CaseJsonUse::SingleCase, checkCase);
    EXPECT_FALSE(error) << error->Describe() << "\n" << strJson;
    const NozzleCheckInput input = ToNozzleCheckInput(checkCase);
    return ComposeCheckReport(input, EvaluateNozzleLoads(input));
}

// The reference: the built-in example given directly in pump axes, which every keyed case must
// reproduce exactly.
std::string ExampleReport() {
    const NozzleCheckInput input = NExampleInput();
    return ComposeCheckReport(input, EvaluateNozzleLoads(input));
}

TEST(study_keys_test, every_right_handed_model_gives_the_report_of_the_pump_axes) {
    // The example's positions and loads in pump axes; each model below writes them in its own
    // axes.
    const std::array<int, 3> sucPos{-450, 0, 0}, disPos{0, 300, 420};
    const std::array<int, 3> sucF{1200, -800, 950}, sucM{1500, -600, 900};
    const std::array<int, 3> disF{-700, 500, 3600}, disM{800, 400, -650};
    const std::string strExpected = ExampleReport();
    int nPairs = 0;
    for (const Axis& shaft : kAxes) {
        for (const Axis& up : kAxes) {
            // Same or opposite shaft and up axes give no frame and are skipped, so every pair left
            // is a right-handed frame.
            if (Cross(shaft.v, up.v) == Vec{0, 0, 0}) continue;
            ++nPairs;
            const Vec& s = shaft.v;
            const Vec& u = up.v;
            const std::string strAxes = std::string(R"("axes": {"shaft": ")") + shaft.szName +
                                        R"(", "up": ")" + up.szName + R"("}, )";
            SCOPED_TRACE(strAxes);
            // Each side's loads are its three forces followed by its three moments, each written
            // through the same model axes.
            const std::string strJson = ExampleJson(
                InModel(sucPos, s, u), InModel(sucF, s, u) + ", " + InModel(sucM, s, u),
                InModel(disPos, s, u), InModel(disF, s, u) + ", " + InModel(disM, s, u), strAxes);
            EXPECT_EQ(ReportOfJson(strJson), strExpected);
        }
    }
    // 6 shaft axes times the 4 up axes perpendicular to each.
    EXPECT_EQ(nPairs, 24);
}

TEST(study_keys_test, a_plain_swap_of_y_and_z_is_not_the_y_up_model) {
    // Keying a Y-up model by swapping Y and Z makes it left-handed: the report must differ.
    const std::string strSwapped =
        ExampleJson("-450, 0, 0", "1200, 950, -800, 1500, 900, -600", "0, 420, 300",
                    "-700, 3600, 500, 800, -650, 400", R"("axes": {"shaft": "X", "up": "y"}, )");
    // The swap writes pump y as model +Z, the mirror of up cross shaft, so for example the suction
    // force becomes (1200, 950, -800) instead of (1200, 950, 800). Unsigned, lower-case axis words
    // still parse.
    EXPECT_NE(ReportOfJson(strSwapped), ExampleReport());
    // The right one: pump Y is model -Z.
    const std::string strRight = ExampleJson("-450, 0, 0", "1200, 950, 800, 1500, 900, 600",
                                             "0, 420, -300", "-700, 3600, -500, 800, -650, -400",
                                             R"("axes": {"shaft": "+x", "up": "+Y"}, )");
    // With shaft +X and up +Y, y = Cross(+Y, +X) = (0,0,-1). The suction force (1200, -800, 950)
    // becomes 1200 s - 800 y + 950 u = (1200, 950, 800), as written above.
    EXPECT_EQ(ReportOfJson(strRight), ExampleReport());
}

TEST(study_keys_test, loads_on_the_pipe_are_the_negated_loads_on_the_nozzle) {
    const std::string strPipe =
        ExampleJson("-450, 0, 0", "-1200, 800, -950, -1500, 600, -900", "0, 300, 420",
                    "700, -500, -3600, -800, -400, 650", R"("loads_on": "pipe", )");
    // With loads_on pipe every applied component is negated before the check, so the negated
    // example gives the example's report.
    EXPECT_EQ(ReportOfJson(strPipe), ExampleReport());
    const std::string strNozzle =
        ExampleJson("-450, 0, 0", "1200, -800, 950, 1500, -600, 900", "0, 300, 420",
                    "-700, 500, 3600, 800, 400, -650", R"("loads_on": "nozzle", "pump": "P-1", )");
    // Naming the nozzle explicitly and adding a pump tag leave the report unchanged.
    EXPECT_EQ(ReportOfJson(strNozzle), ExampleReport());
}

TEST(study_keys_test, blanks_around_a_study_word_are_ignored) {
    // As --help says: " +X" is +X and "pipe " is pipe, in a case file as in a CSV cell.
    const std::string strJson =
        ExampleJson("-450, 0, 0", "-1200, 800, -950, -1500, 600, -900", "0, 300, 420",
                    "700, -500, -3600, -800, -400, 650",
                    R"("axes": {"shaft": " +X", "up": "z  "}, "loads_on": " pipe ", )");
    EXPECT_EQ(ReportOfJson(strJson), ExampleReport());

    // The cells carry blanks around the axis words, loads_on and the factor, and "-z" is lower
    // case.
    std::istringstream in(
        "case,shaft_axis,up_axis,loads_on,allowable_factor\n"
        "c, -z ,+Y , pipe,  1.5 \n");
    CsvReader reader(in);
    CsvRecord record;
    CaseCsvHeader header;
    ASSERT_TRUE(reader.Next(record));
    // Read returns an error when the header cannot be used, so a false result means it was read.
    ASSERT_FALSE(CaseCsvHeader::Read(record, header));
    ASSERT_TRUE(reader.Next(record));
    CheckCase checkCase;
    const auto error = header.ReadRow(record, checkCase);
    ASSERT_FALSE(error) << error->Describe();
    ASSERT_TRUE(checkCase.axes);
    // Going by these two cases, the first number is the axis counted from 0 for x, and the second
    // is the sign: -z is {2, -1} and +Y is {1, 1}.
    EXPECT_EQ(checkCase.axes->shaft, (SignedAxis{2, -1}));
    EXPECT_EQ(checkCase.axes->up, (SignedAxis{1, 1}));
    EXPECT_TRUE(checkCase.bLoadsOnPipe);
    EXPECT_EQ(checkCase.dAllowableFactor, 1.5);
}

TEST(study_keys_test, a_factor_gives_the_report_of_the_same_allowables_typed_over) {
    const char* szLoads[] = {"1200, -800, 950, 1500, -600, 900", "-700, 500, 3600, 800, 400, -650"};
    // Table 4 in N: 6-inch end and 4-inch top nozzle, times 1.25 rounded half up, typed over.
    std::string strTyped[2];
    const int nSizes[2] = {6, 4};
    const NozzleType types[2] = {EndNozzle, TopNozzle};
    for (int k = 0; k < 2; ++k) {
        int nF[3], nM[3];
        // Each allowable is scaled and rounded here, outside the code under test, so the factor
        // key is checked against the same numbers typed in.
        ASSERT_TRUE(GetNozzAllowLoads(types[k], nSizes[k], UnitSI, nF, nM));
        for (int i = 0; i < 6; ++i) {
            const int n = i < 3 ? nF[i] : nM[i - 3];
            // Adding 0.5 and truncating rounds half up for positive products: 1001 x 1.25 =
            // 1251.25, plus 0.5 is 1251.75, which truncates to 1251.
            strTyped[k] += (i ? ", " : "") + std::to_string(static_cast<long long>(n * 1.25 + 0.5));
        }
    }
    const std::string strFactor = ExampleJson("-450, 0, 0", szLoads[0], "0, 300, 420", szLoads[1],
                                              R"("allowable_factor": 1.25, )");
    std::string strOverride = ExampleJson("-450, 0, 0", szLoads[0], "0, 300, 420", szLoads[1], "");
    // Suction comes first in ExampleJson, so find hits its "applied" and rfind the discharge's; a
    // zero-length replace inserts each allowable array just before it.
    strOverride.replace(strOverride.find(R"("applied")"), 0,
                        "\"allowable\": [" + strTyped[0] + "], ");
    strOverride.replace(strOverride.rfind(R"("applied")"), 0,
                        "\"allowable\": [" + strTyped[1] + "], ");
    EXPECT_EQ(ReportOfJson(strFactor), ReportOfJson(strOverride));
    // The factor must change the report, or the equality above would show nothing.
    EXPECT_NE(ReportOfJson(strFactor), ExampleReport());
}

TEST(study_keys_test, json_study_keys_that_cannot_be_used_name_their_field) {
    struct Row {
        const char* szKeys;
        const char* szSucLoads;
        const char* szField;
    };
    // The rows refuse the following: same-axis or missing up axes fault "axes", an unknown or
    // doubled sign word faults "axes.shaft", and factors of 0, 0.09, 11 or a string are refused.
    // The most negative int cannot be negated, so it is refused where shaft -X or loads_on pipe
    // flips the sign of that component.
    const Row rows[] = {
        {R"("axes": {"shaft": "+Y", "up": "-y"}, )", "1, 1, 1, 1, 1, 1", "axes"},
        {R"("axes": {"shaft": "W", "up": "+Z"}, )", "1, 1, 1, 1, 1, 1", "axes.shaft"},
        {R"("axes": {"shaft": "++X", "up": "+Z"}, )", "1, 1, 1, 1, 1, 1", "axes.shaft"},
        {R"("axes": {"shaft": "+X"}, )", "1, 1, 1, 1, 1, 1", "axes"},
        {R"("axes": {"shaft": "-X", "up": "+Z"}, )", "-2147483648, 1, 1, 1, 1, 1", "axes"},
        {R"("loads_on": "pipe", )", "1, 1, 1, 1, 1, -2147483648", "loads_on"},
        {R"("loads_on": "flange", )", "1, 1, 1, 1, 1, 1", "loads_on"},
        {R"("allowable_factor": 0, )", "1, 1, 1, 1, 1, 1", "allowable_factor"},
        {R"("allowable_factor": 11, )", "1, 1, 1, 1, 1, 1", "allowable_factor"},
        {R"("allowable_factor": 0.09, )", "1, 1, 1, 1, 1, 1", "allowable_factor"},
        {R"("allowable_factor": "2", )", "1, 1, 1, 1, 1, 1", "allowable_factor"},
    };
    for (const Row& row : rows) {
        CheckCase checkCase;
        const auto error = ParseCaseJson(
            ExampleJson("1, 1, 1", row.szSucLoads, "1, 1, 1", "1, 1, 1, 1, 1, 1", row.szKeys),
            CaseJsonUse::SingleCase, checkCase);
        ASSERT_TRUE(error) << row.szKeys;
        // Only the field is compared; Describe is printed to help when it differs.
        EXPECT_EQ(error->strField, row.szField) << row.szKeys << " " << error->Describe();
    }
    // With an override: the factor cannot say which of the two counts.
    CheckCase checkCase;
    const auto error =
        ParseCaseJson(R"({"allowable_factor": 2, "discharge": {"allowable": [1, 2, 3, 4, 5, 6]}})",
                      CaseJsonUse::SingleCase, checkCase);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->strField, "allowable_factor");
    // -2147483648 that keeps its sign is carried over as it stands.
    CheckCase kept;
    // With shaft +X and up +Z no component changes sign, so the same value parses.
    EXPECT_FALSE(
        ParseCaseJson(ExampleJson("1, 1, 1", "-2147483648, 1, 1, 1, 1, 1", "1, 1, 1",
                                  "1, 1, 1, 1, 1, 1", R"("axes": {"shaft": "+X", "up": "+Z"}, )"),
                      CaseJsonUse::SingleCase, kept));
}

TEST(study_keys_test, csv_study_cells_that_cannot_be_used_name_their_column) {
    struct Row {
        const char* szCells;  // pump,shaft_axis,up_axis,loads_on,allowable_factor,FxSA,FxST4
        const char* szField;  // empty: the row is read
    };
    // An axis cell left empty while the other is given is refused, naming the empty column. Factor
    // cells take only plain decimals, so nan, 1e1 and 0x2 fail. The last row fills FxST4 as well
    // as the factor, which is refused just as with a JSON override.
    const Row rows[] = {
        {"P-1,+Z,+Y,pipe,1.5,10,", ""},         {"P-1, z , -x ,nozzle, 2 ,10,", ""},
        {"P-1,+Y,-Y,,,10,", "shaft_axis"},      {"P-1,Q,+Z,,,10,", "shaft_axis"},
        {"P-1,+X,up,,,10,", "up_axis"},         {"P-1,+X,,,,10,", "up_axis"},
        {"P-1,,+Z,,,10,", "shaft_axis"},        {"P-1,,,pipe,,-2147483648,", "loads_on"},
        {"P-1,,,on,,1,", "loads_on"},           {"P-1,,,,0,1,", "allowable_factor"},
        {"P-1,,,,11,1,", "allowable_factor"},   {"P-1,,,,nan,1,", "allowable_factor"},
        {"P-1,,,,1e1,1,", "allowable_factor"},  {"P-1,,,,0x2,1,", "allowable_factor"},
        {"P-1,,,,2,1,500", "allowable_factor"},
    };
    for (const Row& row : rows) {
        std::istringstream in(
            std::string("case,pump,shaft_axis,up_axis,loads_on,allowable_factor,FxSA,FxST4\n") +
            "c," + row.szCells + "\n");
        CsvReader reader(in);
        CsvRecord record;
        CaseCsvHeader header;
        ASSERT_TRUE(reader.Next(record));
        ASSERT_FALSE(CaseCsvHeader::Read(record, header));
        ASSERT_TRUE(reader.Next(record));
        CheckCase checkCase;
        const auto error = header.ReadRow(record, checkCase);
        EXPECT_EQ(error ? error->strField : "", row.szField)
            << row.szCells << " " << (error ? error->Describe() : "");
        // The pump cell is read even in rows whose later cells fail.
        EXPECT_EQ(checkCase.PumpTag(), "P-1");
    }
}

}  // namespace
