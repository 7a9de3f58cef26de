/*
 * Closes, takes over and writes C streams, with a null pointer standing for an absent stream, on
 * which closing and writing do nothing.
 */
#include "console/session_files.h"

#include <cstdarg>

namespace tvx {

// The stream held so far is closed first, or its handle would be lost. The source is left null so
// that its destructor cannot close the same stream again.
FileStream& FileStream::operator=(FileStream&& other) noexcept {
    if (this != &other) {
        close();
        file_ = other.file_;
        other.file_ = nullptr;
    }
    return *this;
}

void FileStream::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

namespace {
void vfile_printf(std::FILE* file, const char* format, std::va_list args) {
    if (file == nullptr) return;
    std::vfprintf(file, format, args);
    std::fflush(file);
}
}  // namespace

void file_printf(std::FILE* file, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    vfile_printf(file, format, args);
    va_end(args);
}

void file_printf(const FileStream& stream, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    vfile_printf(stream.get(), format, args);
    va_end(args);
}

void SessionFiles::close_all() {
    history_in.close();
    history_out.close();
    output_stream.close();
    regret_in.close();
    regret_out.close();
    new_data_stream.close();
    new_data_in.close();
}

}  // namespace tvx
