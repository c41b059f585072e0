#include "user_text.h"

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t nLength = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        nLength = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        nLength = 3;
        if (lead == 0xE0) lowest = 0xA0;
        if (lead == 0xED) highest = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        nLength = 4;
        if (lead == 0xF0) lowest = 0x90;
        if (lead == 0xF4) highest = 0x8F;
    } else {
        return 0;
    }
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
        const std::size_t nSeq = ch == 0 ? 0 : Utf8SequenceLength(text, i);
        if (nSeq == 0) return false;
        i += nSeq;
    }
    return true;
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
            strOut += "\xEF\xBF\xBD";
            ++i;
        } else {
            strOut.append(text, i, nSeq);
            i += nSeq;
        }
    }
    return strOut;
}
