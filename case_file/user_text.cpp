/*
 * Checks and rewrites bytes from a user's file so they can be shown. Utf8SequenceLength is the one
 * well-formedness test the rest share. EscapeForLine, IsValidUtf8WithoutNul, ReplaceInvalidUtf8
 * and PieceAt each walk the text, take ASCII one byte at a time and step over a sequence by its
 * length. Each of them treats a length of 0 as one bad byte. VisibleText and IsVisibleText both go
 * through PieceAt, so the test and the rewrite agree character by character.
 */
#include "user_text.h"

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t nLength = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4
    // could only start code points beyond U+10FFFF, so both fall to the else branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        nLength = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        nLength = 3;
        // Narrowing the range of the second byte refuses overlong three-byte forms after 0xE0 and
        // surrogates (U+D800 to U+DFFF) after 0xED.
        if (lead == 0xE0) lowest = 0xA0;
        if (lead == 0xED) highest = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        nLength = 4;
        // After 0xF0 this refuses overlong four-byte forms, and after 0xF4 it refuses code points
        // above U+10FFFF.
        if (lead == 0xF0) lowest = 0x90;
        if (lead == 0xF4) highest = 0x8F;
    } else {
        return 0;
    }
    // This is checked before any continuation byte is read, so a sequence cut short by the end of
    // the text gives 0 instead of reading past it.
    if (i + nLength > text.size()) return 0;
    if (byte(i + 1) < lowest || byte(i + 1) > highest) return 0;
    for (std::size_t k = 2; k < nLength; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return nLength;
}

std::string_view CutOnCharacter(std::string_view text, std::size_t nMaxBytes) {
    if (text.size() <= nMaxBytes) return text;
    std::size_t nCut = nMaxBytes;
    while (nCut > 0 && (static_cast<unsigned char>(text[nCut]) & 0xC0) == 0x80) --nCut;
    return text.substr(0, nCut);
}

namespace {

void AppendHexEscape(std::string& strOut, const char* szPrefix, unsigned nValue, int nDigits) {
    static constexpr char kHex[] = "0123456789abcdef";
    strOut += szPrefix;
    for (int nShift = 4 * (nDigits - 1); nShift >= 0; nShift -= 4)
        strOut += kHex[(nValue >> nShift) & 0xF];
}

}  // namespace

std::string EscapeForLine(std::string_view text) {
    std::string strOut;
    strOut.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch >= 0x20 && ch < 0x7F) {
            strOut += static_cast<char>(ch);
            ++i;
            continue;
        }
        if (ch == '\n' || ch == '\r' || ch == '\t') {
            strOut += ch == '\n' ? "\\n" : ch == '\r' ? "\\r" : "\\t";
            ++i;
            continue;
        }
        // Control bytes other than the three above, DEL and bad high bytes all get nSeq 0 and so a
        // two-digit \x escape.
        const std::size_t nSeq = ch >= 0x80 ? Utf8SequenceLength(text, i) : 0;
        if (nSeq == 0) {
            AppendHexEscape(strOut, "\\x", ch, 2);
            ++i;
            continue;
        }
        // U+0080 to U+009F: terminals act on some of them (U+0085 is a line break to a few).
        if (nSeq == 2 && ch == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            AppendHexEscape(strOut, "\\u", static_cast<unsigned char>(text[i + 1]), 4);
        } else {
            strOut.append(text, i, nSeq);
        }
        i += nSeq;
    }
    return strOut;
}

bool IsValidUtf8WithoutNul(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch != 0 && ch < 0x80) {
            ++i;
            continue;
        }
        // NUL is forced to length 0 so that it fails like a bad byte.
        const std::size_t nSeq = ch == 0 ? 0 : Utf8SequenceLength(text, i);
        if (nSeq == 0) return false;
        i += nSeq;
    }
    return true;
}

std::string QuotedForLine(std::string_view text) {
    if (text.size() <= 40) return "\"" + EscapeForLine(text) + "\"";
    // 37 bytes leave room for "..." within 40, and cutting on a character can make the kept part
    // shorter. Escapes can still make the quoted line longer than 40 bytes.
    return "\"" + EscapeForLine(CutOnCharacter(text, 37)) + "...\"";
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string strOut;
    strOut.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch != 0 && ch < 0x80) {
            strOut += static_cast<char>(ch);
            ++i;
            continue;
        }
        const std::size_t nSeq = ch == 0 ? 0 : Utf8SequenceLength(text, i);
        if (nSeq == 0) {
            // Each bad byte gets its own replacement. E2 82 followed by 'a' becomes two U+FFFD and
            // then 'a'.
            strOut += "\xEF\xBF\xBD";
            ++i;
        } else {
            strOut.append(text, i, nSeq);
            i += nSeq;
        }
    }
    return strOut;
}

namespace {

// The code point of the well-formed sequence of nSeq bytes at text[i].
char32_t CodePointAt(std::string_view text, std::size_t i, std::size_t nSeq) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    // The masks drop the length bits of the lead byte and the 10 prefix of each continuation byte.
    // For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    if (nSeq == 2) return (char32_t(byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    if (nSeq == 3) {
        return (char32_t(byte(0) & 0x0F) << 12) | (char32_t(byte(1) & 0x3F) << 6) |
               (byte(2) & 0x3F);
    }
    return (char32_t(byte(0) & 0x07) << 18) | (char32_t(byte(1) & 0x3F) << 12) |
           (char32_t(byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
}

// C1 controls and the marks that turn the direction of the text around it.
bool IsHiddenControl(char32_t ch) {
    return (ch >= 0x80 && ch <= 0x9F) || ch == 0x061C || ch == 0x200E || ch == 0x200F ||
           (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2066 && ch <= 0x2069);
}

bool IsVisibleAscii(unsigned char ch) {
    return (ch >= 0x20 && ch < 0x7F) || ch == '\n' || ch == '\r';
}

// The character (or the lone bad byte) at text[i], and whether it shows as itself.
struct Piece {
    std::size_t nLength;
    bool bVisible;
};
Piece PieceAt(std::string_view text, std::size_t i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    // Tab, NUL, ESC and DEL fail IsVisibleAscii, while line feed and carriage return pass.
    if (ch < 0x80) return {1, IsVisibleAscii(ch)};
    const std::size_t nSeq = Utf8SequenceLength(text, i);
    // A bad byte counts as length 1, so the next byte is judged on its own.
    if (nSeq == 0) return {1, false};
    return {nSeq, !IsHiddenControl(CodePointAt(text, i, nSeq))};
}

}  // namespace

bool IsVisibleText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Piece piece = PieceAt(text, i);
        if (!piece.bVisible) return false;
        i += piece.nLength;
    }
    return true;
}

std::string VisibleText(std::string_view text) {
    std::string strOut;
    strOut.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Piece piece = PieceAt(text, i);
        if (piece.bVisible) {
            strOut.append(text, i, piece.nLength);
        } else {
            strOut += "\xEF\xBF\xBD";
        }
        i += piece.nLength;
    }
    return strOut;
}
