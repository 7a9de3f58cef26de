// Rendering in four steps. First the font texts still on the page are
// taken off a copy of it. Then the 40 x 25 character cells of the copy are
// read against the font: a cell whose lit pixels are one colour and form
// exactly one text glyph is text. Then every terminal cell is drawn from
// the dots of the copy's pixels, the pixels of text cells counting as
// black. Last the texts are laid over the terminal rows that cover most of
// their pixels (another row of their span when that one already holds text,
// which can happen when fewer than 25 terminal rows show 25 text rows).
#include "terminal/graphics_render.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "pc/cp437.h"
#include "pc/font8x8.h"

namespace tvx {
namespace {

constexpr int kCellPixels = 8;
constexpr int kTextColumns = kGraphicsWidth / kCellPixels;  // 40
constexpr int kTextRows = kGraphicsHeight / kCellPixels;    // 25
constexpr int kWordGap = 3;  // blank character cells that still join two words
constexpr char32_t kBrailleBlank = 0x2800;
constexpr char32_t kUpperHalf = 0x2580;
constexpr char32_t kLowerHalf = 0x2584;
constexpr char32_t kFullBlock = 0x2588;

// Braille dot bits by dot position (column, row) in a terminal cell.
constexpr std::uint8_t kBrailleBits[4][2] = {
    {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// ASCII strokes: the dot pattern each character stands for, two dots a
// row from the top ('#' lit). A cell takes the nearest pattern, the first
// of equals.
struct AsciiStroke {
    char ch;
    const char* dots;
};
// clang-format off
constexpr AsciiStroke kAsciiStrokes[] = {
    {'|', "#. #. #. #."}, {'|', ".# .# .# .#"},                          // vertical
    {'-', ".. ## .. .."}, {'-', ".. .. ## .."}, {'-', "## .. .. .."},    // horizontal
    {'_', ".. .. .. ##"},                                                //
    {'/', ".# .# #. #."}, {'/', ".. .# #. .."}, {'/', ".# #. .. .."},    // rising
    {'/', ".. .. .# #."},                                                //
    {'\\', "#. #. .# .#"}, {'\\', ".. #. .# .."}, {'\\', "#. .# .. .."},  // falling
    {'\\', ".. .. #. .#"},                                               //
    {'+', "## #. #. #."}, {'+', "## .# .# .#"}, {'+', "#. #. #. ##"},    // corners
    {'+', ".# .# .# ##"}, {'+', ".# ## .# .#"}, {'+', "#. ## #. #."},    // and crossings
    {'=', "## .. ## .."}, {'=', ".. ## .. ##"},                          //
    {'\'', "#. .. .. .."}, {'\'', ".# .. .. .."}, {'\'', ".. #. .. .."},  // single dots
    {'\'', ".. .# .. .."}, {'.', ".. .. #. .."}, {'.', ".. .. .# .."},   //
    {'.', ".. .. .. #."}, {'.', ".. .. .. .#"},                          //
    {'#', "## ## ## ##"},                                                // filled
};
// clang-format on

// ASCII stand-ins for the font's few symbols beyond ASCII.
char ascii_for(std::uint8_t code) {
    switch (code) {
        case 0xE6:  // micro sign
            return 'u';
        case 0xF1:  // plus-minus
            return '+';
        case 0xF8:  // degree
            return 'o';
        case 0xFA:  // middle dot
            return '.';
        case 0xFD:  // superscript two
            return '2';
        default:
            return cp437_to_ascii(code);
    }
}

std::uint8_t stroke_bits(const char* dots) {
    unsigned bits = 0;
    int dot = 0;
    for (const char* p = dots; *p != '\0'; ++p) {
        if (*p == ' ') continue;
        if (*p == '#') bits |= 1U << dot;
        ++dot;
    }
    return static_cast<std::uint8_t>(bits);
}

// Dot bit of (column, row) in the ASCII patterns: row-major from the top.
std::uint8_t ascii_bit(int column, int row) {
    return static_cast<std::uint8_t>(1U << (2 * row + column));
}

char nearest_stroke(std::uint8_t bits) {
    char best = '*';
    int best_distance = 9;
    for (const AsciiStroke& stroke : kAsciiStrokes) {
        int distance = std::popcount(static_cast<unsigned>(bits ^ stroke_bits(stroke.dots)));
        if (distance < best_distance) {
            best_distance = distance;
            best = stroke.ch;
        }
    }
    return best_distance <= 2 ? best : '*';
}

// Characters that count as text, and their glyphs.
const std::map<Glyph, std::uint8_t>& text_glyphs() {
    static const std::map<Glyph, std::uint8_t> glyphs = [] {
        std::map<Glyph, std::uint8_t> map;
        auto add = [&map](int code) {
            const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(code));
            if (glyph != Glyph{}) map.emplace(glyph, static_cast<std::uint8_t>(code));
        };
        for (int code = 0x21; code <= 0x7E; ++code)
            add(code);
        for (int code : {0xE6, 0xF1, 0xF8, 0xFA, 0xFD})
            add(code);
        return map;
    }();
    return glyphs;
}

// The page's colours, one a pixel, row by row.
struct Pixels {
    std::vector<std::uint8_t> colours =
        std::vector<std::uint8_t>(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight);
    bool inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < kGraphicsWidth && y < kGraphicsHeight;
    }
    int at(int x, int y) const {
        return inside(x, y) ? colours[static_cast<std::size_t>(y) * kGraphicsWidth + x] : 0;
    }
    void clear(int x, int y) {
        if (inside(x, y)) colours[static_cast<std::size_t>(y) * kGraphicsWidth + x] = 0;
    }
};

Pixels read_pixels(const std::array<std::uint8_t, kGraphicsPageBytes>& page) {
    Pixels pixels;
    for (int y = 0; y < kGraphicsHeight; ++y) {
        for (int x = 0; x < kGraphicsWidth; ++x)
            pixels.colours[static_cast<std::size_t>(y) * kGraphicsWidth + x] =
                static_cast<std::uint8_t>(mode4_pixel(page, x, y));
    }
    return pixels;
}

struct TextCell {
    bool blank = true;  // all black
    int code = 0;       // the character, 0 when the cell is not text
    int colour = 0;
};

TextCell read_text_cell(const Pixels& pixels, int column, int row) {
    Glyph glyph{};
    int colour = 0;
    bool one_colour = true;
    for (int gy = 0; gy < kCellPixels; ++gy) {
        for (int gx = 0; gx < kCellPixels; ++gx) {
            int c = pixels.at(column * kCellPixels + gx, row * kCellPixels + gy);
            if (c == 0) continue;
            glyph[gy] = static_cast<std::uint8_t>(glyph[gy] | (0x80 >> gx));
            if (colour != 0 && c != colour) one_colour = false;
            colour = c;
        }
    }
    TextCell cell;
    cell.blank = colour == 0;
    if (cell.blank || !one_colour) return cell;
    auto found = text_glyphs().find(glyph);
    if (found == text_glyphs().end()) return cell;
    cell.code = found->second;
    cell.colour = colour;
    return cell;
}

// Maps pixels onto the dots of the terminal area in use.
struct Scale {
    int cols, rows;            // terminal cells in use
    int across = 2, down = 4;  // dots a cell
    int dot_x(int x) const { return x * cols * across / kGraphicsWidth; }
    int dot_y(int y) const { return y * rows * down / kGraphicsHeight; }
    int col_of(int x) const { return dot_x(x) / across; }
    int row_of(int y) const { return dot_y(y) / down; }
};

struct DotCell {
    std::uint8_t braille = 0;
    std::uint8_t ascii = 0;
    int count[4] = {};      // lit pixels by colour
    int halves[2][4] = {};  // the same for the upper and the lower half
};

// The colour most of the lit pixels have, the higher of equals; 0 for none.
int main_colour(const int (&count)[4]) {
    if (count[1] + count[2] + count[3] == 0) return 0;
    int colour = 3;
    for (int c = 2; c >= 1; --c) {
        if (count[c] > count[colour]) colour = c;
    }
    return colour;
}

RenderedCell half_block_cell(const DotCell& dots) {
    int upper = main_colour(dots.halves[0]), lower = main_colour(dots.halves[1]);
    if (upper == 0 && lower == 0) return RenderedCell{};
    if (upper == lower) return RenderedCell{kFullBlock, upper};
    if (upper == 0) return RenderedCell{kLowerHalf, lower};
    return RenderedCell{kUpperHalf, upper, lower};
}

RenderedCell dot_cell_text(const DotCell& dots, RenderCharset charset) {
    if (charset == RenderCharset::kHalfBlock) return half_block_cell(dots);
    if (dots.braille == 0) return RenderedCell{};
    int colour = main_colour(dots.count);
    if (charset == RenderCharset::kBraille) {
        return RenderedCell{kBrailleBlank + dots.braille, colour};
    }
    return RenderedCell{static_cast<char32_t>(nearest_stroke(dots.ascii)), colour};
}

// The terminal row that covers most of these pixel rows, then the others
// they touch. A tie goes to the upper one, which holds most of the ink of
// capitals and digits (rows 0 to 6 of their cell).
std::vector<int> candidate_rows(const Scale& scale, const std::vector<int>& pixel_rows) {
    std::map<int, int> covered;
    for (int y : pixel_rows)
        ++covered[scale.row_of(y)];
    int best = 0, best_count = 0;
    for (auto [row, count] : covered) {
        if (count > best_count) {
            best = row;
            best_count = count;
        }
    }
    std::vector<int> rows{best};
    for (auto [row, count] : covered) {
        if (row != best) rows.push_back(row);
    }
    return rows;
}

// A text to lay over the dots: its characters (code, ' ' for a gap, and
// colour) from terminal column start on, on the first of rows that is free.
struct Placement {
    int start = 0;
    std::vector<std::pair<int, int>> chars;
    std::vector<int> rows;
};

// The texts of one row of character cells, words a short gap apart joined.
std::vector<Placement> cell_texts(const Scale& scale, const std::vector<TextCell>& row_cells,
                                  int r) {
    std::vector<int> pixel_rows;
    for (int y = r * kCellPixels; y < (r + 1) * kCellPixels; ++y)
        pixel_rows.push_back(y);
    std::vector<int> rows = candidate_rows(scale, pixel_rows);
    std::vector<Placement> texts;
    int c = 0;
    while (c < kTextColumns) {
        if (row_cells[c].code == 0) {
            ++c;
            continue;
        }
        Placement text;
        text.rows = rows;
        int first_column = c, last_column = c;
        for (;;) {
            text.chars.emplace_back(row_cells[c].code, row_cells[c].colour);
            last_column = c++;
            // a short gap of blank cells followed by more text of the same
            // colour joins the words; another colour starts a text of its
            // own, at its own place (the boxes of a value cursor)
            int gap = 0;
            while (c + gap < kTextColumns && gap <= kWordGap && row_cells[c + gap].blank)
                ++gap;
            if (gap > kWordGap || c + gap >= kTextColumns || row_cells[c + gap].code == 0 ||
                row_cells[c + gap].colour != row_cells[last_column].colour)
                break;
            for (int i = 0; i < gap; ++i)
                text.chars.emplace_back(' ', 0);
            c += gap;
        }
        // from the first terminal cell the characters cover, cut to their span
        text.start = scale.col_of(first_column * kCellPixels);
        int end = scale.col_of(last_column * kCellPixels + kCellPixels - 1);
        text.chars.resize(
            std::min(text.chars.size(), static_cast<std::size_t>(end - text.start + 1)));
        texts.push_back(std::move(text));
    }
    return texts;
}

// One character of a font text that is still on the page.
struct FontGlyph {
    int x, y;  // top-left corner of its cell
    std::uint8_t code;
    int colour;
};

// The characters of the font texts whose lit pixels all still show their
// colour, in the order drawn; their pixels are taken off pixels.
std::vector<FontGlyph> take_font_glyphs(Pixels& pixels, std::span<const FontText> font_texts) {
    std::vector<FontGlyph> glyphs;
    for (const FontText& text : font_texts) {
        for (std::size_t i = 0; i < text.text.size(); ++i) {
            auto code = static_cast<std::uint8_t>(text.text[i]);
            FontGlyph glyph{text.x + kCellPixels * static_cast<int>(i), text.y, code, text.colour};
            if (text_glyphs().count(font8x8_glyph(code)) == 0) continue;
            bool shown = true;
            const Glyph& bits = font8x8_glyph(code);
            for (int gy = 0; gy < kCellPixels && shown; ++gy) {
                for (int gx = 0; gx < kCellPixels && shown; ++gx) {
                    if (glyph_bit(bits, gx, gy))
                        shown = pixels.at(glyph.x + gx, glyph.y + gy) == glyph.colour;
                }
            }
            if (shown) glyphs.push_back(glyph);
        }
    }
    for (const FontGlyph& glyph : glyphs) {
        const Glyph& bits = font8x8_glyph(glyph.code);
        for (int gy = 0; gy < kCellPixels; ++gy) {
            for (int gx = 0; gx < kCellPixels; ++gx) {
                if (glyph_bit(bits, gx, gy)) pixels.clear(glyph.x + gx, glyph.y + gy);
            }
        }
    }
    return glyphs;
}

// The font glyphs as words: on the same pixel row, each less than a cell
// (and a two-pixel gap) from the one before. Each word goes where its
// characters' ink centres are nearest, on average, to the centres of their
// terminal cells, on the row that shows the upper half of its ink.
std::vector<Placement> font_texts_as_words(const Scale& scale, std::vector<FontGlyph> glyphs) {
    std::stable_sort(glyphs.begin(), glyphs.end(), [](const FontGlyph& a, const FontGlyph& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    constexpr int kJoinDistance = kCellPixels + 2;
    std::vector<Placement> words;
    std::size_t i = 0;
    while (i < glyphs.size()) {
        std::size_t end = i + 1;
        while (end < glyphs.size() && glyphs[end].y == glyphs[i].y &&
               glyphs[end].x - glyphs[end - 1].x <= kJoinDistance)
            ++end;
        Placement word;
        double offset = 0.0;
        std::vector<int> ink_rows;
        for (std::size_t k = i; k < end; ++k) {
            const Glyph& bits = font8x8_glyph(glyphs[k].code);
            int left = kCellPixels, right = -1;
            for (int gy = 0; gy < kCellPixels; ++gy) {
                bool row_lit = false;
                for (int gx = 0; gx < kCellPixels; ++gx) {
                    if (!glyph_bit(bits, gx, gy)) continue;
                    left = std::min(left, gx);
                    right = std::max(right, gx);
                    row_lit = true;
                }
                if (row_lit) ink_rows.push_back(glyphs[k].y + gy);
            }
            double centre = glyphs[k].x + (left + right + 1) / 2.0;
            offset += centre * scale.cols / kGraphicsWidth - 0.5 - static_cast<double>(k - i);
            word.chars.emplace_back(glyphs[k].code, glyphs[k].colour);
        }
        int length = static_cast<int>(word.chars.size());
        int start = static_cast<int>(std::lround(offset / length));
        word.start = std::clamp(start, 0, std::max(0, scale.cols - length));
        word.chars.resize(std::min(length, scale.cols - word.start));
        std::erase_if(ink_rows, [](int y) { return y < 0 || y >= kGraphicsHeight; });
        if (ink_rows.empty()) {
            i = end;
            continue;
        }
        // The upper half of the ink decides the row: a label hung at its
        // top beside a tick stays level with it.
        auto [top, bottom] = std::minmax_element(ink_rows.begin(), ink_rows.end());
        int upper_end = *top + std::max(1, (*bottom - *top + 1) / 2);
        std::vector<int> upper_rows;
        for (int y = *top; y < upper_end; ++y)
            upper_rows.push_back(y);
        ink_rows = std::move(upper_rows);
        word.rows = candidate_rows(scale, ink_rows);
        words.push_back(std::move(word));
        i = end;
    }
    return words;
}

char32_t char_text(int code, RenderCharset charset) {
    auto ch = static_cast<std::uint8_t>(code);
    if (charset == RenderCharset::kAscii) return static_cast<unsigned char>(ascii_for(ch));
    return cp437_to_unicode(ch);
}

void place(RenderedGrid& grid, std::vector<std::vector<bool>>& is_text, const Placement& text,
           RenderCharset charset) {
    int length = static_cast<int>(text.chars.size());
    int target = text.rows.front();
    for (int row : text.rows) {
        bool free = true;
        for (int i = 0; i < length; ++i)
            free = free && !is_text[row][text.start + i];
        if (free) {
            target = row;
            break;
        }
    }
    for (int i = 0; i < length; ++i) {
        if (is_text[target][text.start + i]) continue;
        auto [code, colour] = text.chars[i];
        grid[target][text.start + i] = RenderedCell{char_text(code, charset), colour};
        is_text[target][text.start + i] = true;
    }
}

}  // namespace

RenderedGrid render_graphics_page(const std::array<std::uint8_t, kGraphicsPageBytes>& page,
                                  std::span<const FontText> font_texts, int rows, int cols,
                                  RenderCharset charset) {
    if (rows <= 0 || cols <= 0) return {};
    RenderedGrid grid(rows, std::vector<RenderedCell>(cols));
    Scale scale{std::min(cols, kRenderMaxColumns), std::min(rows, kRenderMaxRows)};
    if (charset == RenderCharset::kHalfBlock) {
        scale.across = 1;
        scale.down = 2;
    }

    Pixels pixels = read_pixels(page);
    std::vector<FontGlyph> font_glyphs = take_font_glyphs(pixels, font_texts);

    std::vector<std::vector<TextCell>> text(kTextRows, std::vector<TextCell>(kTextColumns));
    for (int r = 0; r < kTextRows; ++r) {
        for (int c = 0; c < kTextColumns; ++c)
            text[r][c] = read_text_cell(pixels, c, r);
    }

    std::vector<DotCell> dots(static_cast<std::size_t>(scale.rows) * scale.cols);
    for (int y = 0; y < kGraphicsHeight; ++y) {
        int dot_y = scale.dot_y(y);
        for (int x = 0; x < kGraphicsWidth; ++x) {
            int colour = pixels.at(x, y);
            if (colour == 0 || text[y / kCellPixels][x / kCellPixels].code != 0) continue;
            int dot_x = scale.dot_x(x);
            DotCell& cell = dots[static_cast<std::size_t>(dot_y / scale.down) * scale.cols +
                                 dot_x / scale.across];
            if (scale.across == 2) {
                cell.braille |= kBrailleBits[dot_y % 4][dot_x % 2];
                cell.ascii |= ascii_bit(dot_x % 2, dot_y % 4);
            }
            ++cell.count[colour];
            ++cell.halves[dot_y % scale.down == 0 ? 0 : 1][colour];
        }
    }
    for (int r = 0; r < scale.rows; ++r) {
        for (int c = 0; c < scale.cols; ++c) {
            grid[r][c] = dot_cell_text(dots[static_cast<std::size_t>(r) * scale.cols + c], charset);
        }
    }

    std::vector<std::vector<bool>> is_text(scale.rows, std::vector<bool>(scale.cols, false));
    for (int r = 0; r < kTextRows; ++r) {
        for (const Placement& cells : cell_texts(scale, text[r], r))
            place(grid, is_text, cells, charset);
    }
    for (const Placement& word : font_texts_as_words(scale, std::move(font_glyphs)))
        place(grid, is_text, word, charset);
    return grid;
}

}  // namespace tvx
