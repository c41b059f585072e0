#pragma once
// The fuzz text, then one byte without end, as a file that runs on into a device of zeros would.
// It gives up after a set number of bytes, so that a reader that does not stop at its bound is
// caught by the target's invariant rather than waited for.

#include <algorithm>
#include <array>
#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

class EndlessInput : public std::streambuf {
  public:
    // fill: a line end would end the runaway line, so one is given as NUL instead.
    EndlessInput(std::string_view text, char fill, std::size_t nGiveUpAfter)
        : m_text(text), m_nGiveUpAfter(nGiveUpAfter) {
        m_block.fill(fill == '\n' || fill == '\r' ? '\0' : fill);
    }
    std::size_t Given() const { return m_nGiven; }  // bytes handed out so far

  protected:
    int_type underflow() override {
        if (!m_bTextGiven && !m_text.empty()) {
            m_bTextGiven = true;
            m_nGiven += m_text.size();
            setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
            return traits_type::to_int_type(m_text[0]);
        }
        if (m_nGiven >= m_nGiveUpAfter) return traits_type::eof();
        m_nGiven += m_block.size();
        setg(m_block.data(), m_block.data(), m_block.data() + m_block.size());
        return traits_type::to_int_type(m_block[0]);
    }

  private:
    std::string m_text;
    bool m_bTextGiven = false;
    std::size_t m_nGiveUpAfter;
    std::size_t m_nGiven = 0;
    std::array<char, 256> m_block{};
};
