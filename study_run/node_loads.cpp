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
    const std::size_t nBracket = strText.find_first_of("[(");
    if (nBracket != std::string::npos) {
        const std::size_t nClose = strText.find_first_of("])", nBracket);
        HeaderCell cell = RoleOf(NormalName(std::string_view(strText).substr(0, nBracket)));
        cell.strUnit = TrimmedText(strText.substr(
            nBracket + 1, nClose == std::string::npos ? std::string::npos : nClose - nBracket - 1));
        return cell;
    }
    HeaderCell cell = RoleOf(NormalName(strText));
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

// The fields of a header line written with semicolons, which a comma reader sees as one field.
std::vector<std::string> SemicolonFields(const std::string& strLine) {
    std::vector<std::string> fields;
    std::size_t nStart = 0;
    for (;;) {
        const std::size_t nEnd = strLine.find(';', nStart);
        fields.push_back(strLine.substr(nStart, nEnd - nStart));
        if (nEnd == std::string::npos) return fields;
        nStart = nEnd + 1;
    }
}

}  // namespace

const char* const NodeLoadTable::kComponentNames[6] = {"fx", "fy", "fz", "mx", "my", "mz"};

const std::vector<std::string>& NodeLoadTable::NodeNames() {
    static const std::vector<std::string> kNames = {"node", "nodenumber", "nodeno", "point"};
    return kNames;
}

const std::vector<std::string>& NodeLoadTable::CaseNames() {
    static const std::vector<std::string> kNames = {"loadcase", "case", "lc"};
    return kNames;
}

std::string TrimmedText(const std::string& strText) {
    const std::size_t nFirst = strText.find_first_not_of(" \t");
    if (nFirst == std::string::npos) return {};
    return strText.substr(nFirst, strText.find_last_not_of(" \t") - nFirst + 1);
}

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
    while (!bHeader && reader.Next(record)) {
        std::vector<std::string> fields = record.fields;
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
            if (*pAt >= 0) {
                strError = "line " + std::to_string(record.nLine) + ": columns " +
                           std::to_string(*pAt + 1) + " and " + std::to_string(i + 1) +
                           " name the same thing (\"" + fields[static_cast<std::size_t>(*pAt)] +
                           "\", \"" + fields[i] + "\")";
                return false;
            }
            *pAt = static_cast<int>(i);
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

    static const std::string kEmpty;
    const auto cell = [&](int nAt) -> const std::string& {
        return static_cast<std::size_t>(nAt) < record.fields.size()
                   ? record.fields[static_cast<std::size_t>(nAt)]
                   : kEmpty;
    };
    while (reader.Next(record)) {
        if (record.fields.size() <= 1 && (record.fields.empty() || record.fields[0].empty())) {
            continue;  // a blank line
        }
        // Every row names its load case, whatever its node: the cases keep the table's order.
        const std::string strCase = TrimmedText(cell(nCaseAt));
        auto [itCase, bNewCase] = m_caseIndex.try_emplace(strCase, m_cases.size());
        if (bNewCase) m_cases.push_back(strCase);
        const std::string strNode = TrimmedText(cell(nNodeAt));
        if (usedNodes.count(strNode) == 0) continue;
        NodeLoadRow row;
        row.nLine = record.nLine;
        for (std::size_t k = 0; k < 6; ++k) {
            row.strCells[k] = record.strError.empty() ? cell(nComponentAt[k]) : std::string();
            row.nLoads[k] = RoundedLoad(row.strCells[k], m_units[k].nScalePower);
        }
        m_rows[strNode][itCase->second].push_back(std::move(row));
    }
    return true;
}

const std::vector<NodeLoadRow>* NodeLoadTable::RowsOf(const std::string& strNode,
                                                      std::size_t nCase) const {
    const auto itNode = m_rows.find(strNode);
    if (itNode == m_rows.end()) return nullptr;
    const auto itCase = itNode->second.find(nCase);
    return itCase == itNode->second.end() ? nullptr : &itCase->second;
}
