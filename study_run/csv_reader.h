#pragma once
// RFC 4180 records read one at a time, so that a batch of any length keeps memory flat.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t nLine = 0;  // physical line (1-based) where the record starts
    std::string strError;   // why the record is malformed; empty when it is well formed
};

class CsvReader {
  public:
    // A record longer than nMaxRecordBytes (every byte counts: commas, quotes, quoted line
    // breaks; the line end that closes the record does not) ends the reading within a block of
    // the limit: Next returns it without fields, strError saying so, and returns false from then
    // on (StoppedAtLimit). One runaway quote or a line of nothing but commas must not pull a
    // large file into memory, and an input with no line end, a device of zeros say, must not
    // keep the reader busy for ever. What the reader holds stays within a small multiple of the
    // limit.
    explicit CsvReader(std::istream& in, std::size_t nMaxRecordBytes = 64 * 1024);

    // Reads the next record into `record`, reusing its storage; false at the end of the input.
    // Fields are separated by commas; a field in double quotes may hold commas, line breaks and
    // doubled quotes. Records end at LF, CR LF or CR. A UTF-8 byte order mark at the very start is
    // skipped.
    bool Next(CsvRecord& record);
    // True once a record ran past the limit: the reader read no further.
    bool StoppedAtLimit() const { return m_nStoppedLine > 0; }
    // Then: "line N: record longer than M bytes", as an error line says it.
    std::string StopReason() const;

    // Fields separated by ';' instead, as spreadsheets set to a decimal comma write "CSV".
    void SetSeparator(char chSeparator) { m_chSeparator = chSeparator; }

  private:
    static constexpr int kEof = -1;
    // Bytes come from a block of our own: going through the stream buffer byte by byte cost more
    // than everything else a summary-only batch does with a row.
    int Get() { return m_pos != m_end || Refill() ? static_cast<unsigned char>(*m_pos++) : kEof; }
    int Peek() { return m_pos != m_end || Refill() ? static_cast<unsigned char>(*m_pos) : kEof; }
    bool Refill();

    // The steps of Next, on the record being read.
    void SkipByteOrderMark();
    void BeginRecord(CsvRecord& record);
    void StartField();
    void Count(std::size_t nBytes);  // bytes of the record so far; marks it too long past the limit
    void Store(const char* first, std::size_t nLength);
    void ReadQuotedField();
    void ReadPlainRun(char first);
    void EndLine(int ch);
    void FinishRecord();
    void SetError(std::string strError);

    std::streambuf* m_buf;
    std::size_t m_nMaxRecordBytes;
    char m_chSeparator = ',';
    std::size_t m_nLine = 1;
    bool m_bStarted = false;
    std::size_t m_nStoppedLine = 0;  // where the record past the limit starts; 0 = none
    std::vector<char> m_block;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;

    // The record being read.
    CsvRecord* m_record = nullptr;
    std::string* m_field = nullptr;  // the field being read; null once the record is too long
    std::size_t m_nFields = 0;
    std::size_t m_nBytes = 0;
    bool m_bTooLong = false;
    bool m_bFieldStarted = false;  // a byte of the current field has been read
};

// True for a record that stands for an empty line (one empty field), which a batch skips.
bool IsBlankRecord(const CsvRecord& record);
