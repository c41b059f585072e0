/*
 * Splits a byte stream into CSV records by pulling 64 KiB blocks from the stream buffer and
 * walking them with Get and Peek. Next takes one record through BeginRecord, then a loop that
 * hands each byte to the separator, quoted-field or plain-run step, then FinishRecord. Count keeps
 * the record's byte total; past the limit it nulls the current field, so Store drops bytes and
 * Next stops at the end of the current step. The record, its current field and the counters are
 * shared state that is valid only inside one call of Next.
 */
#include "csv_reader.h"

#include <string_view>

namespace {
// A field buffer larger than this is given back when the field is reused, so that fields that
// were long in some earlier record do not keep their memory for ever.
constexpr std::size_t kKeptFieldCapacity = 64;
}  // namespace

CsvReader::CsvReader(std::istream& in, std::size_t nMaxRecordBytes)
    : m_buf(in.rdbuf()), m_nMaxRecordBytes(nMaxRecordBytes), m_block(1 << 16) {}

bool CsvReader::Refill() {
    if (m_buf == nullptr) return false;
    const std::streamsize nRead =
        m_buf->sgetn(m_block.data(), static_cast<std::streamsize>(m_block.size()));
    // Zero bytes means the end of the input; m_pos and m_end stay equal, so each later Get or Peek
    // asks the buffer again.
    if (nRead <= 0) return false;
    m_pos = m_block.data();
    m_end = m_pos + nRead;
    return true;
}

bool CsvReader::Next(CsvRecord& record) {
    if (StoppedAtLimit()) return false;
    SkipByteOrderMark();
    // An input that ends right after a line end gives no extra empty record.
    if (Peek() == kEof) return false;
    BeginRecord(record);
    // A plain field longer than the rest of a block comes back here with m_bFieldStarted set, so
    // its next byte, even a quote, goes on as plain text.
    for (int ch = Get(); ch != kEof; ch = Get()) {
        if (ch == '\n' || ch == '\r') {
            EndLine(ch);
            break;
        }
        if (ch == m_chSeparator) {
            Count(1);
            StartField();
        } else if (ch == '"' && !m_bFieldStarted) {
            ReadQuotedField();
        } else {
            ReadPlainRun(static_cast<char>(ch));
        }
        // Leaves the rest of the line unread; StoppedAtLimit then makes every later Next return
        // false.
        if (m_bTooLong) break;
    }
    FinishRecord();
    return true;
}

void CsvReader::SkipByteOrderMark() {
    if (m_bStarted) return;
    m_bStarted = true;
    // Spreadsheets save "CSV UTF-8" with a byte order mark.
    if (Peek() != kEof && m_end - m_pos >= 3 && std::string_view(m_pos, 3) == "\xEF\xBB\xBF") {
        m_pos += 3;
    }
}

void CsvReader::BeginRecord(CsvRecord& record) {
    m_record = &record;
    record.nLine = m_nLine;
    record.strError.clear();
    m_nFields = 0;
    m_nBytes = 0;
    m_bTooLong = false;
    StartField();
}

void CsvReader::StartField() {
    m_bFieldStarted = false;
    if (m_bTooLong) {
        m_field = nullptr;
        return;
    }
    std::vector<std::string>& fields = m_record->fields;
    // Fields are reused from the record of the previous call; only a record with more fields than
    // any before adds one.
    if (m_nFields == fields.size()) [[unlikely]] {
        fields.emplace_back();
    } else if (fields[m_nFields].capacity() > kKeptFieldCapacity) [[unlikely]] {
        std::string().swap(fields[m_nFields]);
    }
    m_field = &fields[m_nFields++];
    m_field->clear();
}

void CsvReader::Count(std::size_t nBytes) {
    m_nBytes += nBytes;
    if (m_nBytes > m_nMaxRecordBytes) {
        m_bTooLong = true;
        m_field = nullptr;
    }
}

void CsvReader::Store(const char* first, std::size_t nLength) {
    if (m_field != nullptr) m_field->append(first, nLength);
}

void CsvReader::ReadQuotedField() {
    // Runs to a quote that is not doubled, or to the limit.
    m_bFieldStarted = true;
    Count(1);
    while (!m_bTooLong) {
        const int ch = Get();
        if (ch == kEof) {
            // m_nFields already counts this field, so the number is 1-based: a,"b gives "field 2:
            // quote not closed".
            SetError("field " + std::to_string(m_nFields) + ": quote not closed");
            return;
        }
        Count(1);
        if (ch == '"') {
            // A doubled quote stands for one: the second is consumed here and the first is stored
            // below.
            if (Peek() != '"') break;
            Get();
            Count(1);
        }
        // A line break inside quotes moves the line count on once, CR LF included, so the next
        // record's nLine stays the physical line.
        if (ch == '\n' || (ch == '\r' && Peek() != '\n')) ++m_nLine;
        const char byte = static_cast<char>(ch);
        Store(&byte, 1);
    }
    if (m_bTooLong) return;
    const int next = Peek();
    // After "a"b this error is set, and the b is then read as a plain run appended to the same
    // field.
    if (next != m_chSeparator && next != '\n' && next != '\r' && next != kEof) {
        SetError("field " + std::to_string(m_nFields) + ": text after the closing quote");
    }
}

void CsvReader::ReadPlainRun(char first) {
    m_bFieldStarted = true;
    Count(1);
    Store(&first, 1);
    // The rest of a plain field in one go: up to the next comma, line end or block end.
    const char* run = m_pos;
    while (run != m_end && *run != m_chSeparator && *run != '\n' && *run != '\r') ++run;
    const auto nLength = static_cast<std::size_t>(run - m_pos);
    Count(nLength);
    Store(m_pos, nLength);
    m_pos = run;
}

void CsvReader::EndLine(int ch) {
    if (ch == '\r' && Peek() == '\n') Get();
    ++m_nLine;
}

void CsvReader::FinishRecord() {
    // Drops the fields left over from an earlier, longer record; a too-long record keeps none.
    m_record->fields.resize(m_bTooLong ? 0 : m_nFields);
    if (m_bTooLong) {
        m_record->strError = "record longer than " + std::to_string(m_nMaxRecordBytes) + " bytes";
        // nLine is at least 1, so StoppedAtLimit turns true.
        m_nStoppedLine = m_record->nLine;
    }
    m_record = nullptr;
    m_field = nullptr;
}

void CsvReader::SetError(std::string strError) {
    // The first error of a record is the one kept.
    if (m_record->strError.empty()) m_record->strError = std::move(strError);
}

std::string CsvReader::StopReason() const {
    return "line " + std::to_string(m_nStoppedLine) + ": record longer than " +
           std::to_string(m_nMaxRecordBytes) + " bytes";
}

bool IsBlankRecord(const CsvRecord& record) {
    // A line holding only "" reads the same way and counts as blank too.
    return record.strError.empty() && record.fields.size() == 1 && record.fields[0].empty();
}
