// Writing a plot's PCX picture (its format in pcx_codec.h): the header,
// then the encoded lines through one buffer, written whenever it fills.
#include "screen/pcx_writer.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "pc/bios_data.h"
#include "pc/machine.h"
#include "screen/pcx_codec.h"
#include "screen/png_copy.h"

namespace tvx {
namespace {

// Buffer sizes tried in turn when memory is short.
constexpr std::array<std::size_t, 4> kBufferSizes = {5000, 4000, 2000, 1000};

// Writes one block as a record of the file: 0, or the error number of the
// failed write (the stream has told the user).
int write_error(const FileStream& file, const std::uint8_t* data, std::size_t size) {
    errno = 0;
    if (file.write(data, size)) return 0;
    return errno != 0 ? errno : EIO;
}

// Collects encoded bytes and writes them out whenever the buffer is full;
// after a failed write it keeps the error and takes no more bytes.
class OutputBuffer {
  public:
    OutputBuffer(const FileStream& file, std::unique_ptr<std::uint8_t[]> data, std::size_t capacity)
        : file_(file), data_(std::move(data)), capacity_(capacity) {}
    void put(std::uint8_t byte) {
        if (error_ != 0) return;
        data_[used_++] = byte;
        if (used_ == capacity_) flush();
    }
    void flush() {
        if (error_ == 0 && used_ > 0) error_ = write_error(file_, data_.get(), used_);
        used_ = 0;
    }
    int error() const { return error_; }

  private:
    const FileStream& file_;
    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    int error_ = 0;
};

std::unique_ptr<std::uint8_t[]> allocate_buffer(std::size_t& capacity) {
    for (std::size_t size : kBufferSizes) {
        std::unique_ptr<std::uint8_t[]> data(new (std::nothrow) std::uint8_t[size]);
        if (data) {
            capacity = size;
            return data;
        }
    }
    return nullptr;
}

const std::uint8_t* scan_line(const Machine& machine, int y) {
    return machine.graphics_page().data() + mode4_byte_offset(0, y);
}

// Writes the header and the encoded lines to an open file: 0 or a code.
int write_pcx(const Machine& machine, const FileStream& file) {
    PcxHeader header = pcx_header(machine.bios_byte(bios::kColourSelect));
    if (int error = write_error(file, header.data(), header.size()); error != 0) return error;
    std::size_t capacity = 0;
    std::unique_ptr<std::uint8_t[]> data = allocate_buffer(capacity);
    if (!data) return -2;
    OutputBuffer out(file, std::move(data), capacity);
    std::vector<std::uint8_t> encoded;
    for (int y = 0; y < kPcxScanLines && out.error() == 0; ++y) {
        encoded.clear();
        pcx_encode_line(scan_line(machine, y), encoded);
        for (std::uint8_t byte : encoded)
            out.put(byte);
    }
    out.flush();
    return out.error();
}

}  // namespace

int save_screen_pcx(Machine& machine, const std::string& base_name,
                    const std::vector<PngText>& png_texts) {
    std::string name = base_name + ".pcx";
    FileStream file = machine.open_file(name, "wb");
    if (!file) {
        machine.report_unwritable(name);
        return -1;
    }
    int mode = machine.video_mode();
    if (mode != 4 && mode != 5) return -3;  // the empty file stays on disk
    int result = write_pcx(machine, file);
    file.close();
    if (result != 0) return result;
    if (file.failed()) return EIO;  // the close failed
    return write_screen_png(machine, base_name + ".png", png_texts) == 0 ? 0 : kPcxPngCopyFailed;
}

}  // namespace tvx
