// The three graphics screen save areas of the plots, allocated once at
// start-up: 16,400 bytes each, used from their first 16-byte-aligned address,
// so each holds a whole 16,384-byte mode-4 page.
#pragma once

#include <cstdint>
#include <memory>

namespace tvx {

inline constexpr int kScreenBufferBytes = 16400;

class ScreenBuffer {
  public:
    ScreenBuffer() : storage_(new std::uint8_t[kScreenBufferBytes]()) {
        auto address = reinterpret_cast<std::uintptr_t>(storage_.get());
        start_ = storage_.get() + ((16 - address % 16) % 16);
    }
    std::uint8_t* start() { return start_; }
    const std::uint8_t* start() const { return start_; }

  private:
    std::unique_ptr<std::uint8_t[]> storage_;
    std::uint8_t* start_ = nullptr;
};

struct ScreenBuffers {
    ScreenBuffer PlotBackup;
    ScreenBuffer AnnotatedBackup;
    ScreenBuffer MonitorBackup;
};

}  // namespace tvx
