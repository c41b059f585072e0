// Hostile names reach a reader as visible text, never as a control, and every output shows one
// name alike: the summary's and the envelope's cells agree, so that a join on the pump holds, and
// the page is valid UTF-8 with each name isolated.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "csv_reader.h"
#include "study_fold.h"
#include "study_page.h"
#include "summary.h"
#include "user_text.h"

namespace {

const std::string kFffd = "\xEF\xBF\xBD";

std::vector<std::vector<std::string>> Records(const std::string& strCsv) {
    std::istringstream in(strCsv);
    CsvReader reader(in);
    CsvRecord record;
    std::vector<std::vector<std::string>> records;
    while (reader.Next(record)) records.push_back(record.fields);
    return records;
}

// No byte below 0x20 but line breaks, no DEL, valid UTF-8, no C1 control or direction mark.
bool ShowsOnlyVisibleText(const std::string& strText) { return IsVisibleText(strText); }

TEST(hostile_names_test, names_show_alike_and_visibly_in_every_output) {
    struct Name {
        const char* szWhat;
        std::string strName;
        std::string strShown;  // as the CSV cells show it
    };
    const std::vector<Name> names = {
        {"not UTF-8", "P\xE9-1", "P" + kFffd + "-1"},
        {"NUL", std::string("P\0-2", 4), "P" + kFffd + "-2"},
        {"ESC and BEL", "P\x1B[31m\x07-3", "P" + kFffd + "[31m" + kFffd + "-3"},
        {"tab and DEL", "P\t\x7F-4", "P" + kFffd + kFffd + "-4"},
        {"C1 control", "P\xC2\x85-5", "P" + kFffd + "-5"},
        {"right-to-left override", "P\xE2\x80\xAE-6", "P" + kFffd + "-6"},
        {"isolate", "P\xE2\x81\xA6-7\xE2\x81\xA9", "P" + kFffd + "-7" + kFffd},
        {"Hangul stays", "펌프-8", "펌프-8"},
    };
    SummaryRows summary;
    StudyFold fold(true);
    for (const Name& name : names) {
        StudyRow row;
        row.strCase = name.strName + " case";
        row.strPump = name.strName;
        SetUnchecked(row, CaseStatus::Refused, "refused " + name.strName);
        summary.Add(row);
        fold.Add(row);
    }
    const auto summaryRows = Records(SummaryRows::Header() + summary.Text());
    const auto envelopeRows = Records(PumpEnvelope::Header() + fold.Envelope().Rows());
    ASSERT_EQ(summaryRows.size(), names.size() + 1);
    ASSERT_EQ(envelopeRows.size(), names.size() + 1);
    const std::size_t nPumpColumn = summaryRows[0].size() - 2;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].szWhat);
        EXPECT_EQ(summaryRows[i + 1][nPumpColumn], names[i].strShown);
        EXPECT_EQ(envelopeRows[i + 1][0], summaryRows[i + 1][nPumpColumn]);
        EXPECT_EQ(summaryRows[i + 1][0], names[i].strShown + " case");
    }
    EXPECT_TRUE(ShowsOnlyVisibleText(summary.Text()));
    EXPECT_TRUE(ShowsOnlyVisibleText(fold.Envelope().Rows()));

    const std::string strPage = StudyPageHtml(fold, {"b\xE2\x80\xAE.csv", "now", "1.0", {}});
    EXPECT_TRUE(ShowsOnlyVisibleText(strPage));
    // Each name in its own isolate: the overview's link, the section's head, the case cell.
    EXPECT_NE(strPage.find("<h2><bdi>P" + kFffd + "-6</bdi>: refused</h2>"), std::string::npos);
    EXPECT_NE(strPage.find("<td><bdi>P" + kFffd + "-6 case</bdi><td"), std::string::npos);
    EXPECT_NE(strPage.find("<bdi><a href=\"#pump-6\">P" + kFffd + "-6</a></bdi>"),
              std::string::npos);
}

}  // namespace
