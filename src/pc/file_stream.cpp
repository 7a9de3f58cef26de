#include "pc/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>

#include "pc/machine.h"
#include "pc/standard_output.h"
#include "pc/write_whole.h"

namespace tvx {
namespace {

bool opened_for_writing(int fd) {
    int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

// Where the next record of a stream that no machine opened would begin.
off_t current_end(int fd) {
    struct stat info {};
    // In append mode each write goes to the end of the file wherever the offset stands, so the
    // size is the right mark here.
    if ((::fcntl(fd, F_GETFL) & O_APPEND) != 0 && ::fstat(fd, &info) == 0) return info.st_size;
    off_t at = ::lseek(fd, 0, SEEK_CUR);
    return at < 0 ? 0 : at;
}

}  // namespace

FileStream::FileStream(std::FILE* file) : file_(file) {
    if (file_ == nullptr) return;
    written_ = std::make_shared<WrittenFile>();
    int fd = ::fileno(file_);
    writing_ = opened_for_writing(fd);
    written_->opened = true;
    if (writing_) written_->whole_size = current_end(fd);
}

FileStream::FileStream(std::FILE* file, std::shared_ptr<WrittenFile> written, Machine* machine)
    : file_(file), writing_(file != nullptr), written_(std::move(written)), machine_(machine) {}

FileStream::FileStream(FileStream&& other) noexcept
    : file_(other.file_),
      writing_(other.writing_),
      written_(std::move(other.written_)),
      machine_(other.machine_) {
    // Without this, both destructors would close the same file.
    other.file_ = nullptr;
}

FileStream& FileStream::operator=(FileStream&& other) noexcept {
    if (this != &other) {
        close();
        file_ = other.file_;
        writing_ = other.writing_;
        written_ = std::move(other.written_);
        machine_ = other.machine_;
        other.file_ = nullptr;
    }
    return *this;
}

void FileStream::close() {
    if (file_ == nullptr) return;
    // Records never wait in the stream's buffer, so this only closes the
    // file; a file system that reports a lost write late does it here.
    bool closed = std::fclose(file_) == 0;
    // Saved at once, before a later call can change errno. An earlier write failure is kept as the
    // reason in preference to this one.
    int error = errno;
    file_ = nullptr;
    if (!closed && writing_ && written_ && !written_->failed())
        written_->failure = std::strerror(error);
}

bool FileStream::write(const void* data, std::size_t size) const {
    if (file_ == nullptr || !written_ || written_->failed()) return false;
    if (!write_whole(::fileno(file_), data, size)) {
        fail(std::strerror(errno));
        return false;
    }
    written_->whole_size += static_cast<off_t>(size);
    if (machine_ != nullptr) machine_->file_changed();
    return true;
}

void FileStream::fail(std::string why) const {
    // a record cut short would be read back as a wrong value: take it out
    (void)::ftruncate(::fileno(file_), written_->whole_size);
    // Stored before the machine is called, since the report is handed this same WrittenFile.
    written_->failure = std::move(why);
    if (machine_ != nullptr) machine_->report_write_failure(*written_);
}

void file_printf(const FileStream& stream, const char* format, ...) {
    if (!stream || stream.failed()) return;
    std::va_list args;
    va_start(args, format);
    // The text is formatted in full first, so that it reaches write as a single record.
    std::string record = string_vprintf(format, args);
    va_end(args);
    stream.write(record.data(), record.size());
}

}  // namespace tvx
