// The CSV reader with a small record limit: every record it accepts is within the limit, one
// past it is the last it reads, its errors are one line, records start on increasing lines, and
// reading the text a few bytes at a time gives the same records as reading it at once. The same
// text running on without a line end must stop it within a block of the limit. The records then
// go on as a batch's do, a header and case rows, whose errors are one line too.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "case_csv.h"
#include "check_case.h"
#include "csv_reader.h"
#include "endless_input.h"
#include "fuzz_check.h"

namespace {

// Small against the fuzzer's inputs (up to 4096 bytes), so that records run past it.
constexpr std::size_t kMaxRecordBytes = 512;

// Hands the text out a few bytes a read, so that records, quotes and CR LF pairs straddle the
// reader's blocks as they do in any batch longer than one block.
class ChunkedBuf : public std::streambuf {
  public:
    ChunkedBuf(const char* text, std::size_t nSize) {
        char* szText = const_cast<char*>(text);  // only ever read
        setg(szText, szText, szText + nSize);
    }

  protected:
    std::streamsize xsgetn(char* szOut, std::streamsize nWanted) override {
        constexpr std::streamsize kChunk = 7;
        const std::streamsize nGiven = std::min({nWanted, kChunk, egptr() - gptr()});
        std::memcpy(szOut, gptr(), static_cast<std::size_t>(nGiven));
        gbump(static_cast<int>(nGiven));
        return nGiven;
    }
};

std::vector<CsvRecord> ReadAll(std::istream& in) {
    CsvReader reader(in, kMaxRecordBytes);
    std::vector<CsvRecord> records;
    CsvRecord record;
    while (reader.Next(record)) records.push_back(record);
    return records;
}

// The text running on into one of its own bytes without end.
void ReadRunawayText(const char* text, std::size_t size) {
    constexpr std::size_t kBlock = 64 * 1024;  // what the reader asks for at a time
    EndlessInput endless(std::string_view(text, size), size == 0 ? '\0' : text[0],
                         size + 8 * kBlock);
    std::istream in(&endless);
    CsvReader reader(in, kMaxRecordBytes);
    CsvRecord record;
    while (reader.Next(record)) {
    }
    Require(reader.StoppedAtLimit(), "a record without end is too long");
    Require(endless.Given() <= size + kMaxRecordBytes + 2 * kBlock,
            "the reader stops within a block of the limit");
}

// The bytes a record holds: its fields and the commas between them.
std::size_t RecordBytes(const CsvRecord& record) {
    std::size_t nBytes = record.fields.empty() ? 0 : record.fields.size() - 1;
    for (const std::string& field : record.fields) nBytes += field.size();
    return nBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* text = reinterpret_cast<const char*>(data);
    std::istringstream whole(std::string(text, size));
    const std::vector<CsvRecord> records = ReadAll(whole);

    ChunkedBuf chunkedBuf(text, size);
    std::istream chunked(&chunkedBuf);
    const std::vector<CsvRecord> chunkedRecords = ReadAll(chunked);

    Require(records.size() == chunkedRecords.size(), "pieces give as many records as one read");
    std::size_t nLastLine = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CsvRecord& record = records[i];
        Require(IsOneLine(record.strError), "a record error is one line");
        Require(!record.strError.empty() || RecordBytes(record) <= kMaxRecordBytes,
                "an accepted record is within the record limit");
        Require(record.nLine > nLastLine, "records start on increasing lines");
        Require(!record.strError.starts_with("record longer than") || i + 1 == records.size(),
                "a record past the limit is the last one read");
        nLastLine = record.nLine;
        const CsvRecord& other = chunkedRecords[i];
        Require(record.fields == other.fields && record.nLine == other.nLine &&
                    record.strError == other.strError,
                "pieces give the same records as one read");
    }

    ReadRunawayText(text, size);

    if (records.empty()) return 0;
    CaseCsvHeader header;
    if (const auto error = CaseCsvHeader::Read(records[0], header)) {
        Require(IsOneLine(error->Describe()), "a header error is one line");
        return 0;
    }
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (IsBlankRecord(records[i])) continue;
        CheckCase checkCase;
        if (const auto error = header.ReadRow(records[i], checkCase)) {
            Require(IsOneLine(error->Describe()), "a row error is one line");
            continue;
        }
        const NozzleCheckInput input = ToNozzleCheckInput(checkCase);
        Require(input.nPumpType >= EndTop && input.nPumpType <= SideSide, "a known pump type");
    }
    return 0;
}
