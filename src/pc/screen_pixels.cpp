/*
 * Turns a DisplayState into an RGBA image. render_screen sizes the image from the video mode and
 * picks one of three renderers, all of which write through put. The blink phase is passed in, so
 * the same state and phase give the same pixels; only the text renderer uses it.
 */
#include "pc/screen_pixels.h"

#include "pc/cga_colours.h"
#include "pc/font8x8.h"

namespace tvx {
namespace {

constexpr int kCellPixels = 8;
constexpr int kTextWidth = 640;
constexpr int kFramesPerSecond = 60;
constexpr int kCursorBlinkFrames = 8;
constexpr int kCharacterBlinkFrames = 16;

// Needs image.width and the buffer size set beforehand, since the offset is computed from them
// without a bounds check.
void put(ScreenImage& image, int x, int y, const Rgb& colour) {
    std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = 0xFF;
}

// The cursor's scan lines: start to end, or wrapped round the cell's
// bottom when start lies below end, as the CRT controller draws it.
bool cursor_line(const DisplayState& screen, int line) {
    int start = screen.cursor_start & 0x0F, end = screen.cursor_end & 0x0F;
    return start <= end ? line >= start && line <= end : line >= start || line <= end;
}

void render_text(const DisplayState& screen, BlinkPhase blink, ScreenImage& image) {
    int columns =
        screen.columns > 0 && screen.columns <= kScreenCols ? screen.columns : kScreenCols;
    int cell_width = kTextWidth / columns;
    // Bit 4 of the start register hides the cursor, as does a position outside the visible
    // columns.
    bool cursor_shown = blink.cursor_lit && (screen.cursor_start & 0x10) == 0 &&
                        screen.cursor_row >= 0 && screen.cursor_row < kScreenRows &&
                        screen.cursor_col >= 0 && screen.cursor_col < columns;
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // The stride stays kScreenCols even when fewer columns are shown.
            const Cell& cell = screen.cells[row * kScreenCols + col];
            const Rgb& fg = kCgaColours[cell.attr & 0x0F];
            // Only three bits select the background because bit 7 means blink: 0x9E is colour 14
            // on colour 1, blinking.
            const Rgb& bg = kCgaColours[(cell.attr >> 4) & 0x07];
            bool lit = blink.characters_lit || (cell.attr & 0x80) == 0;
            bool cursor_here = cursor_shown && row == screen.cursor_row && col == screen.cursor_col;
            const Glyph& glyph = font8x8_glyph(cell.ch);
            for (int line = 0; line < kCellPixels; ++line) {
                bool solid = cursor_here && cursor_line(screen, line);
                for (int x = 0; x < cell_width; ++x) {
                    // With 40 columns a cell is 16 pixels wide, so each font column is drawn
                    // twice: x 6 and 7 both give bit 3.
                    int bit = x * kCellPixels / cell_width;
                    bool on = solid || (lit && glyph_bit(glyph, bit, line));
                    put(image, col * cell_width + x, row * kCellPixels + line, on ? fg : bg);
                }
            }
        }
    }
}

void render_four_colours(const DisplayState& screen, ScreenImage& image) {
    std::array<Rgb, 4> colours = graphics_colours(screen.video_mode, screen.colour_select);
    for (int y = 0; y < kGraphicsHeight; ++y)
        for (int x = 0; x < kGraphicsWidth; ++x)
            put(image, x, y, colours[mode4_pixel(screen.page, x, y)]);
}

// Mode 6: one bit a pixel, eight pixels a byte, in the same two banks.
void render_two_colours(const DisplayState& screen, ScreenImage& image) {
    const Rgb& foreground = kCgaColours[screen.colour_select & 0x0F];
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Halving x gives the mode 4 column that shares its byte: x 13 becomes 6, in the row's
            // second byte, and the mask is 0x80 >> 5.
            std::uint8_t byte = screen.page[mode4_byte_offset(x / 2, y)];
            put(image, x, y, (byte & (0x80 >> (x & 7))) != 0 ? foreground : kCgaColours[0]);
        }
    }
}

}  // namespace

// At 150 ms the frame is 9: characters are still lit (9 / 16 is 0) but the cursor is dark (9 / 8
// is 1).
BlinkPhase blink_phase_at(double milliseconds) {
    long frame = static_cast<long>(milliseconds * kFramesPerSecond / 1000.0);
    return BlinkPhase{(frame / kCharacterBlinkFrames) % 2 == 0,
                      (frame / kCursorBlinkFrames) % 2 == 0};
}

void render_screen(const DisplayState& screen, BlinkPhase blink, ScreenImage& image) {
    bool graphics = screen.video_mode >= 4 && screen.video_mode <= 6;
    image.width = graphics && screen.video_mode != 6 ? kGraphicsWidth : kTextWidth;
    image.height = graphics ? kGraphicsHeight : kScreenRows * kCellPixels;
    // Resizing does not clear a reused buffer; old pixels go only where the renderer writes over
    // them.
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (!graphics)
        render_text(screen, blink, image);
    else if (screen.video_mode == 6)
        render_two_colours(screen, image);
    else
        render_four_colours(screen, image);
}

}  // namespace tvx
