/*
 * Tests two helpers for user text: EscapeForLine shows control characters and invalid bytes as
 * escapes so the text fits on one line, leaving valid characters and backslashes as typed;
 * ReplaceInvalidUtf8 puts a replacement character in place of each bad byte or NUL, and
 * IsValidUtf8WithoutNul holds exactly when that changes nothing.
 */
#include "user_text.h"

#include <gtest/gtest.h>

namespace {

TEST(user_text_test, escaped_for_one_line) {
    struct Row {
        std::string strText, strLine;
    };
    const Row rows[] = {
        {"plain text, 1.5", "plain text, 1.5"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {std::string("nul\0, bell\a, esc\x1b[31m, del\x7F", 27),
         "nul\\x00, bell\\x07, esc\\x1b[31m, del\\x7f"},
        {"\xED\x8E\x8C\xED\x94\x84 caf\xC3\xA9", "\xED\x8E\x8C\xED\x94\x84 caf\xC3\xA9"},
        {"bad \xFF\xC3 end", "bad \\xff\\xc3 end"},
        {"next line \xC2\x85 here", "next line \\u0085 here"},
        {"back\\slash \\n as typed", "back\\slash \\n as typed"},
    };
    for (const Row& row : rows) EXPECT_EQ(EscapeForLine(row.strText), row.strLine) << row.strText;
}

TEST(user_text_test, invalid_utf8_and_nul_become_replacement_characters) {
    struct Row {
        std::string strText, strValid;
    };
    const std::string kFffd = "\xEF\xBF\xBD";
    const Row rows[] = {
        {"P-101 caf\xC3\xA9", "P-101 caf\xC3\xA9"},
        {std::string("a\0b", 3), "a" + kFffd + "b"},
        {"latin-1 \xE9t\xE9", "latin-1 " + kFffd + "t" + kFffd},
        {"cut \xED\x8E", "cut " + kFffd + kFffd},
        {"surrogate \xED\xA0\x80", "surrogate " + kFffd + kFffd + kFffd},
        {"overlong \xC0\xAF", "overlong " + kFffd + kFffd},
    };
    // Replacement is per byte: the cut row's two bytes give two replacement characters and the
    // surrogate row's three give three.
    for (const Row& row : rows) {
        EXPECT_EQ(ReplaceInvalidUtf8(row.strText), row.strValid) << row.strText;
        EXPECT_EQ(IsValidUtf8WithoutNul(row.strText), row.strText == row.strValid) << row.strText;
    }
}

}  // namespace
