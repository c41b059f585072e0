// The JSON Lines reader with a small line limit, against the text split at its LFs: the same
// lines, numbered one after another, up to the first line longer than the limit, where the
// reader stops. The same text running on without a line end must stop it within the limit.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "endless_input.h"
#include "fuzz_check.h"
#include "line_reader.h"

namespace {
constexpr std::size_t kMaxLineBytes = 512;  // small against the fuzzer's inputs

// The text running on into one of its own bytes without end.
void ReadRunawayText(std::string_view text) {
    EndlessInput endless(text, text.empty() ? '\0' : text[0], text.size() + 64 * kMaxLineBytes);
    std::istream in(&endless);
    LineReader reader(in, kMaxLineBytes);
    std::string strLine;
    bool bTooLong = false;
    bool bStopped = false;
    while (reader.Next(strLine, bTooLong)) bStopped = bTooLong;
    Require(bStopped, "a line without end is too long");
    Require(endless.Given() <= text.size() + kMaxLineBytes + 1 + 256,
            "the reader stops within the limit of the line without end");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::istringstream in{std::string(text)};
    LineReader reader(in, kMaxLineBytes);

    std::string strLine;
    bool bTooLong = false;
    std::size_t nStart = 0;
    std::size_t nLines = 0;
    while (nStart < text.size()) {
        const std::size_t nLf = text.find('\n', nStart);
        const std::size_t nEnd = nLf == std::string_view::npos ? text.size() : nLf;
        // The limit bounds the bytes held while a line is read: all of them before the LF.
        std::string_view expected = text.substr(nStart, nEnd - nStart);
        const bool bExpectTooLong = expected.size() > kMaxLineBytes;
        if (expected.ends_with('\r')) expected.remove_suffix(1);
        if (nLines == 0 && expected.starts_with("\xEF\xBB\xBF")) expected.remove_prefix(3);
        nStart = nEnd + 1;
        ++nLines;

        Require(reader.Next(strLine, bTooLong), "a line for every LF and for a last unended line");
        Require(reader.LineNumber() == nLines, "lines are numbered one after another");
        Require(strLine.size() <= kMaxLineBytes, "a line is within its limit");
        Require(bTooLong == bExpectTooLong, "a line is too long exactly when it exceeds the limit");
        Require(bTooLong ? strLine.empty() : strLine == expected,
                "a line holds the bytes before its LF or CR LF");
        if (bTooLong) break;
    }
    Require(!reader.Next(strLine, bTooLong),
            "no line after the end of the text or after a line past the limit");

    ReadRunawayText(text);
    return 0;
}
