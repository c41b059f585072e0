/*
 * Tests LineReader's bound on one line. A line within the bound comes back without its line end,
 * including the CR of CR LF. A longer line comes back empty with bTooLong set, LineNumber and
 * StopReason name it, and no later Next succeeds. EndlessBuf checks that input with no line end
 * stops after about one block.
 */
#include "line_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "endless_buf.h"

namespace {

TEST(line_reader_test, a_line_past_the_bound_ends_the_reading) {
    struct Row {
        std::string strWhat, strLine;
        bool bTooLong;
        std::string strKept;  // the line as read
    };
    const Row rows[] = {
        {"64 bytes", std::string(64, 'a'), false, std::string(64, 'a')},
        {"63 bytes and CR LF", std::string(63, 'b') + "\r", false, std::string(63, 'b')},
        {"65 bytes", std::string(65, 'c'), true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strWhat);
        std::istringstream in("first\n" + row.strLine + "\nnext\n");
        LineReader reader(in, 64);
        std::string strLine;
        bool bTooLong = false;
        ASSERT_TRUE(reader.Next(strLine, bTooLong));
        ASSERT_TRUE(reader.Next(strLine, bTooLong));
        EXPECT_EQ(bTooLong, row.bTooLong);
        EXPECT_EQ(strLine, row.strKept);
        EXPECT_EQ(reader.LineNumber(), 2u);
        if (row.bTooLong) {
            EXPECT_EQ(reader.StopReason(), "line 2: line longer than 64 bytes");
        }
        // After a line past the bound nothing more is read.
        EXPECT_EQ(reader.Next(strLine, bTooLong), !row.bTooLong);
        EXPECT_EQ(strLine, row.bTooLong ? "" : "next");
    }
}

TEST(line_reader_test, input_without_a_line_end_stops_at_the_bound) {
    EndlessBuf buf('\0');
    std::istream in(&buf);
    LineReader reader(in, 1000);
    std::string strLine;
    bool bTooLong = false;
    ASSERT_TRUE(reader.Next(strLine, bTooLong));
    EXPECT_TRUE(bTooLong);
    EXPECT_FALSE(reader.Next(strLine, bTooLong));
    // EndlessBuf hands out 4096 bytes per call, so at most the block holding byte 1001 and one
    // more may be taken.
    EXPECT_LE(buf.nGiven, 2 * 4096u);  // the block that held the bound, not all
}

}  // namespace
