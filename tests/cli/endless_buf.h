#pragma once
// An input that hands out the same byte without end, as a device of zeros does.

#include <array>
#include <cstddef>
#include <streambuf>

class EndlessBuf : public std::streambuf {
  public:
    explicit EndlessBuf(char fill) { m_block.fill(fill); }
    std::size_t nGiven = 0;  // bytes handed out so far

  protected:
    int_type underflow() override {
        // A reader that does not stop fails its test here instead of reading for ever.
        if (nGiven >= kGiveUpAfter) return traits_type::eof();
        nGiven += m_block.size();
        setg(m_block.data(), m_block.data(), m_block.data() + m_block.size());
        return traits_type::to_int_type(m_block[0]);
    }

  private:
    static constexpr std::size_t kGiveUpAfter = std::size_t{64} << 20;
    std::array<char, 4096> m_block{};
};
