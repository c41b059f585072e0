/*
 * Reads a table of node loads from CSV into rows looked up by node and load case. Read first scans
 * for a header line that names the node, the load case and all six components, and takes each
 * component's unit from its header cell. It then reads every later row: each row registers its
 * load case in table order, but only rows whose node is in usedNodes are kept, with their loads
 * converted by RoundedLoad at the column's scale. RowOf, BadCellOf and HasNode answer from the
 * indexes Read built, so they mean something only after a Read that returned true.
 */
#include "node_loads.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "csv_reader.h"
#include "load_value.h"

namespace {

// Lower case, without blanks, dots, dashes, underscores and middle dots: "Node No." and
// "NODE_NO" read alike.
std::string NormalName(std::string_view text) {
    // Besides the marks named above, stars and tabs are dropped too, and only ASCII letters are
    // lowered: "kN·m" becomes "knm".
    std::string strOut;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == ' ' || ch == '.' || ch == '-' || ch == '_' || ch == '*' || ch == '\t') continue;
        // U+00B7 MIDDLE DOT, as in "N·m".
        if (static_cast<unsigned char>(ch) == 0xC2 && i + 1 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) == 0xB7) {
            ++i;
            continue;
        }
        strOut += ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    return strOut;
}

enum class Role { None, Node, Case, Component };

struct HeaderCell {
    Role role = Role::None;
    int nComponent = -1;  // 0 ... 5 for fx ... mz
    std::string strUnit;  // as written, trimmed; empty when none is given
};

HeaderCell RoleOf(const std::string& strName) {
    HeaderCell cell;
    const auto& nodes = NodeLoadTable::NodeNames();
    const auto& cases = NodeLoadTable::CaseNames();
    // strName must already be in NormalName's form; a name in none of the lists keeps Role::None.
    if (std::find(nodes.begin(), nodes.end(), strName) != nodes.end()) cell.role = Role::Node;
    if (std::find(cases.begin(), cases.end(), strName) != cases.end()) cell.role = Role::Case;
    for (int i = 0; i < 6; ++i) {
        if (strName == NodeLoadTable::kComponentNames[i]) {
            cell.role = Role::Component;
            cell.nComponent = i;
        }
    }
    return cell;
}

// A header cell as its column's role and unit: "Fx [kN]", "Fx (N)", "FX N", "Node Number".
HeaderCell ReadHeaderCell(const std::string& strCell) {
    const std::string strText = TrimmedText(strCell);
    // A bracket splits the name from the unit, and an unclosed one takes the rest of the text as
    // the unit: "Fx [kN" is fx in kN.
    const std::size_t nBracket = strText.find_first_of("[(");
    if (nBracket != std::string::npos) {
        const std::size_t nClose = strText.find_first_of("])", nBracket);
        HeaderCell cell = RoleOf(NormalName(std::string_view(strText).substr(0, nBracket)));
        cell.strUnit = TrimmedText(strText.substr(
            nBracket + 1, nClose == std::string::npos ? std::string::npos : nClose - nBracket - 1));
        return cell;
    }
    HeaderCell cell = RoleOf(NormalName(strText));
    // Without brackets the whole cell is tried as a name first, so "Node Number" is found whole;
    // only after that fails is the text after the last blank taken as a unit: "FX N" is fx in N.
    const std::size_t nBlank = strText.rfind(' ');
    if (cell.role == Role::None && nBlank != std::string::npos) {
        cell = RoleOf(NormalName(std::string_view(strText).substr(0, nBlank)));
        if (cell.role != Role::None) cell.strUnit = TrimmedText(strText.substr(nBlank + 1));
    }
    return cell;
}

