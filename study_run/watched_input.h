#pragma once
// An input read under the watch of its run: before each block the watch is asked whether the run
// goes on, so that a cancel stops a pump study while it reads a node-load table of a million rows,
// long before its first case.

#include <istream>
#include <streambuf>
#include <vector>

#include "study_watch.h"

// Thrown from a read of a WatchedInput once its watch has cancelled the run.
struct StudyCancelled {};

class WatchedInput {
  public:
    WatchedInput(std::istream& source, StudyWatch& watch);
    WatchedInput(const WatchedInput&) = delete;
    WatchedInput& operator=(const WatchedInput&) = delete;

    // The readers take bytes from its buffer, which throws StudyCancelled, and passes on what
    // the source's buffer throws.
    std::istream& Stream() { return m_stream; }

  private:
    class Buffer : public std::streambuf {
      public:
        Buffer(std::streambuf* pSource, StudyWatch& watch);

      protected:
        int_type underflow() override;

      private:
        std::streambuf* m_pSource;
        StudyWatch& m_watch;
        std::vector<char> m_block;
    };

    Buffer m_buffer;
    std::istream m_stream;
};
