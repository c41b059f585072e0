/*
 * Checks PumpEnvelope, which folds study rows into one row per pump, in the order each pump first
 * appears. Each test adds rows and reads Rows() back as cells through CsvReader, with the header
 * first. The tests cover the case counts, the worst status, the governing case, the greatest value
 * of each criterion, how NaN ranks, spreadsheet-safe cells, and the worst-first order from
 * PumpsWorstFirst.
 */
#include "pump_envelope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <vector>

#include "csv_reader.h"

namespace {
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Every criterion is 0.1 except the governing one, so that criterion alone decides the row's
// maximum.
StudyRow Checked(const char* szPump, const char* szCase, int nGoverning, double dGoverning,
                 bool bWithin = true) {
    StudyRow row;
    row.strPump = szPump;
    row.strCase = szCase;
    row.dUtil.fill(0.1);
    row.dUtil[static_cast<std::size_t>(nGoverning)] = dGoverning;
    row.nGoverning = nGoverning;
    // dGoverning != dGoverning holds only for NaN, so a NaN utilisation counts as failed.
    row.status =
        dGoverning > 1 || dGoverning != dGoverning ? CaseStatus::Failed : CaseStatus::Passed;
    row.bWithinTable4 = bWithin;
    return row;
}

StudyRow Unchecked(const char* szPump, CaseStatus status) {
    StudyRow row;
    row.strPump = szPump;
    row.strCase = "x";
    row.status = status;
    return row;
}

// The envelope's rows read back as cells.
std::vector<std::vector<std::string>> Cells(const PumpEnvelope& envelope) {
    // The header is put in front so that cell row 0 is the header and row i is the i-th pump.
    std::istringstream in(PumpEnvelope::Header() + envelope.Rows());
    CsvReader reader(in);
    CsvRecord record;
    std::vector<std::vector<std::string>> rows;
    while (reader.Next(record)) rows.push_back(record.fields);
    return rows;
}

TEST(envelope_test, worst_status_counts_and_governing_case_per_pump_in_first_row_order) {
    PumpEnvelope envelope;
    envelope.Add(Checked("P-2", "P-2 sustained", 3, 0.5));
    envelope.Add(Checked("P-1", "P-1 sustained", 14, 0.7));
    envelope.Add(Checked("P-1", "P-1 seismic", 8, 1.2, false));
    envelope.Add(Checked("P-1", "P-1 hot", 2, 1.2));  // a tie: the earlier row keeps it
    envelope.Add(Unchecked("P-2", CaseStatus::Refused));
    envelope.Add(Unchecked("P-3", CaseStatus::Invalid));
    envelope.Add(Unchecked("P-3", CaseStatus::Refused));
    const auto rows = Cells(envelope);
    ASSERT_EQ(rows.size(), 4u);
    // There are ten summary cells, then criterion k at column 10 + k, then within_table4 in the
    // last column, 27.
    for (const auto& row : rows) EXPECT_EQ(row.size(), 28u);
    EXPECT_EQ(rows[0][0], "pump");
    EXPECT_EQ(rows[0][27], "within_table4");
    // pump, cases, status, passed, failed, refused, invalid, governing_case, governing, utilisation
    const std::vector<std::string> p2(rows[1].begin(), rows[1].begin() + 10);
    // A refusal outranks the passed case, but the governing cells come only from the checked row.
    EXPECT_EQ(p2, (std::vector<std::string>{"P-2", "2", "refused", "1", "0", "1", "0",
                                            "P-2 sustained", "MxSA", "0.5000"}));
    const std::vector<std::string> p1(rows[2].begin(), rows[2].begin() + 10);
    // Two rows reach 1.2. The seismic one, criterion 8, was added first, so it keeps governing
    // over the hot row.
    EXPECT_EQ(p1, (std::vector<std::string>{"P-1", "3", "failed", "1", "2", "0", "0", "P-1 seismic",
                                            "FzDA", "1.2000"}));
    // The greatest of each criterion over the pump's rows.
    EXPECT_EQ(rows[2][10 + 2], "1.2000");
    EXPECT_EQ(rows[2][10 + 14], "0.7000");
    EXPECT_EQ(rows[2][10 + 0], "0.1000");
    // One row outside table 4 makes the whole pump read "no".
    EXPECT_EQ(rows[2][27], "no");
    EXPECT_EQ(rows[1][27], "yes");
    // Nothing checked: every cell from governing_case on is empty.
    EXPECT_EQ(rows[3][2], "invalid");
    // P-3 has only unchecked rows, so it has no governing case and no utilisations, and invalid
    // outranks refused.
    EXPECT_TRUE(std::all_of(rows[3].begin() + 7, rows[3].end(),
                            [](const std::string& s) { return s.empty(); }));
}

TEST(envelope_test, nan_is_the_greatest_and_stays_so) {
    PumpEnvelope envelope;
    envelope.Add(Checked("P-1", "a", 5, 3.0));
    // NaN beats 3.0 here, and the later 9.0 and 0.5 do not displace it, either as the governing
    // value or in criterion 15's column.
    envelope.Add(Checked("P-1", "b", 15, kNan));
    envelope.Add(Checked("P-1", "c", 5, 9.0));
    envelope.Add(Checked("P-1", "d", 15, 0.5));
    const auto rows = Cells(envelope);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][7], "b");
    EXPECT_EQ(rows[1][8], "MyCA");
    EXPECT_EQ(rows[1][9], "nan");
    EXPECT_EQ(rows[1][10 + 15], "nan");
    EXPECT_EQ(rows[1][10 + 5], "9.0000");
}

TEST(envelope_test, pump_tags_are_cells_safe_for_spreadsheets) {
    PumpEnvelope envelope;
    envelope.Add(Checked("=P,1", "=c", 0, 0.2));
    const std::string strRows = envelope.Rows();
    // The leading '=' gets an apostrophe in front, and the comma forces quotes. The cells that
    // follow are the case count 1 and the start of "passed".
    EXPECT_EQ(strRows.substr(0, 13), "\"'=P,1\",1,pas");
    EXPECT_NE(strRows.find(",'=c,"), std::string::npos);
}
}  // namespace

namespace {

// The page and the study window list the pumps in this order: invalid, refused, then by
// governing utilisation with nan the greatest; equals keep the batch's order.
TEST(envelope_test, pumps_worst_first) {
    PumpEnvelope envelope;
    envelope.Add(Checked("low", "a", 3, 0.4));
    envelope.Add(Checked("high", "b", 8, 1.2));
    envelope.Add(Unchecked("refused", CaseStatus::Refused));
    envelope.Add(Checked("tie 1", "c", 1, 0.6));
    envelope.Add(Checked("nan", "d", 15, kNan));
    envelope.Add(Checked("tie 2", "e", 2, 0.6));
    // This pump's checked 5.0 row is outranked by the invalid row that follows it, which puts the
    // pump first.
    envelope.Add(Checked("invalid", "f", 2, 5.0));
    envelope.Add(Unchecked("invalid", CaseStatus::Invalid));
    std::vector<std::string> order;
    // PumpsWorstFirst yields indices into Pumps(), not the pumps themselves. The two 0.6 ties keep
    // the order in which they were added.
    for (const std::size_t nPump : PumpsWorstFirst(envelope))
        order.push_back(envelope.Pumps()[nPump].strPump);
    EXPECT_EQ(order, (std::vector<std::string>{"invalid", "refused", "nan", "high", "tie 1",
                                               "tie 2", "low"}));
}

}  // namespace