// The unit system of a force (bMoment false) or moment unit, as stress programs spell them.
ColumnUnit UnitOf(const std::string& strHeader, const std::string& strUnit, bool bMoment) {
    ColumnUnit unit;
    unit.strHeader = strHeader;
    unit.strUnit = strUnit;
    // An empty or unknown spelling leaves ColumnUnit's own system and scale.
    if (strUnit.empty()) return unit;
    struct Spelling {
        const char* szName;
        LoadUnit system;
        int nScalePower;
    };
    static const Spelling kForces[] = {{"n", UnitSI, 0},   {"kn", UnitSI, 3}, {"lb", UnitUS, 0},
                                       {"lbf", UnitUS, 0}, {"kg", UnitKg, 0}, {"kgf", UnitKg, 0}};
    static const Spelling kMoments[] = {
        {"nm", UnitSI, 0},   {"mn", UnitSI, 0},    {"knm", UnitSI, 3},  {"mkn", UnitSI, 3},
        {"ftlb", UnitUS, 0}, {"ftlbf", UnitUS, 0}, {"lbft", UnitUS, 0}, {"lbfft", UnitUS, 0},
        {"kgm", UnitKg, 0},  {"kgfm", UnitKg, 0},  {"mkg", UnitKg, 0},  {"mkgf", UnitKg, 0}};
    // The unit goes through NormalName, so "kN·m", "kN-m" and "KNM" all match knm, SI at scale 3,
    // and "ft-lb" matches ftlb.
    const std::string strName = NormalName(strUnit);
    for (const Spelling& spelling :
         bMoment ? std::span<const Spelling>(kMoments) : std::span<const Spelling>(kForces)) {
        if (strName == spelling.szName) {
            unit.system = spelling.system;
            unit.nScalePower = spelling.nScalePower;
        }
    }
    return unit;
}

// The text without blanks around it, as a view.
std::string_view TrimmedView(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The cell at nAt, or an empty one for a row that is too short.
const std::string& CellOf(const CsvRecord& record, int nAt) {
    static const std::string kEmpty;
    // A short row gives an empty cell, which RoundedLoad refuses, so the missing value is reported
    // as a bad cell.
    return static_cast<std::size_t>(nAt) < record.fields.size()
               ? record.fields[static_cast<std::size_t>(nAt)]
               : kEmpty;
}

// The fields of a header line written with semicolons, which a comma reader sees as one field.
std::vector<std::string> SemicolonFields(const std::string& strLine) {
    std::vector<std::string> fields;
    std::size_t nStart = 0;
    for (;;) {
        // At the last field find returns npos, and substr from nStart takes the rest: "a;;b;"
        // gives a, empty, b, empty.
        const std::size_t nEnd = strLine.find(';', nStart);
        fields.push_back(strLine.substr(nStart, nEnd - nStart));
        if (nEnd == std::string::npos) return fields;
        nStart = nEnd + 1;
    }
}

}  // namespace

const char* const NodeLoadTable::kComponentNames[6] = {"fx", "fy", "fz", "mx", "my", "mz"};

const std::vector<std::string>& NodeLoadTable::NodeNames() {
    // Written in NormalName's form, so "Node No.", "NODE_NO" and "Point" all match.
    static const std::vector<std::string> kNames = {"node", "nodenumber", "nodeno", "point"};
    return kNames;
}

const std::vector<std::string>& NodeLoadTable::CaseNames() {
    static const std::vector<std::string> kNames = {"loadcase", "case", "lc"};
    return kNames;
}

std::string TrimmedText(const std::string& strText) { return std::string(TrimmedView(strText)); }

