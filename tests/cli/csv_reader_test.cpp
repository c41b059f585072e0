/*
 * Tests CsvReader through its Next loop: quoted fields, line ends, a leading byte order mark, the
 * error texts of malformed records and the byte limit on one record. Most tests go through
 * ReadAll, which gathers every record Next yields from a string stream. The limit tests drive the
 * reader directly to check StoppedAtLimit and StopReason. They also feed it EndlessBuf, so a
 * reader that never stops fails instead of hanging.
 */
#include "csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "endless_buf.h"

namespace {

// Reads until Next returns false; nMax is the reader's byte limit for one record, 65536 unless a
// test passes a smaller one.
std::vector<CsvRecord> ReadAll(const std::string& text, std::size_t nMax = 64 * 1024) {
    std::istringstream in(text);
    CsvReader reader(in, nMax);
    std::vector<CsvRecord> records;
    CsvRecord record;
    while (reader.Next(record)) records.push_back(record);
    return records;
}

using Fields = std::vector<std::string>;

TEST(csv_reader_test, quoted_fields_keep_commas_quotes_and_line_breaks) {
    const auto records = ReadAll("a,\"b,c\",\"say \"\"hi\"\"\",\"two\nlines\",\"\"\nnext,row\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (Fields{"a", "b,c", "say \"hi\"", "two\nlines", ""}));
    EXPECT_EQ(records[0].nLine, 1u);
    EXPECT_EQ(records[1].fields, (Fields{"next", "row"}));
    EXPECT_EQ(records[1].nLine, 3u);  // the quoted line break counts
}

TEST(csv_reader_test, line_ends_and_byte_order_mark) {
    const auto records = ReadAll(
        "\xEF\xBB\xBF"
        "case,unit\r\nx,N\ry,lb\n\nz,kg");
    // CR LF, a lone CR and LF each end a record, and the empty line before z comes back as a blank
    // fifth record instead of being skipped.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].fields, (Fields{"case", "unit"}));
    EXPECT_EQ(records[1].fields, (Fields{"x", "N"}));
    EXPECT_EQ(records[2].fields, (Fields{"y", "lb"}));
    EXPECT_TRUE(IsBlankRecord(records[3]));
    EXPECT_EQ(records[4].fields, (Fields{"z", "kg"}));  // no line end after the last record
    EXPECT_EQ(records[4].nLine, 5u);
    // A line holding only a comma is not blank, unlike an empty line.
    EXPECT_FALSE(IsBlankRecord(ReadAll(",\n")[0]));
}

TEST(csv_reader_test, malformed_records_say_why) {
    // A malformed record still comes back, carrying its error with the field counted from 1, and
    // reading goes on with the next line.
    auto records = ReadAll("a,\"b\"c,d\nok\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].strError, "field 2: text after the closing quote");
    EXPECT_EQ(records[1].fields, Fields{"ok"});
    EXPECT_EQ(records[1].strError, "");

    // An unclosed quote runs to the end of the input, taking in the line break and "more", so only
    // one record comes back.
    records = ReadAll("a,\"never closed\nmore");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strError, "field 2: quote not closed");
}

TEST(csv_reader_test, overlong_record_ends_the_reading) {
    // The long record holds a quoted line break, which must not end it early.
    const std::string strLong =
        "x," + std::string(100, 'a') + ",\"q\n" + std::string(100, 'b') + "\"";
    // The long record is 207 bytes: 2 for "x,", 100 a's, 4 for the comma, quote, q and line break,
    // 100 b's and the closing quote.
    std::istringstream in("first\n" + strLong + "\nshort,row\n");
    CsvReader reader(in, 64);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_FALSE(reader.StoppedAtLimit());
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.strError, "record longer than 64 bytes");
    EXPECT_TRUE(record.fields.empty());
    EXPECT_EQ(record.nLine, 2u);
    EXPECT_TRUE(reader.StoppedAtLimit());
    EXPECT_EQ(reader.StopReason(), "line 2: record longer than 64 bytes");
    // After a record past the limit, Next returns false at once, so "short,row" is never read.
    EXPECT_FALSE(reader.Next(record));
}

TEST(csv_reader_test, every_byte_of_a_record_counts_toward_the_limit) {
    struct Row {
        std::string strWhat, strRecord;
        bool bTooLong;
    };
    // The limit counts raw bytes, quotes and separators included, not the decoded text. Two quotes
    // and 63 commas make 65 bytes and fail. A quote, 62 quotes and a quote make exactly 64 bytes
    // and pass, though they decode to only 31 quote characters.
    const Row rows[] = {
        {"64 bytes of text", std::string(64, 'a'), false},
        {"65 commas", std::string(65, ','), true},
        {"64 commas", std::string(64, ','), false},
        {"quotes and commas", "\"\"" + std::string(63, ','), true},
        {"doubled quotes", "\"" + std::string(62, '"') + "\"", false},
        {"doubled quotes past the limit", "\"" + std::string(64, '"') + "\"", true},
        {"quoted line breaks", "\"" + std::string(63, '\n') + "\"", true},
        {"a quote never closed", "\"" + std::string(100, 'q'), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strWhat);
        // The line end is not counted: 64 letters followed by LF pass a limit of 64.
        const auto records = ReadAll(row.strRecord + "\nnext\n", 64);
        // A record that is too long stops the reading, so only that record comes back.
        ASSERT_EQ(records.size(), row.bTooLong ? 1u : 2u);
        EXPECT_EQ(records[0].strError, row.bTooLong ? "record longer than 64 bytes" : "");
        if (!row.bTooLong) {
            EXPECT_EQ(records[1].fields, Fields{"next"});
        }
    }
}

TEST(csv_reader_test, input_without_a_line_end_stops_at_the_limit) {
    // Each fill takes a different path through the parser: NUL and letters as plain text, commas
    // as separators, and a quote that opens a field and then pairs into escaped quotes.
    for (const char fill : {'\0', ',', '"', 'a'}) {
        SCOPED_TRACE(static_cast<int>(fill));
        EndlessBuf buf(fill);
        std::istream in(&buf);
        CsvReader reader(in, 1000);
        CsvRecord record;
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(record.strError, "record longer than 1000 bytes");
        // With commas as fill, 1000 bytes give at most 1001 fields, and twice that allows for
        // vector growth, so fields must stop being added at the limit.
        EXPECT_LE(record.fields.capacity(), 2 * 1001u);  // as a vector grows, not a field a comma
        EXPECT_FALSE(reader.Next(record));
        // EndlessBuf would hand out 64 MiB before giving up, so this bound shows the reader stops
        // near the limit instead of draining the stream.
        EXPECT_LE(buf.nGiven, 2 * 64 * 1024u);  // a block or so of the reader's, not all
    }
}

}  // namespace
