/*
 * Checks the table lookups for allowable nozzle loads against fixed expected rows.
 * GetNozzAllowLoads fills three forces and three moments for a nozzle type, size and unit, and
 * GetNozzAllowResultants gives the two resultants, either printed or root-sum-square.
 * RefreshAllowables turns a size text into a size number and six load texts, and
 * ApplyAllowableFactor scales those texts. Sizes below 2 or above 16 are clamped to the end
 * columns, while the odd sizes from 5 to 15 have no column and are refused.
 */
#include "allowable_loads.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "nozzle_check_input.h"

namespace {
// Holds the six outputs of one lookup, forces first and moments second; the defaulted equality
// lets EXPECT_EQ compare a whole lookup at once.
struct Loads6 {
    std::array<int, 3> nF;
    std::array<int, 3> nM;
    bool operator==(const Loads6&) const = default;
};

// Casts the integer codes to the enums and records a failure if the lookup returns false; the -1
// fill then stays in place, so the comparison that follows fails as well.
Loads6 lookUp(int nType, int nSize, int nUnit) {
    // The tables of cases hold plain integers, as the record stores them.
    Loads6 out{{-1, -1, -1}, {-1, -1, -1}};
    EXPECT_TRUE(GetNozzAllowLoads(static_cast<NozzleType>(nType), nSize,
                                  static_cast<LoadUnit>(nUnit), out.nF.data(), out.nM.data()))
        << "size " << nSize;
    return out;
}

// The nine sizes that have a column, in column order; the expected arrays below are indexed by
// position, so kFx[c] belongs to kSizes[c].
constexpr int kSizes[] = {2, 3, 4, 6, 8, 10, 12, 14, 16};
}  // namespace

