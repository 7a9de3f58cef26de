// Rendering in three steps. First the 40 x 25 character cells are read
// against the font: a cell whose lit pixels are one colour and form exactly
// one text glyph is text. Then every terminal cell is drawn from the dots
// of its pixels, the pixels of text cells counting as black. Last the text
// of each character row is laid over the terminal row that covers most of
// its pixels (another row of its span when that one already holds text,
// which can happen when fewer than 25 terminal rows show 25 text rows).
#include "terminal/graphics_render.h"

#include <algorithm>
#include <bit>
#include <map>

#include "console/cp437.h"
#include "console/font8x8.h"

namespace tvx {
namespace {

constexpr int kCellPixels = 8;
constexpr int kTextColumns = kGraphicsWidth / kCellPixels;  // 40
constexpr int kTextRows = kGraphicsHeight / kCellPixels;    // 25
constexpr int kWordGap = 3;  // blank character cells that still join two words
constexpr char32_t kBrailleBlank = 0x2800;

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

int page_pixel(const std::array<std::uint8_t, kGraphicsPageBytes>& page, int x, int y) {
    // odd rows live in the second bank, 8 KiB up; leftmost pixel in bits 7-6
    std::uint8_t byte = page[(y & 1) * 0x2000 + 80 * (y >> 1) + (x >> 2)];
    return (byte >> (6 - 2 * (x & 3))) & 3;
}

struct TextCell {
    bool blank = true;  // all black
    int code = 0;       // the character, 0 when the cell is not text
    int colour = 0;
};

TextCell read_text_cell(const std::array<std::uint8_t, kGraphicsPageBytes>& page, int column,
                        int row) {
    Glyph glyph{};
    int colour = 0;
    bool one_colour = true;
    for (int gy = 0; gy < kCellPixels; ++gy) {
        for (int gx = 0; gx < kCellPixels; ++gx) {
            int c = page_pixel(page, column * kCellPixels + gx, row * kCellPixels + gy);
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
    int cols, rows;  // terminal cells in use
    int dot_x(int x) const { return x * cols * 2 / kGraphicsWidth; }
    int dot_y(int y) const { return y * rows * 4 / kGraphicsHeight; }
    int col_of(int x) const { return dot_x(x) / 2; }
    int row_of(int y) const { return dot_y(y) / 4; }
};

struct DotCell {
    std::uint8_t braille = 0;
    std::uint8_t ascii = 0;
    int count[4] = {};  // lit pixels by colour
};

RenderedCell dot_cell_text(const DotCell& dots, RenderCharset charset) {
    if (dots.braille == 0) return RenderedCell{};
    int colour = 3;
    for (int c = 2; c >= 1; --c) {
        if (dots.count[c] > dots.count[colour]) colour = c;
    }
    if (charset == RenderCharset::kBraille) {
        return RenderedCell{kBrailleBlank + dots.braille, colour};
    }
    return RenderedCell{static_cast<char32_t>(nearest_stroke(dots.ascii)), colour};
}

// The terminal row that covers most pixel rows of character row r, then
// the others of its span. A tie goes to the upper one, which holds most of
// the ink of capitals and digits (rows 0 to 6 of their cell).
std::vector<int> candidate_rows(const Scale& scale, int r) {
    std::map<int, int> covered;
    for (int y = r * kCellPixels; y < (r + 1) * kCellPixels; ++y)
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

struct TextRun {
    int first_column = 0, last_column = 0;   // character cells
    std::vector<std::pair<int, int>> chars;  // code (' ' for a gap) and colour
};

std::vector<TextRun> text_runs(const std::vector<TextCell>& row_cells) {
    std::vector<TextRun> runs;
    int c = 0;
    while (c < kTextColumns) {
        if (row_cells[c].code == 0) {
            ++c;
            continue;
        }
        TextRun run;
        run.first_column = c;
        for (;;) {
            run.chars.emplace_back(row_cells[c].code, row_cells[c].colour);
            run.last_column = c++;
            // a short gap of blank cells followed by more text joins the words
            int gap = 0;
            while (c + gap < kTextColumns && gap <= kWordGap && row_cells[c + gap].blank)
                ++gap;
            if (gap > kWordGap || c + gap >= kTextColumns || row_cells[c + gap].code == 0) break;
            for (int i = 0; i < gap; ++i)
                run.chars.emplace_back(' ', 0);
            c += gap;
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

char32_t char_text(int code, RenderCharset charset) {
    auto ch = static_cast<std::uint8_t>(code);
    if (charset == RenderCharset::kAscii) return static_cast<unsigned char>(ascii_for(ch));
    return cp437_to_unicode(ch);
}

void place_run(RenderedGrid& grid, std::vector<std::vector<bool>>& is_text, const Scale& scale,
               const TextRun& run, int r, RenderCharset charset) {
    int start = scale.col_of(run.first_column * kCellPixels);
    int end = scale.col_of(run.last_column * kCellPixels + kCellPixels - 1);
    int length = std::min(static_cast<int>(run.chars.size()), end - start + 1);
    std::vector<int> rows = candidate_rows(scale, r);
    int target = rows.front();
    for (int row : rows) {
        bool free = true;
        for (int i = 0; i < length; ++i)
            free = free && !is_text[row][start + i];
        if (free) {
            target = row;
            break;
        }
    }
    for (int i = 0; i < length; ++i) {
        if (is_text[target][start + i]) continue;
        auto [code, colour] = run.chars[i];
        grid[target][start + i] = RenderedCell{char_text(code, charset), colour};
        is_text[target][start + i] = true;
    }
}

}  // namespace

RenderedGrid render_graphics_page(const std::array<std::uint8_t, kGraphicsPageBytes>& page,
                                  int rows, int cols, RenderCharset charset) {
    if (rows <= 0 || cols <= 0) return {};
    RenderedGrid grid(rows, std::vector<RenderedCell>(cols));
    Scale scale{std::min(cols, kRenderMaxColumns), std::min(rows, kRenderMaxRows)};

    std::vector<std::vector<TextCell>> text(kTextRows, std::vector<TextCell>(kTextColumns));
    for (int r = 0; r < kTextRows; ++r) {
        for (int c = 0; c < kTextColumns; ++c)
            text[r][c] = read_text_cell(page, c, r);
    }

    std::vector<DotCell> dots(static_cast<std::size_t>(scale.rows) * scale.cols);
    for (int y = 0; y < kGraphicsHeight; ++y) {
        int dot_y = scale.dot_y(y);
        for (int x = 0; x < kGraphicsWidth; ++x) {
            int colour = page_pixel(page, x, y);
            if (colour == 0 || text[y / kCellPixels][x / kCellPixels].code != 0) continue;
            int dot_x = scale.dot_x(x);
            DotCell& cell = dots[static_cast<std::size_t>(dot_y / 4) * scale.cols + dot_x / 2];
            cell.braille |= kBrailleBits[dot_y % 4][dot_x % 2];
            cell.ascii |= ascii_bit(dot_x % 2, dot_y % 4);
            ++cell.count[colour];
        }
    }
    for (int r = 0; r < scale.rows; ++r) {
        for (int c = 0; c < scale.cols; ++c) {
            grid[r][c] = dot_cell_text(dots[static_cast<std::size_t>(r) * scale.cols + c], charset);
        }
    }

    std::vector<std::vector<bool>> is_text(scale.rows, std::vector<bool>(scale.cols, false));
    for (int r = 0; r < kTextRows; ++r) {
        for (const TextRun& run : text_runs(text[r]))
            place_run(grid, is_text, scale, run, r, charset);
    }
    return grid;
}

}  // namespace tvx
