#include "utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(utf8_test, any_bytes_come_back_unchanged) {
    const std::string rows[] = {
        "plain",
        "caf\xC3\xA9 \xED\x8E\x8C\xED\x94\x84 \xF0\x9F\x94\xA7",  // valid: two, three, four bytes
        "rep\xFF",                                                // a byte that is never UTF-8
        "a\200b\277",                                             // trail bytes without a lead
        "\xE2\x82",                                               // a sequence cut short
        "\xE2\x82x",                                              // cut short by an ASCII byte
        "\xC0\xAF \xE0\x80\xAF",                                  // overlong
        "\xED\xA0\x80\xED\xB2\x80",                               // surrogates encoded as UTF-8
        "\xF4\x90\x80\x80",                                       // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80 \xFE\xFF",  // five-byte forms and bytes of no sequence
        std::string("nul\0inside", 10),
    };
    for (const std::string& strBytes : rows) {
        EXPECT_EQ(toUtf8(fromUtf8(strBytes)), strBytes) << testing::PrintToString(strBytes);
    }
}

TEST(utf8_test, valid_text_reads_as_its_characters_and_bad_bytes_as_escapes) {
    EXPECT_EQ(fromUtf8("caf\xC3\xA9"), L"caf\u00E9");
    EXPECT_EQ(fromUtf8("\xF0\x9F\x94\xA7"), std::wstring(1, static_cast<wchar_t>(0x1F527)));
    const std::wstring strEscaped = fromUtf8("r\xFF\xE2\x82");
    ASSERT_EQ(strEscaped.size(), 4u);
    EXPECT_EQ(static_cast<unsigned>(strEscaped[1]), 0xDCFFu);
    EXPECT_EQ(static_cast<unsigned>(strEscaped[2]), 0xDCE2u);
    EXPECT_EQ(static_cast<unsigned>(strEscaped[3]), 0xDC82u);
}

TEST(utf8_test, code_points_that_stand_for_no_byte_become_replacement_characters) {
    const std::string kFffd = "\xEF\xBF\xBD";
    const wchar_t rows[] = {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDC7F),
                            static_cast<wchar_t>(0xDD00), static_cast<wchar_t>(0x110000)};
    for (const wchar_t ch : rows) {
        EXPECT_EQ(toUtf8(std::wstring(1, ch)), kFffd) << static_cast<unsigned>(ch);
    }
}

}  // namespace
