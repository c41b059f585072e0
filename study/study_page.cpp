#include "study_page.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "csv_cell.h"
#include "user_text.h"

namespace {

// A plant's page holds a hundred thousand rows of seventeen cells, so a cell is a class and its
// digits, never a style of its own: a bar's length is a class of the stylesheet (u37, or x37 when
// the criterion failed, which the stylesheet follows with its sign and word), and the optional
// end tags of cells and rows are left out.

// The bars run from 0 to 1.5 in steps of 0.01, the utilisation rounded up: the limit, a
// utilisation of 1, is step 100, at two thirds of the cell, and a utilisation above it never
// draws a bar that ends at the mark.
constexpr int kBarSteps = 150;

// The overview's rows a table: a plant has thousands of pumps.
constexpr std::size_t kOverviewRows = 100;

// The page goes to its sink in pieces of about this size.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

constexpr const char* kStyle = R"(
body{font:13px/1.35 "DejaVu Sans",Arial,sans-serif;color:#111;margin:16px}
h1{font-size:20px;margin:0 0 4px}h2{font-size:16px;margin:18px 0 6px}
p.head{margin:2px 0}
table{border-collapse:collapse;margin:4px 0 10px;--bar:5px;--mark:7px;--c:#2e7d32}
th,td{border:1px solid #999;padding:2px 4px;text-align:left;vertical-align:top}
th{background:#eee;font-weight:600}
section td:first-child{min-width:11em}
td.n{text-align:right;white-space:nowrap}
td{background:linear-gradient(#222,#222) 66.67% 100%/1px var(--mark) no-repeat,
linear-gradient(var(--c),var(--c)) 0 100%/var(--w) var(--bar) no-repeat;
-webkit-print-color-adjust:exact;print-color-adjust:exact}
section td+td+td,td.g{text-align:right;white-space:nowrap;min-width:50px;padding-bottom:7px}
td.g{min-width:180px;padding-bottom:11px;--bar:8px;--mark:10px}
td.gov{outline:3px solid #1565c0;outline-offset:-3px}
td b{font-size:11px}
td[class^=x]{--c:#c62828;font-weight:700}
td[class^=x]::after{content:" ✗ fail";font-size:11px}
td.passed,td.failed,td.invalid,td.refused{white-space:nowrap}
td.failed,td.invalid,td.refused{font-weight:700}
section td.msg{color:#444;font-style:italic;text-align:left;white-space:normal;padding-bottom:2px}
th[colspan]{text-align:center}
.sr{position:absolute;left:-9999px}
summary{cursor:pointer;margin:0 0 4px}
table.ov{table-layout:fixed;width:950px;margin:0}
.ov tr>:nth-child(1){width:100px}.ov tr>:nth-child(2){width:85px}.ov tr>:nth-child(3){width:55px}
.ov tr>:nth-child(4){width:210px}.ov tr>:nth-child(5){width:70px}.ov tr>:nth-child(6){width:200px}
.ov td{overflow-wrap:anywhere}
div.more{content-visibility:auto;contain-intrinsic-size:auto 2700px}
div.more table{margin-top:-1px}
section{content-visibility:auto;contain-intrinsic-size:auto 330px}
section.folded{contain-intrinsic-size:auto 60px}
@page{size:A4 landscape;margin:10mm}
@media print{body{margin:0;font-size:10px}
section{content-visibility:visible;break-inside:avoid;page-break-inside:avoid}
div.more{content-visibility:visible}
details::details-content{content-visibility:visible;display:block}
a{color:inherit;text-decoration:none}}
)";

// The stylesheet's rules for the bars. A cell without a bar class has no --w, which makes its
// background invalid, and so none: only the utilisation cells draw a bar.
std::string BarStyle() {
    std::string strStyle;
    for (int nStep = 0; nStep <= kBarSteps; ++nStep) {
        const std::string strStep = std::to_string(nStep);
        strStyle += ".u" + strStep + ",.x" + strStep + "{--w:";
        // The step's share of the cell, in ten-thousandths of a percent.
        AppendTenThousandths(strStyle, static_cast<std::uint32_t>((nStep * 20000 + 1) / 3));
        strStyle += "%}\n";
    }
    return strStyle;
}

int BarStep(const KeptUtilisation& util) {
    if (!util.dExact) {
        return static_cast<int>(
            std::min<std::uint32_t>((util.nTenThousandths + 99) / 100, kBarSteps));
    }
    // What ten-thousandths do not hold is nan, which counts as the greatest as everywhere, a
    // value of 100,000 or more, or a negative one, which draws no bar.
    const double dUtil = *util.dExact;
    return std::isnan(dUtil) || dUtil > 0 ? kBarSteps : 0;
}

KeptUtilisation Kept(double dUtil) {
    if (const auto nTenThousandths = UtilisationTenThousandths(dUtil)) {
        return {*nTenThousandths, std::nullopt};
    }
    return {0, dUtil};
}

void AppendEscaped(std::string& out, std::string_view text) {
    // A page that declares UTF-8 carries only UTF-8, and no control that a browser would hide.
    std::string strVisible;
    if (!IsVisibleText(text)) {
        strVisible = VisibleText(text);
        text = strVisible;
    }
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
}

// A name as the page shows it: isolated, so that a name written right to left, or one that tries
// to turn the direction around, cannot reorder the rest of its row.
void AppendIsolated(std::string& out, std::string_view strName) {
    out += "<bdi>";
    AppendEscaped(out, strName);
    out += "</bdi>";
}

// A utilisation cell with its bar, the overview's (bOverview) or a case's.
void AppendUtilisationCell(std::string& out, const KeptUtilisation& util, bool bFailed,
                           bool bGoverning, bool bOverview = false) {
    const bool bQuoted = bGoverning || bOverview;
    out += bQuoted ? "<td class=\"" : "<td class=";
    out += bFailed ? 'x' : 'u';
    out += std::to_string(BarStep(util));
    if (bOverview) out += " g";
    if (bGoverning) out += " gov";
    out += bQuoted ? "\">" : ">";
    util.AppendText(out);
    if (bGoverning) out += " <b>\u25C6<span class=\"sr\"> governing</span></b>";
}

void AppendStatusCell(std::string& out, CaseStatus status) {
    const char* szName = StatusName(status);
    out += "<td class=";
    out += szName;
    out += status == CaseStatus::Passed ? ">\u2713 " : ">\u2717 ";
    out += szName;
}

std::string Anchor(std::size_t nPump) { return "pump-" + std::to_string(nPump + 1); }

std::string Counts(const std::array<std::size_t, kCaseStatusCount>& n) {
    return std::to_string(n[0]) + " passed, " + std::to_string(n[1]) + " failed, " +
           std::to_string(n[2]) + " refused, " + std::to_string(n[3]) + " invalid";
}

// The line that opens and folds a pump's cases: how many, and how they came out.
std::string CasesLine(const PumpEnvelope::Pump& pump) {
    std::string strLine =
        std::to_string(pump.nCases) + (pump.nCases == 1 ? " load case" : " load cases");
    if (pump.nByStatus[0] == pump.nCases)
        return strLine + (pump.nCases == 1 ? ", passed" : ", all passed");
    const char* szSeparator = ": ";
    for (const CaseStatus status :
         {CaseStatus::Passed, CaseStatus::Failed, CaseStatus::Refused, CaseStatus::Invalid}) {
        const std::size_t nCount = pump.nByStatus[StatusSlot(status)];
        if (nCount == 0) continue;
        strLine += szSeparator + std::to_string(nCount) + " " + StatusName(status);
        szSeparator = ", ";
    }
    return strLine;
}

// The head of every pump's table: the paragraphs over their criteria.
std::string CaseTableHead() {
    std::string strHead =
        "<table>\n<thead><tr><th scope=\"col\" rowspan=\"2\">Load case"
        "<th scope=\"col\" rowspan=\"2\">Status";
    for (const char chParagraph : {'a', 'b', 'c'}) {
        strHead += "<th scope=\"colgroup\" colspan=\"" +
                   std::to_string(CriteriaOfParagraph(chParagraph)) + "\">F.1.2-" + chParagraph;
    }
    strHead += "\n<tr>";
    for (int i = 0; i < kCriterionCount; ++i) {
        strHead += "<th>";
        strHead += CriterionName(i);
    }
    return strHead + "</thead>\n<tbody>\n";
}

// The page's text, handed on whenever a piece is full.
class PageText {
  public:
    explicit PageText(const TextSink& write) : m_write(write) {
        m_text.reserve(kPieceBytes + 4096);
    }
    std::string& Text() { return m_text; }
    // Hands on the text so far once it makes a piece.
    void Flush(bool bAll = false) {
        if (m_text.size() < kPieceBytes && !bAll) return;
        if (!m_text.empty()) m_write(m_text);
        m_text.clear();
    }

  private:
    const TextSink& m_write;
    std::string m_text;
};

}  // namespace

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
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

void WriteStudyPage(const StudyFold& fold, const StudyPageHead& head, const TextSink& write) {
    const auto& pumps = fold.Envelope().Pumps();
    PageText page(write);
    std::string& out = page.Text();
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<title>Nozzle load study: " + HtmlEscaped(head.strBatchName) + "</title>\n";
    out += "<style>";
    out += kStyle;
    out += BarStyle();
    out += "</style>\n</head>\n<body>\n";

    // Head: what was run, when, and how it came out.
    std::array<std::size_t, kCaseStatusCount> nPumpsBy{}, nCasesBy{};
    for (const auto& pump : pumps) {
        ++nPumpsBy[StatusSlot(pump.WorstStatus())];
        for (std::size_t i = 0; i < kCaseStatusCount; ++i) nCasesBy[i] += pump.nByStatus[i];
    }
    out += "<h1>Nozzle load study: ";
    AppendIsolated(out, head.strBatchName);
    out += "</h1>\n";
    out += "<p class=\"head\">API STD 610 (10th edition 2004) Table 4 and paragraph F.1.2. Run " +
           HtmlEscaped(head.strRunTime) + " by quenmar-check " + HtmlEscaped(head.strVersion) +
           ".</p>\n";
    const std::size_t nCases = std::accumulate(nCasesBy.begin(), nCasesBy.end(), std::size_t{0});
    out += "<p class=\"head\">Pumps: " + std::to_string(pumps.size()) + " (" + Counts(nPumpsBy) +
           "). Load cases: " + std::to_string(nCases) + " (" + Counts(nCasesBy) + ").</p>\n";
    // The root-sum-square resultants are what every report has always used and go unnamed; cases
    // that chose the printed ones are named, since their utilisations of F.1.2-b and -c rest on
    // other limits.
    if (const std::size_t nTable = fold.TableResultantRows(); nTable > 0) {
        out += "<p class=\"head\">Resultants &quot;table&quot; in " +
               (nTable == nCases ? "all " + std::to_string(nCases)
                                 : std::to_string(nTable) + " of " + std::to_string(nCases)) +
               " load cases: FrT4 and MrT4 are the FR and MR that Table 4 prints, for each nozzle "
               "whose six allowables are Table 4's own; the root-sum-square of the components "
               "elsewhere.</p>\n";
    }
    out +=
        "<p class=\"head\">Utilisation is each criterion's value over its limit; above 1 fails "
        "(exactly 1 fails F.1.2-c). F.1.2-a: each component within twice its allowable; "
        "F.1.2-b: the resultants of each nozzle; F.1.2-c: both nozzles at the pump centre. "
        "Bars run to 1.5 with a mark at the limit; &#10007; marks a failure, &#9670; the "
        "pump's governing case and criterion. The cases of a pump that passed them all are "
        "folded under their line: a click opens them, and they print open.</p>\n";

    // Overview, worst first.
    const std::vector<std::size_t> order = PumpsWorstFirst(fold.Envelope());
    out +=
        "<h2>Pumps, worst first</h2>\n<table class=\"ov\">\n<thead><tr><th scope=\"col\">Pump</th>"
        "<th scope=\"col\">Status</th><th scope=\"col\">Cases</th>"
        "<th scope=\"col\">Governing case</th><th scope=\"col\">Criterion</th>"
        "<th scope=\"col\">Utilisation</th><th scope=\"col\">Within Table 4</th></tr></thead>"
        "\n<tbody>\n";
    for (std::size_t nRow = 0; nRow < order.size(); ++nRow) {
        // After the first rows, the overview goes on in tables of its own that the browser lays
        // out only as they come into view; their columns are as wide as the first table's.
        if (nRow > 0 && nRow % kOverviewRows == 0) {
            out += nRow == kOverviewRows ? "</tbody>\n</table>\n" : "</tbody>\n</table>\n</div>\n";
            out += "<div class=\"more\"><table class=\"ov\">\n<tbody>\n";
        }
        const std::size_t nPump = order[nRow];
        const auto& pump = pumps[nPump];
        out += "<tr><td><bdi><a href=\"#" + Anchor(nPump) + "\">";
        AppendEscaped(out, pump.strPump);
        out += "</a></bdi>";
        AppendStatusCell(out, pump.WorstStatus());
        out += "<td class=n>" + std::to_string(pump.nCases);
        if (pump.nChecked == 0) {
            out += "<td><td><td><td>\n";
            continue;
        }
        out += "<td>";
        AppendIsolated(out, pump.strGoverningCase);
        out += "<td>";
        out += CriterionName(pump.nGoverning);
        const double d = pump.dGoverning;
        AppendUtilisationCell(out, Kept(d), std::isnan(d) || pump.nByStatus[1] > 0, false, true);
        out += pump.bAllWithinTable4 ? "<td>yes\n" : "<td>no\n";
        page.Flush();
    }
    out += order.size() > kOverviewRows ? "</tbody>\n</table>\n</div>\n" : "</tbody>\n</table>\n";

    // One section a pump, in the batch's order; a pump that passed every case comes folded.
    const std::string strTableHead = CaseTableHead();
    std::string strHrefFolder;
    if (head.strReportHrefFolder) {
        namespace fs = std::filesystem;
        // Made of unreserved bytes and %XX only, so an attribute takes it as it stands.
        strHrefFolder = HrefOfPath((fs::path(*head.strReportHrefFolder) / "").string());
    }
    for (std::size_t nPump = 0; nPump < pumps.size(); ++nPump) {
        const auto& pump = pumps[nPump];
        const bool bFolded = pump.WorstStatus() == CaseStatus::Passed;
        out += "<section id=\"" + Anchor(nPump) +
               (bFolded ? "\" class=\"folded\">\n<h2>" : "\">\n<h2>");
        AppendIsolated(out, pump.strPump);
        out += ": ";
        out += StatusName(pump.WorstStatus());
        out += bFolded ? "</h2>\n<details>" : "</h2>\n<details open>";
        out += "<summary>" + CasesLine(pump) + "</summary>\n";
        out += strTableHead;
        const std::size_t nGoverningCase = pump.nChecked > 0 ? pump.nGoverningCase : pump.nCases;
        std::size_t nCase = 0;
        for (const KeptCase kase : fold.Cases().OfPump(nPump)) {
            out += "<tr><td><bdi>";
            if (head.strReportHrefFolder && !kase.ReportFile().empty()) {
                out += "<a href=\"" + strHrefFolder + HrefOfPath(kase.ReportFile()) + "\">";
                AppendEscaped(out, kase.Name());
                out += "</a>";
            } else {
                AppendEscaped(out, kase.Name());
            }
            out += "</bdi>";
            AppendStatusCell(out, kase.Status());
            if (!kase.IsChecked()) {
                out += "<td class=msg colspan=" + std::to_string(kCriterionCount) + ">";
                AppendIsolated(out, kase.Message());
                out += '\n';
            } else {
                for (int i = 0; i < kCriterionCount; ++i) {
                    const bool bGov = nCase == nGoverningCase && i == kase.Governing();
                    AppendUtilisationCell(out, kase.Utilisation(i), kase.Failed(i), bGov);
                }
                out += '\n';
            }
            ++nCase;
            page.Flush();
        }
        out += "</tbody>\n</table>\n</details>\n</section>\n";
    }
    out += "</body>\n</html>\n";
    page.Flush(true);
}

std::string StudyPageHtml(const StudyFold& fold, const StudyPageHead& head) {
    std::string strPage;
    WriteStudyPage(fold, head, [&](std::string_view text) { strPage += text; });
    return strPage;
}
