// The node-load table as stress programs write it: values rounded exactly, headers found by
// their spelling and unit, and only the rows of nodes that pumps use kept.

#include "node_loads.h"

#include <gtest/gtest.h>

#include <sstream>

#include "load_value.h"

namespace {

// RoundedLoad scales the decimal text by 10 to the power nScalePower and rounds half away from
// zero. It gives nullopt when the text is not a plain decimal or the result does not fit in an
// int.
TEST(node_loads_test, values_round_half_away_from_zero_on_the_decimal_as_written) {
    struct Row {
        const char* szText;
        int nScalePower;
        std::optional<int> nExpected;
    };
    // "1.0005" at power 3 is exactly 1000.5 on the decimal digits and rounds to 1001. "1.25e-1" at
    // power 1 is 1.25 and rounds to 1. "2147483.648" at power 3 is 2147483648, one past the int
    // range, so nullopt. Blanks around a number are allowed, but thousands separators, a decimal
    // comma, inner blanks, trailing letters, a bare exponent and nan are refused.
    const Row rows[] = {
        {"1.0005", 3, 1001},  // 1000.5 N: a double times 1000 gives 1000.4999...
        {"-1.0005", 3, -1001},
        {"-2.5", 0, -3},
        {"2.5", 0, 3},
        {"2.4999", 0, 2},
        {"-0.5", 0, -1},
        {"-0.49", 0, 0},
        {"0.4", 0, 0},
        {".5", 0, 1},
        {"7.", 0, 7},
        {" 12 ", 0, 12},
        {"+3.5", 0, 4},
        {"1.2E+03", 0, 1200},
        {"1.25e-1", 1, 1},
        {"2147483647", 0, 2147483647},
        {"-2147483648", 0, -2147483647 - 1},
        {"2147483647.5", 0, std::nullopt},  // rounds beyond 32 bits
        {"2147483.648", 3, std::nullopt},
        {"0000000000000000000000000000000000000000000000000000000000000000000001", 0, 1},
        {"", 0, std::nullopt},
        {"-", 0, std::nullopt},
        {"1,000", 0, std::nullopt},
        {"1 000", 0, std::nullopt},
        {"1,5", 0, std::nullopt},
        {"12a", 0, std::nullopt},
        {"1e", 0, std::nullopt},
        {"nan", 0, std::nullopt},
        {"1.2.3", 0, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RoundedLoad(row.szText, row.nScalePower), row.nExpected)
            << '"' << row.szText << "\" x 10^" << row.nScalePower;
    }
}

// The table of `text` read for the nodes 1 and 2.
NodeLoadTable Read(const std::string& text, std::string& strError, bool& bRead) {
    std::istringstream in(text);
    NodeLoadTable table;
    // Only nodes "1" and "2" are asked for, so rows of any other node are dropped; when bRead is
    // false, strError holds the reason.
    bRead = table.Read(in, {"1", "2"}, strError);
    return table;
}

TEST(node_loads_test, headers_are_found_by_their_spelling_and_unit) {
    struct Row {
        const char* szWhat;
        std::string strText;
        std::string strUnit;             // of the Fx column
        std::optional<LoadUnit> system;  // of the Fx column
        int nFx;                         // node 1's Fx, as read
    };
    // Headers match regardless of case and of underscores, with the unit in round or square
    // brackets or after a blank, and title lines above the header are skipped. The Fx unit sets
    // the system: 1.0005 kN reads as 1001, "10.4" N as 10, and an unknown unit such as kip keeps
    // its text with no system.
    const Row rows[] = {
        {"plain", "node,load case,fx,fy,fz,mx,my,mz\n1,SUS,10,0,0,0,0,0\n", "", std::nullopt, 10},
        {"units in brackets, title lines",
         "JOB 7\n\"Restraint loads, global\"\nNODE,LOAD CASE,FX (N),FY (N),FZ (N),MX (N.m.),"
         "MY (N.m.),MZ (N.m.)\n1,SUS,10.4,0,0,0,0,0\n",
         "N", UnitSI, 10},
        {"units after a blank, kN",
         "Node Number,L.C.,Fx kN,Fy kN,Fz kN,Mx kN-m,My kN-m,Mz kN-m\n1,SUS,1.0005,0,0,0,0,0\n",
         "kN", UnitSI, 1001},
        {"semicolons and square brackets",
         "Point;Case;F_X [lbf];F_Y [lbf];F_Z [lbf];M_X [ft-lbf];M_Y [ft.lb.];M_Z [ft-lb]\n"
         "1;SUS;-2.5;0;0;0;0;0\n",
         "lbf", UnitUS, -3},
        {"kgf",
         "node,lc,Fx (kgf),Fy (kgf),Fz (kgf),Mx (kgf.m),My (kg-m),Mz (kg.m)\n1,S,7,0,0,0,0,0\n",
         "kgf", UnitKg, 7},
        {"middle dot",
         "node,case,fx [N],fy [N],fz [N],mx [N\xC2\xB7m],my [Nm],mz [N-m]\n1,S,1,0,0,0,0,0\n", "N",
         UnitSI, 1},
        {"an unknown unit", "node,case,fx [kip],fy,fz,mx,my,mz\n1,S,1,0,0,0,0,0\n", "kip",
         std::nullopt, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.szWhat);
        std::string strError;
        bool bRead = false;
        const NodeLoadTable table = Read(row.strText, strError, bRead);
        ASSERT_TRUE(bRead) << strError;
        EXPECT_EQ(table.Units()[0].strUnit, row.strUnit);
        EXPECT_EQ(table.Units()[0].system, row.system);
        // RowOf takes a node and an index into LoadCases; each table here has one case, at index
        // 0.
        const NodeLoadRow* row1 = table.RowOf("1", 0);
        ASSERT_NE(row1, nullptr);
        EXPECT_EQ(row1->nLoads[0], row.nFx);
    }
}

TEST(node_loads_test, a_table_without_the_columns_names_what_it_lacks) {
    struct Row {
        std::string strText;
        std::string strError;
    };
    const Row rows[] = {
        {"node,case,fx,fy,fz,mx,my\n1,S,1,2,3,4,5\n",
         "no header line names the node, the load case and fx fy fz mx my mz (line 1 lacks mz)"},
        {"a,b,c\n", "no header line names the node, the load case and fx fy fz mx my mz"},
        {"node,case,fx,fy,fz,mx,my,mz,FX (N)\n",
         "line 1: columns 3 and 9 name the same thing (\"fx\", \"FX (N)\")"},
    };
    for (const Row& row : rows) {
        std::string strError;
        bool bRead = true;
        Read(row.strText, strError, bRead);
        EXPECT_FALSE(bRead);
        EXPECT_EQ(strError, row.strError);
    }
}

TEST(node_loads_test, only_used_nodes_are_kept_and_every_row_orders_the_load_cases) {
    std::string strError;
    bool bRead = false;
    // Node 9's cells are not numbers, yet the table still reads, so cells are parsed only for the
    // nodes asked for.
    const NodeLoadTable table = Read(
        "node,case,fx,fy,fz,mx,my,mz\n"
        "9,OCC,not,a,number,at,all,!\n"  // a node no pump uses: its cells do not matter
        " 1 , SUS ,1,2,3,4,5,6\n"        // blanks around the node and the case are trimmed
        "2,OCC,1,2,3,4,5,6\n"
        "1,SUS,7,8,9,10,11,12\n",  // the same node and case again: both kept
        strError, bRead);
    ASSERT_TRUE(bRead) << strError;
    // The cases come out as OCC then SUS, and RowOf's index follows that order, so SUS is 1.
    EXPECT_EQ(table.LoadCases(), (std::vector<std::string>{"OCC", "SUS"}));
    EXPECT_FALSE(table.HasNode("9"));
    ASSERT_NE(table.RowOf("1", 1), nullptr);
    // The repeat of node 1 in SUS is kept, with its line, 5, in nRepeatLine.
    EXPECT_EQ(table.RowOf("1", 1)->nRepeatLine, 5u);  // the second row of node 1 in SUS
    // Node 1 has no OCC row, so RowOf gives nullptr.
    EXPECT_EQ(table.RowOf("1", 0), nullptr);
    EXPECT_EQ(table.RowOf("2", 0)->nLine, 4u);
}

}  // namespace