bool NodeLoadTable::Read(std::istream& in, const std::unordered_set<std::string>& usedNodes,
                         std::string& strError) {
    CsvReader reader(in);
    CsvRecord record;
    // The header: the first line that names a node, a load case and the six components.
    int nNodeAt = -1, nCaseAt = -1;
    std::array<int, 6> nComponentAt{};
    std::size_t nBestFound = 0, nBestLine = 0;
    std::string strBestMissing;
    bool bHeader = false;
    // A record past the reader's bound ends the table: what follows it is never read.
    const auto stoppedAt = [&] {
        strError = reader.StopReason();
        return false;
    };
    // Every record up to the header is tried as one; lines before it, such as a title, are passed
    // over, unless a cell in them names the same thing as an earlier cell of that line.
    while (!bHeader && reader.Next(record)) {
        if (reader.StoppedAtLimit()) return stoppedAt();
        std::vector<std::string> fields = record.fields;
        // A semicolon line comes through the comma reader as one field, so it is split here; once
        // it proves to be the header, the reader switches to ';' for the rows.
        const bool bSemicolons = fields.size() == 1 && fields[0].find(';') != std::string::npos;
        if (bSemicolons) fields = SemicolonFields(fields[0]);
        nNodeAt = nCaseAt = -1;
        nComponentAt.fill(-1);
        std::array<HeaderCell, 6> componentCells;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const HeaderCell cell = ReadHeaderCell(fields[i]);
            int* pAt = cell.role == Role::Node   ? &nNodeAt
                       : cell.role == Role::Case ? &nCaseAt
                       : cell.role == Role::Component
                           ? &nComponentAt[static_cast<std::size_t>(cell.nComponent)]
                           : nullptr;
            if (pAt == nullptr) continue;
            // A second column with the same role ends the read and names both columns 1-based, for
            // example "columns 2 and 5".
            if (*pAt >= 0) {
                strError = "line " + std::to_string(record.nLine) + ": columns " +
                           std::to_string(*pAt + 1) + " and " + std::to_string(i + 1) +
                           " name the same thing (\"" + fields[static_cast<std::size_t>(*pAt)] +
                           "\", \"" + fields[i] + "\")";
                return false;
            }
            *pAt = static_cast<int>(i);
            // Components 3 to 5 (mx, my, mz) read moment spellings. Units are set on every line
            // scanned, but the header names all six components, so the header's units are the ones
            // left.
            if (cell.role == Role::Component) {
                m_units[static_cast<std::size_t>(cell.nComponent)] =
                    UnitOf(TrimmedText(fields[i]), cell.strUnit, cell.nComponent >= 3);
            }
        }
        std::size_t nFound = (nNodeAt >= 0) + (nCaseAt >= 0);
        std::string strMissing;
        if (nNodeAt < 0) strMissing += ", node";
        if (nCaseAt < 0) strMissing += ", load case";
        for (std::size_t k = 0; k < 6; ++k) {
            if (nComponentAt[k] >= 0) {
                ++nFound;
            } else {
                strMissing += std::string(", ") + kComponentNames[k];
            }
        }
        // Node, case and six components make 8. A partial line counts as the best one only when it
        // has strictly more, so the earliest of equal lines is named; substr drops the leading ",
        // ", so a line lacking my and mz gives "my, mz".
        if (nFound == 8) {
            bHeader = true;
            if (bSemicolons) reader.SetSeparator(';');
        } else if (nFound > nBestFound) {
            nBestFound = nFound;
            nBestLine = record.nLine;
            strBestMissing = strMissing.substr(2);
        }
    }
    if (!bHeader) {
        strError = "no header line names the node, the load case and fx fy fz mx my mz";
        if (nBestFound > 0) {
            strError += " (line " + std::to_string(nBestLine) + " lacks " + strBestMissing + ")";
        }
        return false;
    }

    // Nodes are numbered in the iteration order of usedNodes; m_rowOfCase holds one case-to-row
    // vector per node.
    m_nodeIndex.clear();
    for (const std::string& strNode : usedNodes) {
        m_nodeIndex.emplace(strNode, static_cast<std::uint32_t>(m_nodeIndex.size()));
    }
    m_rowOfCase.assign(m_nodeIndex.size(), {});
    std::size_t nLastCase = 0;
    while (reader.Next(record)) {
        if (reader.StoppedAtLimit()) return stoppedAt();
        // A blank line reads as no fields or one empty field, and it is passed over without
        // registering a case.
        if (record.fields.size() <= 1 && (record.fields.empty() || record.fields[0].empty())) {
            continue;  // a blank line
        }
        // Every row names its load case, whatever its node: the cases keep the table's order.
        // A table lists a load case's rows together, so the case of the row before is likeliest.
        const std::string_view strCase = TrimmedView(CellOf(record, nCaseAt));
        // The case of the row before is checked first, and the hash lookup runs only when the case
        // changes.
        if (m_cases.empty() || m_cases[nLastCase] != strCase) {
            const auto itCase = m_caseIndex.find(strCase);
            if (itCase != m_caseIndex.end()) {
                nLastCase = itCase->second;
            } else {
                // Cases are numbered in order of first appearance over every non-blank row, so a
                // case's number does not depend on which nodes are used.
                nLastCase = m_cases.size();
                m_cases.emplace_back(strCase);
                m_caseIndex.emplace(m_cases.back(), nLastCase);
            }
        }
        const auto itNode = m_nodeIndex.find(TrimmedView(CellOf(record, nNodeAt)));
        if (itNode == m_nodeIndex.end()) continue;  // a node no pump uses costs no more
        AddRow(itNode->second, nLastCase, record, nComponentAt);
    }
    return true;
}

