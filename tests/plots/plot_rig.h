// A session on a scripted keyboard for the plot screens, with what the
// screen held at every key wait, and readers for the mode-4 page: pixels,
// text cells drawn with our font, and PCX files decoded back to pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/font8x8.h"
#include "console/machine.h"
#include "console/screen_dump.h"
#include "model/session.h"
#include "screen/graphics.h"
#include "support/session_runner.h"

namespace tvx::testing {

using Page = std::array<std::uint8_t, kGraphicsPageBytes>;

inline int page_pixel(const Page& page, int x, int y) {
    int offset = (y & 1) * 0x2000 + 80 * (y >> 1) + (x >> 2);
    return (page[offset] >> (6 - 2 * (x & 3))) & 3;
}

// The character of our font drawn in colour on black in cell (column, row),
// or '?' when the cell holds anything else.
inline char cell_char(const Page& page, int column, int row, int colour) {
    for (int c = 32; c < 127; ++c) {
        const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(c));
        bool same = true;
        for (int gy = 0; gy < 8 && same; ++gy)
            for (int gx = 0; gx < 8 && same; ++gx) {
                int lit = (glyph[gy] >> (7 - gx)) & 1;
                same = page_pixel(page, column * 8 + gx, row * 8 + gy) == (lit ? colour : 0);
            }
        if (same) return static_cast<char>(c);
    }
    return '?';
}

// count cells of a text row read as characters of one colour.
inline std::string cells_text(const Page& page, int column, int row, int count, int colour) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += cell_char(page, column + i, row, colour);
    return text;
}

// The 320x200 colours of a page and of a mode-4 PCX file, row by row.
// The lit pixels of ch's glyph are all colour, the cell's top-left corner at at.
inline bool glyph_at(const Page& page, char ch, Point at, int colour) {
    const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(ch));
    for (int gy = 0; gy < 8; ++gy) {
        for (int gx = 0; gx < 8; ++gx) {
            bool lit = (glyph[gy] >> (7 - gx)) & 1;
            if (lit && page_pixel(page, at.x + gx, at.y + gy) != colour) return false;
        }
    }
    return true;
}

inline std::vector<int> page_pixels(const Page& page) {
    std::vector<int> pixels;
    for (int y = 0; y < kGraphicsHeight; ++y)
        for (int x = 0; x < kGraphicsWidth; ++x)
            pixels.push_back(page_pixel(page, x, y));
    return pixels;
}

inline std::vector<int> pcx_pixels(const std::string& file) {
    std::vector<std::uint8_t> lines;
    for (std::size_t i = 128; i < file.size(); ++i) {
        auto byte = static_cast<std::uint8_t>(file[i]);
        if (byte >= 0xC0 && i + 1 < file.size()) {
            lines.insert(lines.end(), byte & 0x3F, static_cast<std::uint8_t>(file[++i]));
        } else {
            lines.push_back(byte);
        }
    }
    Page page{};
    for (int y = 0; y < kGraphicsHeight; ++y)
        for (int b = 0; b < 80 && y * 80 + b < static_cast<int>(lines.size()); ++b)
            page[(y & 1) * 0x2000 + 80 * (y >> 1) + b] = lines[y * 80 + b];
    return page_pixels(page);
}

// The screen at one key wait.
struct Shot {
    int mode = 0;
    Page page{};
    std::string text;  // the text screen
    long clock = 0;    // clock readings so far
};

struct PlotRig {
    explicit PlotRig(const std::string& keys)
        : scripted(dir.path(), keys), session(scripted.machine) {
        session.screen_buffers = std::make_unique<ScreenBuffers>();
        scripted.machine.set_clock([this] {
            long t = 12L * 360000L + readings++;
            if (on_clock) on_clock(readings);
            return TimeOfDay{static_cast<int>(t / 360000 % 24), static_cast<int>(t / 6000 % 60),
                             static_cast<int>(t / 100 % 60), static_cast<int>(t % 100)};
        });
        scripted.machine.set_printer_sink(
            [this](std::uint8_t byte) { printed += static_cast<char>(byte); });
        scripted.front_end.on_key_wait([this](const Machine& machine) {
            shots.push_back(
                {machine.video_mode(), machine.graphics_page(), screen_text(machine), readings});
        });
    }

    Machine& machine() { return scripted.machine; }
    const std::vector<int>& tones() const { return scripted.front_end.tones(); }

    TempDir dir;
    ScriptedMachine scripted;
    Session session;
    std::vector<Shot> shots;
    std::string printed;
    long readings = 0;
    std::function<void(long)> on_clock;
};

}  // namespace tvx::testing
