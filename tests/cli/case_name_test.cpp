/*
 * Tests turning case names into file names. SanitiseCaseName replaces separators, spaces, bad
 * bytes, a leading dash and leading, trailing or doubled dots; it prefixes device names with an
 * underscore, drops characters such as the right-to-left override, falls back to the given name
 * when nothing is left, and caps the length on a character boundary. UniqueNames::Claim hands each
 * name out once, adding ~2, ~3 and so on for names that differ only by letter case or
 * normalisation.
 */
#include "case_name.h"

#include <gtest/gtest.h>

namespace {

TEST(case_name_test, sanitised_names_stay_inside_the_folder) {
    struct Row {
        std::string strName, strSafe;
    };
    const Row rows[] = {
        {"P-101A operating", "P-101A_operating"},
        {"../../etc/passwd", "_._.__etc_passwd"},
        {"..", "__"},
        {"end.", "end_"},
        {".", "_"},
        {".hidden", "_hidden"},
        {"a..b", "a._b"},
        {"a/b\\c:d", "a_b_c_d"},
        {"-rf", "_rf"},
        {std::string("nul\0byte", 8),
         "nul\xEF\xBF\xBD"
         "byte"},
        {"\xED\x8E\x8C\xED\x94\x84 1", "\xED\x8E\x8C\xED\x94\x84_1"},            // Korean kept
        {"bad\xFF\xC0\xAFutf8", "bad\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDutf8"},  // stray, overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is not UTF-8
        {"", "case-7"},
        {"con", "_con"},
        {"Nul.backup", "_Nul.backup"},
        {"COM7", "_COM7"},
        {"COM0", "COM0"},
        {"console", "console"},
        {"COM\xC2\xB9", "_COM\xC2\xB9"},  // superscript digits name devices too
        {"lpt\xC2\xB2.log", "_lpt\xC2\xB2.log"},
        {"LPT\xC2\xB3", "_LPT\xC2\xB3"},
        {"COM\xC2\xB4", "COM\xC2\xB4"},                  // U+00B4 is an accent, not a digit
        {"report\xE2\x80\xAEtxt.exe", "reporttxt.exe"},  // right-to-left override dropped
        {"a\xE2\x81\xA6"
         "b\xE2\x81\xA9"
         "c\xE2\x80\x8F",
         "abc"},
        {"\xE2\x80\xAE", "case-7"},
    };
    // The fallback text appears only when nothing is left, as for an empty name or one made only
    // of dropped characters.
    for (const Row& row : rows) {
        EXPECT_EQ(SanitiseCaseName(row.strName, "case-7"), row.strSafe) << row.strName;
    }
}

// Sixty three-byte characters are cut to exactly the cap; with a leading "a" the result falls two
// bytes short, because the next whole character would not fit. The device prefix's underscore is
// counted too, leaving 111 bytes after "_aux.bc".
TEST(case_name_test, long_names_are_cut_on_a_character_boundary) {
    const std::string strKorean = "\xED\x8E\x8C";  // 3 bytes
    std::string strName;
    for (int i = 0; i < 60; ++i) strName += strKorean;
    const std::string strSafe = SanitiseCaseName(strName, "x");
    EXPECT_EQ(strSafe.size(), kMaxCaseFileNameBytes);
    EXPECT_EQ(SanitiseCaseName("a" + strName, "x").size(), kMaxCaseFileNameBytes - 2);
    // A device name's extra underscore still fits.
    EXPECT_EQ(SanitiseCaseName("aux.bc" + strName, "x"), "_aux.bc" + strName.substr(0, 111));
}

// The suffix counts every earlier claim of the same name, so "P" as the third gets ~3; a claimed
// "p~2" collides with the one already handed out and gets its own ~2.
TEST(case_name_test, repeated_names_get_a_suffix) {
    UniqueNames names;
    EXPECT_EQ(names.Claim("p"), "p");
    EXPECT_EQ(names.Claim("p"), "p~2");
    EXPECT_EQ(names.Claim("P"), "P~3");  // letter case alone does not tell files apart
    EXPECT_EQ(names.Claim("p~2"), "p~2~2");
    EXPECT_EQ(names.Claim("q"), "q");
}

TEST(case_name_test, names_equal_but_for_normalisation_or_case_get_a_suffix) {
    UniqueNames names;
    EXPECT_EQ(names.Claim("caf\xC3\xA9"), "caf\xC3\xA9");        // precomposed e acute
    EXPECT_EQ(names.Claim("cafe\xCC\x81"), "cafe\xCC\x81~2");    // e + combining acute
    EXPECT_EQ(names.Claim("CAF\xC3\x89"), "CAF\xC3\x89~3");      // capital E acute
    EXPECT_EQ(names.Claim("caf\xC3\xA9~2"), "caf\xC3\xA9~2~2");  // the suffix is taken too
    EXPECT_EQ(names.Claim("\xED\x8E\x8C\xED\x94\x84"), "\xED\x8E\x8C\xED\x94\x84");
    EXPECT_EQ(
        names.Claim("\xE1\x84\x91\xE1\x85\xA5\xE1\x86\xB7\xE1\x84\x91\xE1\x85\xB3"),
        "\xE1\x84\x91\xE1\x85\xA5\xE1\x86\xB7\xE1\x84\x91\xE1\x85\xB3~2");  // the same in jamo
    EXPECT_EQ(names.Claim("cafe"), "cafe");
}

// Twenty thousand distinct names all come back unchanged, and each is still remembered: repeating
// case-123 gives ~2.
TEST(case_name_test, many_distinct_names_stay_as_they_are) {
    UniqueNames names;
    for (int i = 0; i < 20000; ++i) {
        const std::string strName = "case-" + std::to_string(i);
        ASSERT_EQ(names.Claim(strName), strName);
    }
    EXPECT_EQ(names.Claim("case-123"), "case-123~2");
}

}  // namespace
