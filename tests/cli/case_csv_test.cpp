/*
 * Tests reading case CSV rows: CaseCsvHeader::Read maps each header name to a field, refusing
 * unknown or repeated names, and ReadRow then fills a CheckCase from a row's cells by that map.
 * Errors name the first bad cell in the row's column order and describe cells on one line.
 */
#include "case_csv.h"

#include <gtest/gtest.h>

namespace {

CsvRecord Record(std::vector<std::string> fields) {
    CsvRecord record;
    record.fields = std::move(fields);
    record.nLine = 2;
    return record;
}

// An empty cell passes, so later cells decide: "1.5" in FxSA is not an integer and is named ahead
// of the bad unit after it, and a bad resultants cell is named ahead of a bad unit.
TEST(case_csv_test, first_bad_cell_named_is_the_first_in_the_row) {
    struct Row {
        std::vector<std::string> header, cells;
        std::string strField;
    };
    const Row rows[] = {
        {{"case", "MzDA", "xSuc"}, {"p", "x", "y"}, "MzDA"},
        {{"ySuc", "xDis"}, {"a", "b"}, "ySuc"},
        {{"FxDT4", "FxSA", "unit"}, {"", "1.5", "kN"}, "FxSA"},
        {{"zDis", "pump_type"}, {"", "x"}, "pump_type"},
        {{"resultants", "unit"}, {"printed", "kN"}, "resultants"},
    };
    for (const Row& row : rows) {
        CaseCsvHeader header;
        ASSERT_FALSE(CaseCsvHeader::Read(Record(row.header), header));
        CheckCase checkCase;
        const auto error = header.ReadRow(Record(row.cells), checkCase);
        ASSERT_TRUE(error) << row.strField;
        EXPECT_EQ(error->strField, row.strField);
    }
}

// Each named column lands in its field whatever its position: xSuc and zDis take the first and
// third position, FxSA and MzDA the first and sixth load, FxST4 and MzDT4 the first and sixth
// allowable. Fields with no column keep their defaults.
TEST(case_csv_test, cells_land_in_their_fields_in_any_column_order) {
    CaseCsvHeader header;
    ASSERT_FALSE(CaseCsvHeader::Read(Record({"MzDT4", "dis_size", "case", "zDis", "FxSA", "MzDA",
                                             "xSuc", "FxST4", "unit", "resultants"}),
                                     header));
    CheckCase checkCase;
    ASSERT_FALSE(header.ReadRow(
        Record({"77", "4", "P-1", "420", "100", "-650", "-450", "9", "N", "table"}), checkCase));
    EXPECT_EQ(checkCase.strName, "P-1");
    EXPECT_EQ(checkCase.nUnit, UnitSI);
    EXPECT_EQ(checkCase.nResultants, ResultantsTable);
    EXPECT_EQ(checkCase.discharge.strAllowable[5], L"77");
    EXPECT_EQ(checkCase.discharge.strSize, L"4");
    EXPECT_FALSE(checkCase.suction.strSize);
    EXPECT_EQ(checkCase.discharge.nPosition, (std::array<int, 3>{0, 0, 420}));
    EXPECT_EQ(checkCase.suction.nPosition, (std::array<int, 3>{-450, 0, 0}));
    EXPECT_EQ(checkCase.suction.nApplied, (Loads{100, 0, 0, 0, 0, 0}));
    EXPECT_EQ(checkCase.discharge.nApplied, (Loads{0, 0, 0, 0, 0, -650}));
    EXPECT_EQ(checkCase.suction.strAllowable[0], L"9");
}

// A header name with a line break is quoted and escaped; a row cell's carriage return and escape
// byte show as \r and \x1b.
TEST(case_csv_test, errors_show_cells_and_column_names_on_one_line) {
    CaseCsvHeader header;
    auto error = CaseCsvHeader::Read(Record({"case", "FxSA\nFySA"}), header);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Describe(), "\"FxSA\\nFySA\": unknown column");
    error = CaseCsvHeader::Read(Record({"unit", "unit"}), header);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Describe(), "unit: column given twice");

    ASSERT_FALSE(CaseCsvHeader::Read(Record({"unit", "FxSA"}), header));
    CheckCase checkCase;
    error = header.ReadRow(Record({"k\rN\x1b", "1"}), checkCase);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Describe(), "unit: unknown unit \"k\\rN\\x1b\" (kg, N or lb)");
    // A long cell is cut on a character boundary.
    std::string strLong = std::string(36, 'x') + "\xED\x8E\x8C" + std::string(10, 'y');
    error = header.ReadRow(Record({"N", strLong}), checkCase);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Describe(),
              "FxSA: expected an integer, found \"" + std::string(36, 'x') + "...\"");
}

}  // namespace
