/*
 * Wraps a source buffer so that each refill first asks the watch whether to stop, throwing
 * StudyCancelled if so, then copies up to 64 KiB into its own block.
 */
#include "watched_input.h"

WatchedInput::Buffer::Buffer(std::streambuf* pSource, StudyWatch& watch)
    : m_pSource(pSource), m_watch(watch), m_block(1 << 16) {}

WatchedInput::Buffer::int_type WatchedInput::Buffer::underflow() {
    // Bytes left in the block are served without asking the watch, so it is asked once per block.
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (m_watch.Cancelled()) throw StudyCancelled{};
    const std::streamsize nRead =
        m_pSource == nullptr
            ? 0
            : m_pSource->sgetn(m_block.data(), static_cast<std::streamsize>(m_block.size()));
    if (nRead <= 0) return traits_type::eof();
    setg(m_block.data(), m_block.data(), m_block.data() + nRead);
    return traits_type::to_int_type(*gptr());
}

WatchedInput::WatchedInput(std::istream& source, StudyWatch& watch)
    : m_buffer(source.rdbuf(), watch), m_stream(&m_buffer) {
    // A reader that goes through the stream rather than its buffer sees the throw too.
    m_stream.exceptions(std::ios_base::badbit);
}
