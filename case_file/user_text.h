#pragma once
// Text that came from a user's file or command line, made safe to show: on one line of a
// diagnostic, or in a summary cell that must stay valid UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

// Length of the well-formed UTF-8 sequence (2 to 4 bytes, no overlong form, no surrogate, at most
// U+10FFFF) that starts at text[i], or 0. ASCII bytes are not sequences in this sense.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// The longest start of the text that has at most nMaxBytes bytes and does not end inside a
// UTF-8 sequence.
std::string_view CutOnCharacter(std::string_view text, std::size_t nMaxBytes);

// The text as one line: a line break or tab becomes "\n", "\r", "\t", any other control byte
// and any byte that is not part of well-formed UTF-8 becomes "\xNN", a C1 control (U+0080 to
// U+009F) "\u0085" and so on. A backslash stays as it is, so that text already escaped this way
// (and JSON's own escapes) passes unchanged.
std::string EscapeForLine(std::string_view text);

// A text from a user's file as an error line quotes it: in double quotes, on one line
// (EscapeForLine), at most 40 bytes of it, a longer one cut on a character and ended by "...".
std::string QuotedForLine(std::string_view text);

// The text as valid UTF-8 without NUL: each byte that is NUL or not part of well-formed UTF-8
// becomes U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

// True when the text is valid UTF-8 and holds no NUL, so that ReplaceInvalidUtf8 would keep it.
bool IsValidUtf8WithoutNul(std::string_view text);

// The text as a reader sees it in a summary cell or on the study page: valid UTF-8 in which every
// character shows as itself. Each byte that is not part of well-formed UTF-8, each control
// character but line feed and carriage return (NUL, tab, ESC, BEL, DEL, the C1 controls), and
// each mark that turns the direction of the text (U+202A to U+202E, U+2066 to U+2069, U+200E,
// U+200F, U+061C) becomes U+FFFD, so that no name can hide itself or turn a row around.
std::string VisibleText(std::string_view text);

// True when VisibleText would keep the text as it is.
bool IsVisibleText(std::string_view text);
