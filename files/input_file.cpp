#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ios>
#include <thread>
#include <vector>

namespace {
constexpr int kWriterWaitTries = 100;
constexpr std::chrono::milliseconds kWriterWaitStep{10};
}  // namespace

// Reads the descriptor in blocks of its own.
class InputFile::FileBuffer : public std::streambuf {
  public:
    explicit FileBuffer(int nFile) : m_nFile(nFile), m_block(1 << 16) {}
    ~FileBuffer() override { close(m_nFile); }
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;
    int File() const { return m_nFile; }

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        ssize_t nRead = 0;
        do {
            nRead = read(m_nFile, m_block.data(), m_block.size());
        } while (nRead < 0 && errno == EINTR);
        if (nRead < 0) {
            throw std::ios_base::failure(std::string("read error: ") + std::strerror(errno));
        }
        if (nRead == 0) return traits_type::eof();
        setg(m_block.data(), m_block.data(), m_block.data() + nRead);
        return traits_type::to_int_type(*gptr());
    }

  private:
    int m_nFile;
    std::vector<char> m_block;
};

InputFile::InputFile() : m_stream(nullptr) {}
InputFile::~InputFile() = default;

bool InputFile::Open(const std::string& strPath, std::string& strError) {
    m_buffer.reset();
    m_stream.rdbuf(nullptr);
    if (strPath.empty() || strPath.find('\0') != std::string::npos) {
        strError = "no file name";
        return false;
    }
    // Not blocking, so that a pipe without a writer opens at once instead of waiting for one.
    const int nFile = open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (nFile < 0) {
        strError = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    auto buffer = std::make_unique<FileBuffer>(nFile);
    struct stat status {};
    if (fstat(nFile, &status) != 0) {
        strError = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    // From here on reads wait for the text, as a file's reads do.
    const int nFlags = fcntl(nFile, F_GETFL);
    if (nFlags == -1 || fcntl(nFile, F_SETFL, nFlags & ~O_NONBLOCK) != 0) {
        strError = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    // A pipe's read returns the end at once while nobody has it open for writing, and waits for
    // the first bytes once someone has. A writer that a script starts a moment after the program
    // is given a second.
    if (S_ISFIFO(status.st_mode)) {
        bool bWritten = false;
        for (int nTry = 0; nTry < kWriterWaitTries && !bWritten; ++nTry) {
            if (nTry > 0) std::this_thread::sleep_for(kWriterWaitStep);
            bWritten = buffer->sgetc() != std::char_traits<char>::eof();
        }
        if (!bWritten) {
            strError = "a pipe that nobody writes";
            return false;
        }
    }
    m_buffer = std::move(buffer);
    m_stream.rdbuf(m_buffer.get());
    return true;
}

std::optional<FileId> InputFile::Id() const {
    return m_buffer ? IdOfOpenFile(m_buffer->File()) : std::nullopt;
}
