// The PCX file: a 128-byte header, then the 200 scan lines of the mode-4
// page top row first, each the 80 display bytes of that row exactly as they
// lie in memory. Each line is run-length encoded on its own: a run of 2 to
// 63 equal bytes becomes C0h + n and the byte, a single byte below C0h stays
// as it is and a single byte from C0h up is escaped as C1h and the byte.
// Output goes through one buffer, written whenever it fills.
#include "screen/pcx_writer.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <new>

#include "pc/machine.h"
#include "screen/graphics_mode.h"
#include "screen/png_copy.h"

namespace tvx {
namespace {

constexpr int kBytesPerLine = kMode4BytesPerRow;
constexpr int kScanLines = 200;
constexpr int kLongestRun = 63;
constexpr std::uint8_t kRunFlag = 0xC0;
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

void put_le16(std::array<std::uint8_t, kPcxHeaderBytes>& header, int offset, int value) {
    header[offset] = static_cast<std::uint8_t>(value & 0xFF);
    header[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::array<std::uint8_t, kPcxHeaderBytes> mode4_header(std::uint8_t colour_select) {
    std::array<std::uint8_t, kPcxHeaderBytes> header{};
    header[0] = 0x0A;  // ZSoft
    header[1] = 5;     // version 5
    header[2] = 1;     // run-length encoding
    header[3] = 2;     // bits per pixel per plane
    put_le16(header, 4, 0);
    put_le16(header, 6, 0);
    put_le16(header, 8, kGraphicsWidth - 1);
    put_le16(header, 10, kGraphicsHeight - 1);
    put_le16(header, 12, kGraphicsWidth);
    put_le16(header, 14, kGraphicsHeight);
    // colour map: the background, then the palette bit in bit 6 and the intensity bit in bit 5
    header[16] = static_cast<std::uint8_t>(colour_select & 0x0F);
    header[16 + 3] = static_cast<std::uint8_t>(((colour_select & 0x30) >> 4) << 5);
    header[65] = 1;  // planes
    put_le16(header, 66, kBytesPerLine);
    return header;
}

void put_run(OutputBuffer& out, std::uint8_t value, int count) {
    if (count == 1 && value < kRunFlag) {
        out.put(value);
        return;
    }
    out.put(static_cast<std::uint8_t>(kRunFlag + count));
    out.put(value);
}

// Encodes one scan line; runs never continue into the next line.
void encode_line(OutputBuffer& out, const std::uint8_t* line) {
    std::uint8_t value = line[0];
    int count = 1;
    for (int i = 1; i < kBytesPerLine; ++i) {
        if (line[i] == value && count < kLongestRun) {
            ++count;
            continue;
        }
        put_run(out, value, count);
        value = line[i];
        count = 1;
    }
    put_run(out, value, count);
}

const std::uint8_t* scan_line(const Machine& machine, int y) {
    return machine.graphics_page().data() + mode4_byte_offset(0, y);
}

// Writes the header and the encoded lines to an open file: 0 or a code.
int write_pcx(const Machine& machine, const FileStream& file) {
    auto header = mode4_header(machine.bios_byte(kBiosColourSelectByte));
    if (int error = write_error(file, header.data(), header.size()); error != 0) return error;
    std::size_t capacity = 0;
    std::unique_ptr<std::uint8_t[]> data = allocate_buffer(capacity);
    if (!data) return -2;
    OutputBuffer out(file, std::move(data), capacity);
    for (int y = 0; y < kScanLines && out.error() == 0; ++y)
        encode_line(out, scan_line(machine, y));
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
