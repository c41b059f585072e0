#pragma once
// The node-load table that a stress program exports (a restraint or node load report): one row a
// node and load case with the six forces and moments in the model's global axes. Read once, as a
// stream; only the rows of the nodes that pumps use are kept.

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "nozzle_check_input.h"

// What a column's header says of its unit.
struct ColumnUnit {
    std::string strHeader;           // the header cell as written, for messages
    std::string strUnit;             // the unit as written; empty when the header gives none
    std::optional<LoadUnit> system;  // the unit system it belongs to; none for an unknown unit
    int nScalePower = 0;             // 3 for kN and kN-m, read as N and N-m
};

// One row of a node that a pump uses.
struct NodeLoadRow {
    std::size_t nLine = 0;
    std::array<std::optional<int>, 6> nLoads;  // Fx ... Mz, rounded; none for a cell not a number
    std::array<std::string, 6> strCells;       // the cells as written, for messages
};

class NodeLoadTable {
  public:
    // The header's column names, after blanks, dots, dashes and underscores are dropped and
    // letters lowered; what a header may call each column.
    static const std::vector<std::string>& NodeNames();  // node, nodenumber, point
    static const std::vector<std::string>& CaseNames();  // loadcase, case, lc
    static const char* const kComponentNames[6];         // fx fy fz mx my mz

    // Reads the table from `in`, keeping the rows of the nodes in `usedNodes` (texts trimmed of
    // blanks). False, with a one-line reason in strError, when no line names a node, a load case
    // and the six components (what is missing is named), or a column is named twice. Title
    // lines before the header are skipped; cells are separated by commas or, when the header is,
    // by semicolons.
    bool Read(std::istream& in, const std::unordered_set<std::string>& usedNodes,
              std::string& strError);

    // The load cases in the order they first appear, whatever node their row is of.
    const std::vector<std::string>& LoadCases() const { return m_cases; }
    const std::array<ColumnUnit, 6>& Units() const { return m_units; }

    // The rows of a node in one load case (by its place in LoadCases()): none, one, or two and
    // more when the table repeats the node and case.
    const std::vector<NodeLoadRow>* RowsOf(const std::string& strNode, std::size_t nCase) const;
    bool HasNode(const std::string& strNode) const { return m_rows.count(strNode) > 0; }

  private:
    std::vector<std::string> m_cases;
    std::unordered_map<std::string, std::size_t> m_caseIndex;
    std::array<ColumnUnit, 6> m_units;
    // node -> load case -> its rows
    std::unordered_map<std::string, std::unordered_map<std::size_t, std::vector<NodeLoadRow>>>
        m_rows;
};

// The text without blanks around it, as node names and load cases are compared.
std::string TrimmedText(const std::string& strText);
