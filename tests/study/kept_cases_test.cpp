#include "kept_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "csv_cell.h"

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

StudyRow CheckedRow(std::string strCase, std::string strReport, double dFirst) {
    StudyRow row;
    row.strCase = std::move(strCase);
    row.strReport = std::move(strReport);
    for (std::size_t k = 0; k < row.dUtil.size(); ++k) {
        row.dUtil[k] = dFirst + 0.0123 * static_cast<double>(k);
        row.bFailed[k] = row.dUtil[k] > 1;
    }
    row.nGoverning = kCriterionCount - 1;
    row.status = row.dUtil.back() > 1 ? CaseStatus::Failed : CaseStatus::Passed;
    return row;
}

StudyRow UncheckedRow(std::string strCase, CaseStatus status, std::string strMessage) {
    StudyRow row;
    row.strCase = std::move(strCase);
    SetUnchecked(row, status, std::move(strMessage));
    return row;
}

void ExpectKept(const KeptCase& kept, const StudyRow& row) {
    SCOPED_TRACE(row.strCase.substr(0, 40));
    EXPECT_EQ(kept.Name(), row.strCase);
    EXPECT_EQ(kept.Status(), row.status);
    if (!row.IsChecked()) {
        EXPECT_EQ(kept.Message(), row.strMessage);
        EXPECT_EQ(kept.ReportFile(), "");
        return;
    }
    EXPECT_EQ(kept.Message(), "");  // a checked case's status is its message
    EXPECT_EQ(kept.ReportFile(), row.strReport.substr(row.strReport.rfind('/') + 1));
    EXPECT_EQ(kept.Governing(), row.nGoverning);
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(kept.Failed(i), row.bFailed[k]) << i;
        std::string strKept, strSummary;
        kept.Utilisation(i).AppendText(strKept);
        AppendUtilisation(strSummary, row.dUtil[k]);
        EXPECT_EQ(strKept, strSummary) << i;
    }
}

// Pumps whose cases come interleaved, more cases than a block holds, texts longer than a length
// byte and than a text block, a refusal that repeats: each pump reads back its own cases, in order,
// as they were added.
TEST(kept_cases_test, each_pump_reads_back_its_cases_in_order) {
    std::vector<std::vector<StudyRow>> byPump(3);
    KeptCases kept;
    const auto add = [&](std::size_t nPump, StudyRow row) {
        kept.Add(nPump, row);
        byPump[nPump].push_back(std::move(row));
    };
    add(0, CheckedRow(std::string(200, 'n'), "rep/a/long.txt", 0.1));
    add(1, UncheckedRow("refused 1", CaseStatus::Refused, "Pump Nozzle Size를 입력하세요."));
    add(0, CheckedRow("no report", "", 0.9));
    add(2, UncheckedRow("invalid", CaseStatus::Invalid, std::string(3 << 20, 'm')));
    add(1, UncheckedRow("refused 2", CaseStatus::Refused, "Pump Nozzle Size를 입력하세요."));
    add(2, UncheckedRow("", CaseStatus::Invalid, ""));
    for (int i = 0; i < 9000; ++i) {
        add(static_cast<std::size_t>(i % 3),
            CheckedRow("case " + std::to_string(i), "out/case " + std::to_string(i) + ".txt",
                       static_cast<double>(i % 150) / 100.0));
    }
    EXPECT_EQ(kept.Size(), 9006u);
    for (std::size_t nPump = 0; nPump < byPump.size(); ++nPump) {
        std::size_t nCase = 0;
        for (const KeptCase kase : kept.OfPump(nPump)) {
            ASSERT_LT(nCase, byPump[nPump].size());
            ExpectKept(kase, byPump[nPump][nCase++]);
        }
        EXPECT_EQ(nCase, byPump[nPump].size()) << nPump;
    }
    EXPECT_FALSE(kept.OfPump(3).begin() != kept.OfPump(3).end());  // a pump never added
}

// Four bytes hold what the summary prints for the usual utilisations; the rest is kept as it is,
// so that every value prints the summary's bytes.
TEST(kept_cases_test, utilisations_print_the_summarys_bytes) {
    const std::vector<double> values = {0.0,     -0.0, 0.00005,     0.99995, 1.0,        1.00005,
                                        0.03125, 2.5,  99999.99995, 1e5,     1e300,      kInf,
                                        -kInf,   kNan, -1.5,        5e-324,  429496.7295};
    KeptCases kept;
    std::vector<StudyRow> rows;
    for (const double dVal : values) {
        StudyRow row = CheckedRow("c", "", 0);
        row.dUtil.fill(dVal);
        kept.Add(0, row);
        rows.push_back(row);
    }
    std::size_t nRow = 0;
    for (const KeptCase kase : kept.OfPump(0)) ExpectKept(kase, rows[nRow++]);

    // The value as printed, or the exact one where ten-thousandths cannot hold it.
    StudyRow row = CheckedRow("values", "", 0);
    row.dUtil[0] = 0.53324;
    row.dUtil[1] = kNan;
    row.dUtil[2] = -0.0;
    row.dUtil[3] = 123456.5;
    kept.Add(1, row);
    const KeptCase kase = *kept.OfPump(1).begin();
    EXPECT_EQ(kase.Utilisation(0).Value(), 0.5332);
    EXPECT_TRUE(std::isnan(kase.Utilisation(1).Value()));
    EXPECT_TRUE(std::signbit(kase.Utilisation(2).Value()));
    EXPECT_EQ(kase.Utilisation(3).Value(), 123456.5);
}

}  // namespace
