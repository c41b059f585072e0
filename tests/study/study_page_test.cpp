#include "study_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <regex>

namespace {

StudyRow Checked(const char* szPump, const char* szCase, int nGoverning, double dGoverning) {
    StudyRow row;
    row.strPump = szPump;
    row.strCase = szCase;
    row.dUtil.fill(0.25);
    row.dUtil[static_cast<std::size_t>(nGoverning)] = dGoverning;
    row.nGoverning = nGoverning;
    row.bFailed[static_cast<std::size_t>(nGoverning)] = dGoverning > 1;
    row.status = dGoverning > 1 ? CaseStatus::Failed : CaseStatus::Passed;
    row.bWithinTable4 = dGoverning <= 0.5;
    return row;
}

StudyRow Unchecked(const char* szPump, const char* szCase, CaseStatus status,
                   const char* szMessage) {
    StudyRow row;
    row.strPump = szPump;
    row.strCase = szCase;
    row.status = status;
    row.strMessage = szMessage;
    return row;
}

const StudyPageHead kHead{"unit <300>.csv", "2026-12-11 15:00", "1.0.131202", "reports"};

// The pump names in the order of the overview's links.
std::vector<std::string> OverviewOrder(const std::string& html) {
    const std::string strTable = html.substr(0, html.find("<section"));
    std::vector<std::string> names;
    const std::regex link("<a href=\"#pump-[0-9]+\">([^<]*)</a>");
    for (auto it = std::sregex_iterator(strTable.begin(), strTable.end(), link);
         it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t i = text.find(part); i != std::string::npos; i = text.find(part, i + 1)) ++n;
    return n;
}

TEST(study_page_test, pumps_worst_first_and_one_governing_cell_each) {
    StudyFold page(true);
    page.Add(Checked("P-1", "P-1 sustained", 3, 0.40));
    page.Add(Checked("P-2", "P-2 hot", 8, 0.90));
    page.Add(Checked("P-2", "P-2 seismic", 8, 1.20));
    page.Add(Checked("P-3", "P-3 hot", 14, 0.95));
    page.Add(Unchecked("P-4", "P-4 hot", CaseStatus::Refused, "Pump Nozzle Size를 입력하세요."));
    page.Add(Checked("P-5", "P-5 a", 1, 0.60));
    page.Add(Checked("P-5", "P-5 b", 2, 0.60));  // a tie: the earlier row governs
    page.Add(Unchecked("P-6", "P-6 x", CaseStatus::Invalid, "line 9: FxSA: expected an integer"));
    const std::string html = StudyPageHtml(page, kHead);
    EXPECT_EQ(OverviewOrder(html),
              (std::vector<std::string>{"P-6", "P-4", "P-2", "P-3", "P-5", "P-1"}));
    // One governing mark a checked pump, on its governing case's criterion.
    EXPECT_EQ(Count(html, " gov\""), 4u);
    EXPECT_NE(html.find("<td><bdi>P-2 seismic</bdi><td class=failed>"), std::string::npos);
    const std::string strP5 = html.substr(html.find("<td><bdi>P-5 a</bdi>"));
    EXPECT_LT(strP5.find(" gov\""), strP5.find("P-5 b"));
    // A failed cell's class starts with x, which the stylesheet follows with a sign and a word;
    // refused and invalid rows carry their message.
    EXPECT_EQ(Count(html, "<td class=x") + Count(html, "<td class=\"x"),
              2u);  // the seismic cell and its overview bar
    EXPECT_NE(html.find("td[class^=x]::after{content:\" \u2717 fail\""), std::string::npos);
    EXPECT_NE(html.find("Pump Nozzle Size를 입력하세요."), std::string::npos);
    EXPECT_NE(html.find("Load cases: 8 (5 passed, 1 failed, 1 refused, 1 invalid)"),
              std::string::npos);
    EXPECT_NE(html.find("Pumps: 6 (3 passed, 1 failed, 1 refused, 1 invalid)"), std::string::npos);
    // A pump that passed every case comes folded; the others stand open.
    const std::regex section(
        "<section id=\"pump-[0-9]+\"[^>]*>\n<h2><bdi>([^<]*)</bdi>[^\n]*\n"
        "<details( open)?><summary>([^<]*)</summary>");
    std::vector<std::string> sections;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), section);
         it != std::sregex_iterator(); ++it) {
        sections.push_back((*it)[1].str() + ((*it)[2].matched ? " open: " : " folded: ") +
                           (*it)[3].str());
    }
    EXPECT_EQ(sections, (std::vector<std::string>{
                            "P-1 folded: 1 load case, passed",
                            "P-2 open: 2 load cases: 1 passed, 1 failed",
                            "P-3 folded: 1 load case, passed",
                            "P-4 open: 1 load case: 1 refused",
                            "P-5 folded: 2 load cases, all passed",
                            "P-6 open: 1 load case: 1 invalid",
                        }));
}