// The Side and Top rows at 6 inch in lb hold the same three force values in a different axis
// order, as do the End and Top rows at 4 inch in kg, while their moments match.
TEST(allowable_loads_test, published_values_per_unit_and_nozzle_type) {
    struct Case {
        int nType, nSize, nUnit;
        Loads6 expected;
    };
    const Case cases[] = {
        {SideNozzle, 6, UnitUS, {{560, 700, 460}, {1700, 870, 1300}}},
        {EndNozzle, 10, UnitSI, {{6670, 5340, 4450}, {5020, 2440, 3800}}},
        {TopNozzle, 16, UnitSI, {{8450, 6670, 10230}, {7320, 3660, 5420}}},
        {EndNozzle, 2, UnitKg, {{91, 73, 59}, {47, 24, 36}}},
        {EndNozzle, 4, UnitKg, {{181, 145, 118}, {135, 69, 102}}},
        {TopNozzle, 4, UnitKg, {{145, 118, 181}, {135, 69, 102}}},
        {TopNozzle, 6, UnitUS, {{560, 460, 700}, {1700, 870, 1300}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookUp(c.nType, c.nSize, c.nUnit), c.expected)
            << "type " << c.nType << " size " << c.nSize << " unit " << c.nUnit;
    }
}

// Runs each size for the End nozzle in all three units: sizes down to INT_MIN take the 2-inch
// column and sizes up to INT_MAX take the 16-inch one.
TEST(allowable_loads_test, sizes_map_to_columns_and_odd_sizes_have_none) {
    struct Case {
        int nSize;
        int nColumnSize;  // the size whose column is used; 0 = no column
    };
    const Case cases[] = {{2, 2},  {1, 2},   {0, 2},   {-3, 2},  {INT_MIN, 2}, {3, 3},
                          {4, 4},  {5, 0},   {7, 0},   {9, 0},   {11, 0},      {13, 0},
                          {15, 0}, {16, 16}, {17, 16}, {20, 16}, {INT_MAX, 16}};
    for (const auto& c : cases) {
        for (LoadUnit nUnit : {UnitKg, UnitSI, UnitUS}) {
            // The -1 fill shows whether the call wrote anything; for a refused size all six values
            // must still be -1.
            int nF[3] = {-1, -1, -1};
            int nM[3] = {-1, -1, -1};
            const bool bFound = GetNozzAllowLoads(EndNozzle, c.nSize, nUnit, nF, nM);
            if (c.nColumnSize == 0) {
                EXPECT_FALSE(bFound) << "size " << c.nSize;
                EXPECT_EQ((Loads6{{nF[0], nF[1], nF[2]}, {nM[0], nM[1], nM[2]}}),
                          (Loads6{{-1, -1, -1}, {-1, -1, -1}}))
                    << "an odd size must leave the outputs untouched";
            } else {
                // A clamped size must give exactly the row of the column it falls into, for
                // example 17 gives the 16-inch row.
                EXPECT_EQ((Loads6{{nF[0], nF[1], nF[2]}, {nM[0], nM[1], nM[2]}}),
                          lookUp(EndNozzle, c.nColumnSize, nUnit))
                    << "size " << c.nSize << " unit " << nUnit;
            }
        }
    }
}

TEST(allowable_loads_test, kg_rows_are_derived_from_the_lb_rows) {
    // End nozzle: Fx from the 200 row, Fy from 160, Fz from 130; moments Mx, My, Mz.
    const int kFx[] = {91, 136, 181, 318, 499, 680, 816, 907, 1043};
    const int kFy[] = {73, 109, 145, 254, 386, 544, 680, 726, 862};
    const int kFz[] = {59, 91, 118, 209, 318, 454, 544, 590, 680};
    const int kMx[] = {47, 97, 135, 235, 359, 512, 622, 650, 747};
    const int kMy[] = {24, 48, 69, 120, 180, 249, 304, 318, 373};
    const int kMz[] = {36, 73, 102, 180, 263, 387, 470, 484, 553};
    // 9 is the length of kSizes and of each expected array.
    for (int c = 0; c < 9; ++c) {
        const Loads6 expected{{kFx[c], kFy[c], kFz[c]}, {kMx[c], kMy[c], kMz[c]}};
        EXPECT_EQ(lookUp(EndNozzle, kSizes[c], UnitKg), expected) << "size " << kSizes[c];
    }
}

// Only the moments are compared, because force components differ in order from one type to
// another.
TEST(allowable_loads_test, moments_do_not_depend_on_the_nozzle_type) {
    for (int nUnit : {UnitKg, UnitSI, UnitUS}) {
        for (int nSize : kSizes) {
            const auto end = lookUp(EndNozzle, nSize, nUnit).nM;
            EXPECT_EQ(lookUp(TopNozzle, nSize, nUnit).nM, end);
            EXPECT_EQ(lookUp(SideNozzle, nSize, nUnit).nM, end);
        }
    }
}

// Each case starts from size 9 and the texts 1 to 6. Only the empty text returns false and changes
// nothing. A clamped size keeps the typed number (0 stays 0, 20 stays 20) but takes the end
// column's kg End row. Size 15 returns true but clears the text, sets the size to 0 and empties
// all six texts.
TEST(allowable_loads_test, refresh_follows_the_size_text) {
    struct Case {
        std::wstring text;
        bool bRefreshed;
        std::wstring sizeAfter;
        int nSizeAfter;
        LoadTexts allowAfter;
    };
    // These texts differ from every table value, so it is visible when a call leaves the row
    // alone.
    const LoadTexts earlier = {L"1", L"2", L"3", L"4", L"5", L"6"};
    const Case cases[] = {
        {L"", false, L"", 9, earlier},  // an emptied size keeps the row and the size
        {L"12", true, L"12", 12, {L"816", L"680", L"544", L"622", L"304", L"470"}},
        {L"0", true, L"0", 0, {L"91", L"73", L"59", L"47", L"24", L"36"}},
        {L"20", true, L"20", 20, {L"1043", L"862", L"680", L"747", L"373", L"553"}},
        {L"15", true, L"", 0, {}},  // no column: size and row emptied
    };
    for (const auto& c : cases) {
        std::wstring strSize = c.text;
        int nSize = 9;
        LoadTexts strAllow = earlier;
        EXPECT_EQ(RefreshAllowables(strSize, nSize, EndNozzle, UnitKg, strAllow), c.bRefreshed);
        EXPECT_EQ(strSize, c.sizeAfter);
        EXPECT_EQ(nSize, c.nSizeAfter);
        EXPECT_EQ(strAllow, c.allowAfter);
    }
}

TEST(allowable_loads_test, a_contract_factor_scales_the_filled_texts_only) {
    LoadTexts strAllow = {L"1000", L"1234", L"", L"5", L"3", L"7"};
    ApplyAllowableFactor(1.5, strAllow);
    // 1851.0 + 0.5 truncates to 1851; 4.5 + 0.5 to 5; 10.5 + 0.5 to 11.
    EXPECT_EQ(strAllow, (LoadTexts{L"1500", L"1851", L"", L"8", L"5", L"11"}));
    // With 0.1 each value is multiplied, then 0.5 is added and the result truncated: 5 gives 1, 4
    // gives 0, 14 gives 1, 15 gives 1.5 + 0.5 = 2, and 1 gives 0.
    LoadTexts strSmall = {L"5", L"4", L"14", L"15", L"0", L"1"};
    ApplyAllowableFactor(0.1, strSmall);
    EXPECT_EQ(strSmall, (LoadTexts{L"1", L"0", L"1", L"2", L"0", L"0"}));
}

// FR and MR as Table 4 prints them, the same for every nozzle type; kg and kg-m derived from the
// lb and ft-lb rows as the components are.
TEST(allowable_loads_test, resultants_as_table_4_prints_them) {
    struct Row {
        LoadUnit unit;
        // The nine printed FR and MR values for one unit, in kSizes order.
        std::array<int, 9> nFr, nMr;
    };
    const Row rows[] = {
        {UnitSI,
         {1280, 1930, 2560, 4480, 6920, 9630, 11700, 12780, 14850},
         {620, 1280, 1800, 3130, 4710, 6750, 8210, 8540, 9820}},
        {UnitUS,
         {290, 430, 570, 1010, 1560, 2200, 2600, 2900, 3300},
         {460, 950, 1330, 2310, 3500, 5000, 6100, 6300, 7200}},
        {UnitKg,
         {132, 195, 259, 458, 708, 998, 1179, 1315, 1497},
         {64, 131, 184, 319, 484, 691, 843, 871, 995}},
    };
    for (const Row& row : rows) {
        // Every nozzle type must give the same pair of resultants for a given unit and size.
        for (NozzleType type : {EndNozzle, TopNozzle, SideNozzle}) {
            for (std::size_t c = 0; c < 9; ++c) {
                int nFr = -1;
                int nMr = -1;
                // Stops at the first size without a result, since the comparisons after it would
                // only read -1.
                ASSERT_TRUE(
                    GetNozzAllowResultants(type, kSizes[c], row.unit, ResultantsTable, nFr, nMr));
                EXPECT_EQ(nFr, row.nFr[c])
                    << "unit " << row.unit << " type " << type << " size " << kSizes[c];
                EXPECT_EQ(nMr, row.nMr[c])
                    << "unit " << row.unit << " type " << type << " size " << kSizes[c];
            }
        }
    }
}

// The report's own resultants are the components' root-sum-square: 6-inch lb gives 1008 where
// the table prints 1010, 16-inch lb 3339 and 7242 where it prints 3300 and 7200.
TEST(allowable_loads_test, root_sum_square_resultants_differ_from_the_printed_ones) {
    struct Row {
        int nSize;
        Resultants resultants;
        int nFr, nMr;
    };
    // At 6 inch in lb both sources agree on MR (2310) and differ only in FR; at 16 inch they
    // differ in both.
    const Row rows[] = {
        {6, ResultantsRss, 1008, 2310},
        {6, ResultantsTable, 1010, 2310},
        {16, ResultantsRss, 3339, 7242},
        {16, ResultantsTable, 3300, 7200},
    };
    for (const Row& row : rows) {
        int nFr = -1;
        int nMr = -1;
        ASSERT_TRUE(
            GetNozzAllowResultants(SideNozzle, row.nSize, UnitUS, row.resultants, nFr, nMr));
        EXPECT_EQ(nFr, row.nFr) << row.nSize << " " << row.resultants;
        EXPECT_EQ(nMr, row.nMr) << row.nSize << " " << row.resultants;
    }
    // Size 7 has no column and 2 is outside the Resultants enum; both calls return false and leave
    // nFr and nMr at -1.
    int nFr = -1;
    int nMr = -1;
    EXPECT_FALSE(GetNozzAllowResultants(EndNozzle, 7, UnitSI, ResultantsTable, nFr, nMr));
    EXPECT_FALSE(
        GetNozzAllowResultants(EndNozzle, 6, UnitSI, static_cast<Resultants>(2), nFr, nMr));
    EXPECT_EQ(nFr, -1);
    EXPECT_EQ(nMr, -1);
}
