#pragma once
// Wide text (UTF-32 wchar_t on Linux, UTF-16 elsewhere) to and from UTF-8.

#include <string>
#include <string_view>

// A file name on Linux is any bytes, so a byte that is not part of valid UTF-8 is carried through
// the wide text as the lone surrogate U+DC80 to U+DCFF and turned back into that byte, as Python's
// "surrogateescape" does: toUtf8(fromUtf8(bytes)) gives the same bytes for any input, and valid
// UTF-8 reads as the characters it encodes.

// U+DC80 to U+DCFF become the bytes 0x80 to 0xFF; any other lone surrogate and values beyond
// U+10FFFF become U+FFFD.
std::string toUtf8(std::wstring_view text);
// Each byte that does not begin a valid UTF-8 sequence becomes U+DC00 plus the byte.
std::wstring fromUtf8(std::string_view text);
