// The session's file names and streams. A stream is null when absent; each
// one is closed when the session ends, and every record written through
// file_printf is flushed at once, so that a killed session loses nothing
// that was accepted.
#pragma once

#include <cstdio>
#include <string>

#include "console/printf_format.h"

namespace tvx {

// Owns one standard-library stream.
class FileStream {
  public:
    FileStream() = default;
    explicit FileStream(std::FILE* file) : file_(file) {}
    ~FileStream() { close(); }
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    FileStream(FileStream&& other) noexcept : file_(other.file_) { other.file_ = nullptr; }
    FileStream& operator=(FileStream&& other) noexcept;

    std::FILE* get() const { return file_; }
    explicit operator bool() const { return file_ != nullptr; }
    void close();

  private:
    std::FILE* file_ = nullptr;
};

// Writes one record and flushes it; nothing when the stream is null.
void file_printf(std::FILE* file, const char* format, ...) TVX_PRINTF(2, 3);
void file_printf(const FileStream& stream, const char* format, ...) TVX_PRINTF(2, 3);

struct SessionFiles {
    std::string history_name = "tolvanex";
    std::string output_base = "tolvanex";
    std::string output_name;
    std::string regret_read_name;
    std::string regret_write_name;
    std::string new_data_base = "tolvanex";

    FileStream history_in;
    FileStream history_out;
    FileStream output_stream;
    FileStream regret_in;
    FileStream regret_out;
    FileStream new_data_stream;
    FileStream new_data_in;  // a new-data file read by batch monitoring

    // Whether each stream was ever obtained in this session (for the reminders).
    bool history_out_created = false;
    bool output_opened = false;
    bool regret_out_created = false;
    bool new_data_created = false;

    void close_all();
};

}  // namespace tvx
