#pragma once
// The node-load table that a stress program exports (a restraint or node load report): one row a
// node and load case with the six forces and moments in the model's global axes. Read once, as a
// stream; only the rows of the nodes that pumps use are kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "csv_reader.h"
#include "nozzle_check_input.h"

// What a column's header says of its unit.
struct ColumnUnit {
    std::string strHeader;           // the header cell as written, for messages
    std::string strUnit;             // the unit as written; empty when the header gives none
    std::optional<LoadUnit> system;  // the unit system it belongs to; none for an unknown unit
    int nScalePower = 0;             // 3 for kN and kN-m, read as N and N-m
};

// One row of a node that a pump uses, in a node and load case. Small: a unit's table keeps
// hundreds of thousands of them.
struct NodeLoadRow {
    std::uint32_t nLine = 0;
    std::uint32_t nRepeatLine = 0;  // the line of a second row of the node and case; 0 none
    std::array<int, 6> nLoads{};    // Fx ... Mz, rounded
    std::int8_t nBadCell = -1;      // the first cell that is not a number (0 ... 5); -1 none
};

// Hashes a text and a view of one alike, so that a cell is looked up without a copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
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
    // and the six components (what is missing is named), a column is named twice, or a line is
    // longer than 65536 bytes (nothing after it is read). Title lines before the header are
    // skipped; cells are separated by commas or, when the header is, by semicolons.
    bool Read(std::istream& in, const std::unordered_set<std::string>& usedNodes,
              std::string& strError);

    // The load cases in the order they first appear, whatever node their row is of.
    const std::vector<std::string>& LoadCases() const { return m_cases; }
    const std::array<ColumnUnit, 6>& Units() const { return m_units; }

    // The row of a node in one load case (by its place in LoadCases()); none when it has none.
    const NodeLoadRow* RowOf(const std::string& strNode, std::size_t nCase) const;
    // Whether the node has a row in any load case.
    bool HasNode(const std::string& strNode) const;
    // The cell of a row's nBadCell as written, for the message.
    const std::string& BadCellOf(const NodeLoadRow& row) const;

  private:
    void AddRow(std::uint32_t nNode, std::size_t nCase, const CsvRecord& record,
                const std::array<int, 6>& nComponentAt);

    std::vector<std::string> m_cases;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> m_caseIndex;
    std::array<ColumnUnit, 6> m_units;
    // The used nodes, each by its place; their rows in one list, found through each node's
    // row of every load case (-1 for none), so that memory grows with the used nodes' rows.
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> m_nodeIndex;
    std::vector<std::vector<std::int32_t>> m_rowOfCase;  // [node][load case]
    std::vector<NodeLoadRow> m_rows;
    std::unordered_map<std::size_t, std::string> m_badCells;  // by the row's place in m_rows
};

// The text without blanks around it, as node names and load cases are compared.
std::string TrimmedText(const std::string& strText);
