#pragma once
// A file that the user names as an input (a case, a batch): opened without ever waiting on a
// pipe that nobody writes, and read through a stream.

#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>

#include "file_id.h"

class InputFile {
  public:
    InputFile();
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opens strPath for reading. False, with the reason in strError, for a file that cannot be
    // opened and a pipe that nobody writes within a second (opening one would
    // wait for a writer forever). A pipe with a writer is read as it comes.
    bool Open(const std::string& strPath, std::string& strError);

    // The text; a read that fails under it (a lost device) throws std::ios_base::failure from
    // the stream buffer, as a file stream's does.
    std::istream& Stream() { return m_stream; }
    std::optional<FileId> Id() const;

  private:
    class FileBuffer;
    std::unique_ptr<FileBuffer> m_buffer;
    std::istream m_stream;
};