// A bar's length is a class of the stylesheet, the utilisation in hundredths rounded up, so that
// the limit is step 100 and anything above it passes the mark; no cell carries a style.
TEST(study_page_test, bars_are_classes_stepped_at_the_limit) {
    const double kNan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<double, std::string>> bars = {
        {0.0, "u0"},        {0.0001, "u1"}, {0.5, "u50"},   {0.99, "u99"},  {1.0, "u100"},
        {1.0001, "x101"},   {1.5, "x150"},  {7.25, "x150"}, {kNan, "x150"}, {-0.5, "u0"},
        {123456.0, "x150"}, {0.015, "u2"},  {0.0099, "u1"}, {0.01, "u1"},   {0.2, "u20"},
        {0.3, "u30"},       {0.7, "u70"}};
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(kCriterionCount));
    StudyRow row = Checked("P-1", "P-1 a", 0, 0.5);
    for (std::size_t k = 0; k < bars.size(); ++k) {
        row.dUtil[k] = bars[k].first;
        row.bFailed[k] = !(bars[k].first <= 1.0);
    }
    row.status = CaseStatus::Failed;
    row.nGoverning = 8;  // nan
    StudyFold page(true);
    page.Add(row);
    const std::string html = StudyPageHtml(page, kHead);
    const std::string strRow = html.substr(html.find("<tr><td><bdi>P-1 a"));
    const std::regex cell("<td class=\"?([ux][0-9]+)[^>]*>([^<\n]*)");
    std::vector<std::string> classes;
    for (auto it = std::sregex_iterator(strRow.begin(), strRow.end(), cell);
         it != std::sregex_iterator() && classes.size() < bars.size(); ++it) {
        classes.push_back((*it)[1]);
    }
    std::vector<std::string> expected;
    for (const auto& bar : bars) expected.push_back(bar.second);
    EXPECT_EQ(classes, expected);
    EXPECT_EQ(html.find(" style="), std::string::npos);
    EXPECT_NE(html.find(".u100,.x100{--w:66.6667%}"), std::string::npos);
    EXPECT_NE(html.find(".u150,.x150{--w:100.0000%}"), std::string::npos);
}

// The page goes to its sink in pieces of about a megabyte, never as one text of the whole
// study, which for a plant would be larger than the run may hold.
TEST(study_page_test, page_is_handed_on_in_pieces) {
    StudyFold page(true);
    for (int i = 0; i < 6000; ++i) {
        page.Add(Checked(("P-" + std::to_string(i / 10)).c_str(),
                         ("case " + std::to_string(i)).c_str(), i % kCriterionCount, 0.4));
    }
    std::vector<std::size_t> pieces;
    std::string strJoined;
    WriteStudyPage(page, kHead, [&](std::string_view text) {
        pieces.push_back(text.size());
        strJoined += text;
    });
    EXPECT_GT(pieces.size(), 1u);
    EXPECT_LT(*std::max_element(pieces.begin(), pieces.end()), std::size_t{2} << 20);
    EXPECT_EQ(strJoined, StudyPageHtml(page, kHead));
}

TEST(study_page_test, input_texts_are_escaped_and_nothing_comes_from_elsewhere) {
    StudyFold page(true);
    StudyRow row = Checked("<b>P&1</b>", "<script>alert(1)</script>", 0, 0.3);
    row.strReport = "out/a b#\"?.txt";  // linked from the page through the head's folder
    page.Add(row);
    page.Add(Unchecked("P'2", "c", CaseStatus::Invalid, "\"><img src=x onerror=alert(1)>"));
    const std::string html = StudyPageHtml(page, kHead);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<img"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;P&amp;1&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(html.find("unit &lt;300&gt;.csv"), std::string::npos);
    EXPECT_NE(html.find("href=\"reports/a%20b%23%22%3F.txt\""), std::string::npos);
    for (const char* szExternal :
         {"http:", "https:", "//", "@import", "url(", "<link", "<img", "<script"}) {
        EXPECT_EQ(html.find(szExternal), std::string::npos) << szExternal;
    }
    EXPECT_EQ(HrefOfPath("c:x.txt"), "c%3Ax.txt");  // never read as a scheme
}

// The group heads of a pump's table span the criteria of their paragraph, which stand together in
// the criteria table: the heads and the columns under them cannot drift apart.
TEST(study_page_test, paragraph_heads_span_their_criteria) {
    int nStart = 0;
    for (const char chParagraph : {'a', 'b', 'c'}) {
        const int nSpan = CriteriaOfParagraph(chParagraph);
        for (int i = nStart; i < nStart + nSpan; ++i) EXPECT_EQ(CriterionParagraph(i), chParagraph);
        nStart += nSpan;
    }
    EXPECT_EQ(nStart, kCriterionCount);
    StudyFold page(true);
    page.Add(Checked("P-1", "P-1 a", 0, 0.5));
    const std::string html = StudyPageHtml(page, kHead);
    const std::regex head("colspan=\"([0-9]+)\">F\\.1\\.2-([abc])\\s*<");
    int nHeads = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), head);
         it != std::sregex_iterator(); ++it, ++nHeads) {
        EXPECT_EQ(std::stoi((*it)[1]), CriteriaOfParagraph((*it)[2].str()[0])) << (*it)[2];
    }
    EXPECT_EQ(nHeads, 3);
}

}  // namespace
