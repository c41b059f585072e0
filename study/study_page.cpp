#include "study_page.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "csv_cell.h"
#include "user_text.h"

namespace {

// The bars run from 0 to kScale; the limit, a utilisation of 1, is marked at two thirds.
constexpr double kScale = 1.5;

constexpr const char* kStyle = R"(
body{font:13px/1.35 "DejaVu Sans",Arial,sans-serif;color:#111;margin:16px}
h1{font-size:20px;margin:0 0 4px}h2{font-size:16px;margin:18px 0 6px}
p.head{margin:2px 0}
table{border-collapse:collapse;margin:4px 0 10px}
th,td{border:1px solid #999;padding:2px 4px;text-align:left;vertical-align:top}
section td:first-child{min-width:11em}
th{background:#eee;font-weight:600}
td.n{text-align:right;white-space:nowrap}
td.u,td.g{text-align:right;white-space:nowrap;min-width:50px;padding-bottom:7px;
background-image:linear-gradient(#222,#222),linear-gradient(#2e7d32,#2e7d32);
background-repeat:no-repeat;background-position:66.67% 100%,0 100%;
-webkit-print-color-adjust:exact;print-color-adjust:exact}
td.g{min-width:180px;padding-bottom:11px}
td.x{background-image:linear-gradient(#222,#222),linear-gradient(#c62828,#c62828);font-weight:700}
td.gov{outline:3px solid #1565c0;outline-offset:-3px}
.v{font-size:11px;font-weight:700}
.st-failed,.st-invalid,.st-refused{font-weight:700}
td.msg{color:#444;font-style:italic}
.grp{text-align:center}
.sr{position:absolute;left:-9999px}
@page{size:A4 landscape;margin:10mm}
@media print{body{margin:0;font-size:10px}section{break-inside:avoid;page-break-inside:avoid}
a{color:inherit;text-decoration:none}}
)";

const char* kParagraphHeads[3][2] = {{"a", "F.1.2-a: each component within twice its allowable"},
                                     {"b", "F.1.2-b: resultants of each nozzle"},
                                     {"c", "F.1.2-c: both nozzles at the pump centre"}};

// A name as the page shows it: isolated, so that a name written right to left, or one that tries
// to turn the direction around, cannot reorder the rest of its row.
std::string Isolated(std::string_view strName) { return "<bdi>" + HtmlEscaped(strName) + "</bdi>"; }

std::string Utilisation(double dVal) {
    std::string strOut;
    AppendUtilisation(strOut, dVal);
    return strOut;
}

// The bar's length in percent of the cell, with four decimals at most.
std::string BarWidth(double dUtil) {
    double dPercent = 100.0;
    if (!std::isnan(dUtil)) dPercent = std::clamp(dUtil / kScale * 100.0, 0.0, 100.0);
    return Utilisation(dPercent) + "%";
}

void UtilisationCell(std::string& out, const char* szClass, double dUtil, bool bFailed,
                     bool bGoverning, int nBarHeight) {
    out += "<td class=\"";
    out += szClass;
    if (bFailed) out += " x";
    if (bGoverning) out += " gov";
    // The mark at the limit stands in the cell's padding beside the bar, never across the digits.
    out += "\" style=\"background-size:1px " + std::to_string(nBarHeight + 2) + "px," +
           BarWidth(dUtil) + " " + std::to_string(nBarHeight) + "px\">";
    out += Utilisation(dUtil);
    if (bFailed) out += " <span class=\"v\">&#10007; fail</span>";
    if (bGoverning) out += " <span class=\"v\">&#9670;<span class=\"sr\"> governing</span></span>";
    out += "</td>";
}

std::string StatusCell(CaseStatus status) {
    const std::string strName = StatusName(status);
    const bool bBad = status != CaseStatus::Passed;
    return "<td class=\"st-" + strName + "\">" + (bBad ? "&#10007; " : "&#10003; ") + strName +
           "</td>";
}

std::string Anchor(std::size_t nPump) { return "pump-" + std::to_string(nPump + 1); }

}  // namespace

std::string HtmlEscaped(std::string_view text) {
    // A page that declares UTF-8 carries only UTF-8, and no control that a browser would hide.
    std::string strVisible;
    if (!IsVisibleText(text)) {
        strVisible = VisibleText(text);
        text = strVisible;
    }
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

std::string HrefOfPath(std::string_view path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        const bool bPlain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                            c == '~' || c == '/';
        if (bPlain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;  // ':' is written as %3A, so that no name reads as a scheme
}

namespace {

// The link of a checked row to its report, from the page's folder; empty when it has none.
std::string ReportHref(const StudyRow& row, const StudyPageHead& head) {
    if (!row.IsChecked() || !head.strReportHrefFolder || row.strReport.empty()) return {};
    namespace fs = std::filesystem;
    const fs::path report = fs::path(row.strReport).filename();
    return HrefOfPath((fs::path(*head.strReportHrefFolder) / report).string());
}

}  // namespace

std::string StudyPageHtml(const StudyFold& fold, const StudyPageHead& head) {
    const auto& pumps = fold.Envelope().Pumps();
    const auto& rowsByPump = fold.RowsByPump();
    std::string out;
    out.reserve(4096 + rowsByPump.size() * 512);
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<title>Nozzle load study: " + HtmlEscaped(head.strBatchName) + "</title>\n";
    out += "<style>";
    out += kStyle;
    out += "</style>\n</head>\n<body>\n";

    // Head: what was run, when, and how it came out.
    std::array<std::size_t, kCaseStatusCount> nPumpsBy{}, nCasesBy{};
    for (const auto& pump : pumps) {
        ++nPumpsBy[StatusSlot(pump.WorstStatus())];
        for (std::size_t i = 0; i < kCaseStatusCount; ++i) nCasesBy[i] += pump.nByStatus[i];
    }
    const auto counts = [](const std::array<std::size_t, kCaseStatusCount>& n) {
        return std::to_string(n[0]) + " passed, " + std::to_string(n[1]) + " failed, " +
               std::to_string(n[2]) + " refused, " + std::to_string(n[3]) + " invalid";
    };
    out += "<h1>Nozzle load study: " + Isolated(head.strBatchName) + "</h1>\n";
    out += "<p class=\"head\">API STD 610 (10th edition 2004) Table 4 and paragraph F.1.2. Run " +
           HtmlEscaped(head.strRunTime) + " by quenmar-check " + HtmlEscaped(head.strVersion) +
           ".</p>\n";
    out += "<p class=\"head\">Pumps: " + std::to_string(pumps.size()) + " (" + counts(nPumpsBy) +
           "). Load cases: " +
           std::to_string(std::accumulate(nCasesBy.begin(), nCasesBy.end(), std::size_t{0})) +
           " (" + counts(nCasesBy) + ").</p>\n";
    out +=
        "<p class=\"head\">Utilisation is each criterion's value over its limit; above 1 fails "
        "(exactly 1 fails F.1.2-c). Bars run to 1.5 with a mark at the limit; &#10007; marks "
        "a failure, &#9670; the pump's governing case and criterion.</p>\n";

    // Overview, worst first.
    const std::vector<std::size_t> order = PumpsWorstFirst(fold.Envelope());
    out +=
        "<h2>Pumps, worst first</h2>\n<table>\n<thead><tr><th scope=\"col\">Pump</th>"
        "<th scope=\"col\">Status</th><th scope=\"col\">Cases</th>"
        "<th scope=\"col\">Governing case</th><th scope=\"col\">Criterion</th>"
        "<th scope=\"col\">Utilisation</th><th scope=\"col\">Within Table 4</th></tr></thead>"
        "\n<tbody>\n";
    for (const std::size_t nPump : order) {
        const auto& pump = pumps[nPump];
        out += "<tr><td><bdi><a href=\"#" + Anchor(nPump) + "\">" + HtmlEscaped(pump.strPump) +
               "</a></bdi></td>" + StatusCell(pump.WorstStatus()) + "<td class=\"n\">" +
               std::to_string(pump.nCases) + "</td>";
        if (pump.nChecked == 0) {
            out += "<td></td><td></td><td></td><td></td></tr>\n";
            continue;
        }
        out += "<td>" + Isolated(pump.strGoverningCase) + "</td><td>" +
               CriterionName(pump.nGoverning) + "</td>";
        const double d = pump.dGoverning;
        UtilisationCell(out, "g", d, std::isnan(d) || pump.nByStatus[1] > 0, false, 8);
        out += pump.bAllWithinTable4 ? "<td>yes</td>" : "<td>no</td>";
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";

    // One section a pump, in the batch's order.
    for (std::size_t nPump = 0; nPump < pumps.size(); ++nPump) {
        const auto& pump = pumps[nPump];
        out += "<section id=\"" + Anchor(nPump) + "\">\n<h2>" + Isolated(pump.strPump) + ": " +
               StatusName(pump.WorstStatus()) +
               "</h2>\n<table>\n<thead><tr>"
               "<th scope=\"col\" rowspan=\"2\">Load case</th>"
               "<th scope=\"col\" rowspan=\"2\">Status</th>";
        for (int k = 0; k < 3; ++k) {
            const int nSpan = CriteriaOfParagraph(kParagraphHeads[k][0][0]);
            out += "<th scope=\"colgroup\" colspan=\"" + std::to_string(nSpan) +
                   "\" class=\"grp\" title=\"" + kParagraphHeads[k][1] + "\">F.1.2-" +
                   kParagraphHeads[k][0] + "</th>";
        }
        out += "</tr>\n<tr>";
        for (int i = 0; i < kCriterionCount; ++i) {
            out += "<th scope=\"col\">";
            out += CriterionName(i);
            out += "</th>";
        }
        out += "</tr></thead>\n<tbody>\n";
        const auto& rows = rowsByPump[nPump];
        const std::size_t nGoverningRow = pump.nChecked > 0 ? pump.nGoverningCase : rows.size();
        for (std::size_t nRow = 0; nRow < rows.size(); ++nRow) {
            const StudyRow& row = rows[nRow];
            out += "<tr><td>";
            if (const std::string strHref = ReportHref(row, head); !strHref.empty()) {
                out += "<bdi><a href=\"" + HtmlEscaped(strHref) + "\">" + HtmlEscaped(row.strCase) +
                       "</a></bdi>";
            } else {
                out += Isolated(row.strCase);
            }
            out += "</td>" + StatusCell(row.status);
            if (!row.IsChecked()) {
                out += "<td class=\"msg\" colspan=\"" + std::to_string(kCriterionCount) + "\">" +
                       Isolated(row.strMessage) + "</td></tr>\n";
                continue;
            }
            for (int i = 0; i < kCriterionCount; ++i) {
                const auto k = static_cast<std::size_t>(i);
                const bool bGov = nRow == nGoverningRow && i == row.nGoverning;
                UtilisationCell(out, "u", row.dUtil[k], row.bFailed[k], bGov, 5);
            }
            out += "</tr>\n";
        }
        out += "</tbody>\n</table>\n</section>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}
