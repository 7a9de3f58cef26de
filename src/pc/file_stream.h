// The streams of the session's files. Writing goes out record by record:
// each record in one write, straight to the file, so that a record is in
// the file whole or not at all. At the first failure (a full disk, a size
// limit) the file is cut back to the end of its last whole record, nothing
// more is written to it, and the machine that opened it tells the user.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "pc/printf_format.h"
#include "pc/written_file.h"

namespace tvx {

class Machine;

// Owns one standard-library stream.
class FileStream {
  public:
    FileStream() = default;
    // A stream that no machine keeps (a temporary file, say): its writes are
    // checked all the same, and a failure is only recorded.
    explicit FileStream(std::FILE* file);
    // A file that machine opened for writing and keeps in its table.
    FileStream(std::FILE* file, std::shared_ptr<WrittenFile> written, Machine* machine);
    ~FileStream() { close(); }
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    FileStream(FileStream&& other) noexcept;
    FileStream& operator=(FileStream&& other) noexcept;

    std::FILE* get() const { return file_; }
    explicit operator bool() const { return file_ != nullptr; }

    // Writes size bytes as one record; false when the stream is closed, has
    // already failed or fails now. Writing never changes which file the
    // stream holds, so a const stream may be written to.
    bool write(const void* data, std::size_t size) const;
    bool failed() const { return written_ != nullptr && written_->failed(); }
    // The file as the machine keeps it; null for a stream that was never open.
    const WrittenFile* written() const { return written_.get(); }

    // Closes the file; for a file being written, a failed close makes it
    // incomplete (the closing reminders say so).
    void close();

  private:
    void fail(std::string why) const;

    std::FILE* file_ = nullptr;
    bool writing_ = false;
    std::shared_ptr<WrittenFile> written_;
    Machine* machine_ = nullptr;
};

// Writes one record; nothing when the stream is closed or has failed.
void file_printf(const FileStream& stream, const char* format, ...) TVX_PRINTF(2, 3);
// A bare stream would bypass the checks above: write through a FileStream.
void file_printf(std::FILE* file, const char* format, ...) = delete;

}  // namespace tvx