void NodeLoadTable::AddRow(std::uint32_t nNode, std::size_t nCase, const CsvRecord& record,
                           const std::array<int, 6>& nComponentAt) {
    std::vector<std::int32_t>& rowOfCase = m_rowOfCase[nNode];
    // Cases this node has no row for are filled with -1 up to nCase.
    if (rowOfCase.size() <= nCase) rowOfCase.resize(nCase + 1, -1);
    if (rowOfCase[nCase] >= 0) {
        // The same node and case again: the join names both lines.
        NodeLoadRow& first = m_rows[static_cast<std::size_t>(rowOfCase[nCase])];
        // Only the first repeat's line is kept; the first row's loads stand and the repeat's
        // values are never read.
        if (first.nRepeatLine == 0) first.nRepeatLine = static_cast<std::uint32_t>(record.nLine);
        return;
    }
    rowOfCase[nCase] = static_cast<std::int32_t>(m_rows.size());
    NodeLoadRow& row = m_rows.emplace_back();
    row.nLine = static_cast<std::uint32_t>(record.nLine);
    static const std::string kNone;
    for (std::size_t k = 0; k < 6; ++k) {
        // A malformed record has all six cells read as empty, so its first component, fx, becomes
        // its bad cell with empty text.
        const std::string& strCell =
            record.strError.empty() ? CellOf(record, nComponentAt[k]) : kNone;
        const std::optional<int> nLoad = RoundedLoad(strCell, m_units[k].nScalePower);
        if (nLoad) {
            row.nLoads[k] = *nLoad;
        } else if (row.nBadCell < 0) {
            row.nBadCell = static_cast<std::int8_t>(k);
            m_badCells[m_rows.size() - 1] = strCell;
        }
    }
}

const NodeLoadRow* NodeLoadTable::RowOf(const std::string& strNode, std::size_t nCase) const {
    const auto itNode = m_nodeIndex.find(strNode);
    if (itNode == m_nodeIndex.end()) return nullptr;
    const std::vector<std::int32_t>& rowOfCase = m_rowOfCase[itNode->second];
    // Returns nullptr for an unknown node, or for a case in which the table has no row for that
    // node.
    if (nCase >= rowOfCase.size() || rowOfCase[nCase] < 0) return nullptr;
    return &m_rows[static_cast<std::size_t>(rowOfCase[nCase])];
}

const std::string& NodeLoadTable::BadCellOf(const NodeLoadRow& row) const {
    static const std::string kNone;
    // The row's index comes from its place in m_rows, so row must point into this table's m_rows.
    const auto it = m_badCells.find(static_cast<std::size_t>(&row - m_rows.data()));
    return it == m_badCells.end() ? kNone : it->second;
}

bool NodeLoadTable::HasNode(const std::string& strNode) const {
    const auto itNode = m_nodeIndex.find(strNode);
    if (itNode == m_nodeIndex.end()) return false;
    // Returns true when the node has a row in at least one case; entries of -1 mean no row.
    for (const std::int32_t nRow : m_rowOfCase[itNode->second]) {
        if (nRow >= 0) return true;
    }
    return false;
}
