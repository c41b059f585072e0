/*
 * Converts between wide text and UTF-8 so that any byte string survives the round trip. fromUtf8
 * decodes one sequence at a time and checks its trail bytes, its shortest form, the U+10FFFF limit
 * and surrogates; a lead byte that fails any check is kept as U+DC00 plus the byte. toUtf8 first
 * joins UTF-16 surrogate pairs where wchar_t is 16 bits, writes escaped bytes back unchanged and
 * replaces other invalid values with U+FFFD. appendUtf8 and appendWide are the encoders both
 * directions share.
 */
#include "utf8.h"

namespace {
constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Only reached with cp from 0x10000 to 0x10FFFF, because toUtf8 replaces anything larger
        // first, so four bytes always suffice.
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendWide(std::wstring& out, char32_t cp) {
    if constexpr (sizeof(wchar_t) >= 4) {
        out += static_cast<wchar_t>(cp);
    } else if (cp >= 0x10000) {
        cp -= 0x10000;
        out += static_cast<wchar_t>(0xD800 + (cp >> 10));
        out += static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
    } else {
        out += static_cast<wchar_t>(cp);
    }
}

bool isSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// The lone surrogates that stand for an undecodable byte 0x80 to 0xFF.
constexpr char32_t kEscapeBase = 0xDC00;
bool isEscapedByte(char32_t cp) { return cp >= kEscapeBase + 0x80 && cp <= kEscapeBase + 0xFF; }
}  // namespace

std::string toUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = static_cast<char32_t>(text[i]);
        if constexpr (sizeof(wchar_t) < 4) {
            // Keeps only the 16 bits a unit holds, so a sign-extended wchar_t cannot look like a
            // value beyond U+FFFF.
            cp &= 0xFFFF;
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size()) {
                const char32_t low = static_cast<char32_t>(text[i + 1]) & 0xFFFF;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Example: 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
        }
        // Checked before the surrogate test so that U+DC80 to U+DCFF become raw bytes and not
        // U+FFFD.
        if (isEscapedByte(cp)) {
            out += static_cast<char>(cp - kEscapeBase);
            continue;
        }
        if (isSurrogate(cp) || cp > 0x10FFFF) cp = kReplacement;
        appendUtf8(out, cp);
    }
    return out;
}

std::wstring fromUtf8(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int nTrail = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            nTrail = 1, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            nTrail = 2, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            nTrail = 3, cp = lead & 0x07, minimum = 0x10000;
        } else {
            // A stray trail byte (0x80 to 0xBF) or 0xF8 to 0xFF; every byte below 0x80 was taken
            // above, so the escape always falls in U+DC80 to U+DCFF.
            appendWide(out, kEscapeBase + lead);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool bValid = true;
        for (int k = 0; k < nTrail; ++k, ++j) {
            if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
                bValid = false;
                break;
            }
            // Example: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = U+00E9.
            cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        // The minimum refuses overlong forms: 0xC0 0x80 decodes to 0, below 0x80, so 0xC0 becomes
        // U+DCC0 and 0x80 is then escaped on its own as U+DC80.
        if (!bValid || cp < minimum || cp > 0x10FFFF || isSurrogate(cp)) {
            // Only the lead byte is escaped; its trail bytes, if any, are read again on their own.
            appendWide(out, kEscapeBase + lead);
            ++i;
            continue;
        }
        appendWide(out, cp);
        i = j;
    }
    return out;
}
