#include "case_name.h"

#include <unicase.h>
#include <uninorm.h>

#include <cstdlib>

#include "user_text.h"

namespace {

bool IsSafeAscii(unsigned char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '-' || ch == '_' || ch == '.';
}

// Marks that reorder what follows them on screen (U+061C, U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069): in a file name they make "txt.exe" look like "exe.txt".
bool IsBidiControl(std::string_view sequence) {
    if (sequence == "\xD8\x9C") return true;
    if (sequence.size() != 3 || sequence[0] != '\xE2') return false;
    const auto second = static_cast<unsigned char>(sequence[1]);
    const auto third = static_cast<unsigned char>(sequence[2]);
    if (second == 0x80) return third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE);
    return second == 0x81 && third >= 0xA6 && third <= 0xA9;
}

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, with any extension, name devices on
// Windows, and so do COM and LPT with a superscript digit (U+00B9, U+00B2, U+00B3); a report
// folder copied there must not hold such a file.
bool IsWindowsDeviceName(std::string_view name) {
    std::string stem(name.substr(0, name.find('.')));
    for (char& ch : stem) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
    if (!stem.starts_with("COM") && !stem.starts_with("LPT")) return false;
    const std::string_view number = std::string_view(stem).substr(3);
    if (number.size() == 1) return number[0] >= '1' && number[0] <= '9';
    return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

// The name as file systems that ignore letter case and normalisation form compare it (Windows,
// macOS): ASCII letters in lower case, and a name with other characters case-folded and in NFC,
// so that a precomposed "é" and "e" with U+0301 give the same text.
std::string FoldedName(const std::string& strName) {
    std::string strFolded = strName;
    bool bAscii = true;
    for (char& ch : strFolded) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        bAscii = bAscii && static_cast<unsigned char>(ch) < 0x80;
    }
    if (bAscii) return strFolded;
    std::size_t nLength = 0;
    uint8_t* folded = u8_casefold(reinterpret_cast<const uint8_t*>(strName.data()), strName.size(),
                                  nullptr, UNINORM_NFC, nullptr, &nLength);
    if (folded == nullptr) return strFolded;  // not UTF-8; sanitised names always are
    strFolded.assign(reinterpret_cast<const char*>(folded), nLength);
    std::free(folded);
    return strFolded;
}

std::uint64_t HashName(const std::string& strFolded) {
    std::uint64_t nHash = 14695981039346656037ull;  // FNV-1a
    for (const char ch : strFolded) {
        nHash = (nHash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    }
    return nHash == 0 ? 1 : nHash;
}

}  // namespace

std::string SanitiseCaseName(std::string_view name, std::string_view fallback) {
    std::string strSafe;
    strSafe.reserve(std::min(name.size(), kMaxCaseFileNameBytes));
    for (std::size_t i = 0; i < name.size();) {
        const auto ch = static_cast<unsigned char>(name[i]);
        std::size_t nLength = 1;
        std::string_view piece = "_";
        if (IsSafeAscii(ch)) {
            piece = name.substr(i, 1);
            if (ch == '.' && (strSafe.empty() || strSafe.back() == '.')) piece = "_";
            // A leading dash would read as an option to the next command given the file.
            if (ch == '-' && strSafe.empty()) piece = "_";
        } else if (ch >= 0x80 || ch == 0) {
            // NUL and bytes that are not UTF-8 become U+FFFD, as in the summary's case cell.
            piece = "\xEF\xBF\xBD";
            if (const std::size_t nSeq = ch == 0 ? 0 : Utf8SequenceLength(name, i); nSeq > 0) {
                nLength = nSeq;
                piece = name.substr(i, nSeq);
                if (IsBidiControl(piece)) piece = {};
            }
        }
        if (strSafe.size() + piece.size() > kMaxCaseFileNameBytes) break;
        strSafe += piece;
        i += nLength;
    }
    if (IsWindowsDeviceName(strSafe)) {
        strSafe.insert(strSafe.begin(), '_');
        while (strSafe.size() > kMaxCaseFileNameBytes) {  // drop whole characters from the end
            while ((static_cast<unsigned char>(strSafe.back()) & 0xC0) == 0x80) strSafe.pop_back();
            strSafe.pop_back();
        }
    }
    // "name." would become "name..txt"; Windows drops trailing dots as well.
    if (!strSafe.empty() && strSafe.back() == '.') strSafe.back() = '_';
    return strSafe.empty() ? std::string(fallback) : strSafe;
}

std::string UniqueNames::Claim(const std::string& strName) {
    const std::string strFolded = FoldedName(strName);
    if (Insert(HashName(strFolded))) return strName;
    for (unsigned nSuffix = 2;; ++nSuffix) {
        const std::string strSuffix = "~" + std::to_string(nSuffix);
        if (Insert(HashName(strFolded + strSuffix))) return strName + strSuffix;
    }
}

bool UniqueNames::Insert(std::uint64_t nHash) {
    if ((m_nUsed + 1) * 2 > m_slots.size()) Grow();
    const std::size_t nMask = m_slots.size() - 1;
    for (std::size_t i = nHash & nMask;; i = (i + 1) & nMask) {
        if (m_slots[i] == nHash) return false;
        if (m_slots[i] == 0) {
            m_slots[i] = nHash;
            ++m_nUsed;
            return true;
        }
    }
}

void UniqueNames::Grow() {
    std::vector<std::uint64_t> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 1024 : old.size() * 2, 0);
    const std::size_t nMask = m_slots.size() - 1;
    for (const std::uint64_t nHash : old) {
        if (nHash == 0) continue;
        std::size_t i = nHash & nMask;
        while (m_slots[i] != 0) i = (i + 1) & nMask;
        m_slots[i] = nHash;
    }
}
