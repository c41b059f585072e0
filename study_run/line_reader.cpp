/*
 * Reads one line per call straight from the stream buffer, stops at a length bound, and strips a
 * CR before the LF and a byte order mark on the first line.
 */
#include "line_reader.h"

LineReader::LineReader(std::istream& in, std::size_t nMaxLineBytes)
    : m_buf(in.rdbuf()), m_nMaxLineBytes(nMaxLineBytes) {}

bool LineReader::Next(std::string& strLine, bool& bTooLong) {
    constexpr int kEof = std::char_traits<char>::eof();
    strLine.clear();
    bTooLong = false;
    if (m_buf == nullptr || m_buf->sgetc() == kEof) return false;
    ++m_nLine;
    for (int ch = m_buf->sbumpc(); ch != kEof && ch != '\n'; ch = m_buf->sbumpc()) {
        // The check comes before the push, so a line of exactly the bound passes and the next byte
        // stops it; a CR still counts toward the bound.
        if (strLine.size() == m_nMaxLineBytes) {
            bTooLong = true;
            strLine.clear();
            m_buf = nullptr;
            return true;
        }
        strLine.push_back(static_cast<char>(ch));
    }
    if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
    if (m_nLine == 1 && strLine.starts_with("\xEF\xBB\xBF")) strLine.erase(0, 3);
    return true;
}

std::string LineReader::StopReason() const {
    return "line " + std::to_string(m_nLine) + ": line longer than " +
           std::to_string(m_nMaxLineBytes) + " bytes";
}
