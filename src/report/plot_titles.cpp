/*
 * Recognises a saved plot by comparing its pixels with the lettering the plots write. plot_title
 * goes through the signatures in order and returns the title of the first whose words all stand on
 * the picture; shows makes that test by holding each character's glyph against its cell.
 */
#include "report/plot_titles.h"

#include <string_view>
#include <vector>

#include "model/plot_state.h"
#include "pc/font8x8.h"

namespace tvx {
namespace {

// Text written at a character cell: each glyph replaces its whole cell,
// in its colour on black.
struct Words {
    // A view and not a copy: the characters must outlast the table, as the string literals in
    // signatures do.
    std::string_view text;
    int colour, column, row;
};

struct PlotSignature {
    const char* title;
    std::vector<Words> words;  // all of them stand on the picture
};

// The match is exact over whole 8x8 cells, blanks included, so one pixel of another colour refuses
// the words.
bool shows(const FourColourPicture& picture, const Words& words) {
    for (std::size_t i = 0; i < words.text.size(); ++i) {
        const Glyph& glyph = font8x8_glyph(static_cast<std::uint8_t>(words.text[i]));
        // Cells count from 0: column 2, row 1 starts at x = 16, y = 8.
        int left = (words.column + static_cast<int>(i)) * 8, top = words.row * 8;
        if (top + 8 > 200) return false;
        // The 40-character titles begin at column 1, so their last blank would start at x = 320
        // and is left out; the characters before it still decide.
        if (left + 8 > 320) break;  // the screen's edge stops the text
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                int expected = glyph_bit(glyph, x, y) ? words.colour : kPlotBlack;
                if (picture.pixel(left + x, top + y) != expected) return false;
            }
        }
    }
    return true;
}

// Signatures that share words are told apart by the rest: the two Poisson plots differ only at row
// 14, by Equivalent or Composite.
const std::vector<PlotSignature>& signatures() {
    static const std::vector<PlotSignature> kSignatures = {
        {"Cumulative Capability Curves",
         {{"      Cumulative Capability Curves      ", kPlotCyan, 1, 1}}},
        {"Cumulative Capability Curves",
         {{"Index =", kPlotCyan, 2, 1}, {"Cum =", kPlotWhite, 16, 1}}},
        {"CC curve Confidence Limits",
         {{"       CC curve Confidence Limits       ", kPlotCyan, 1, 1}}},
        {"CC curve Confidence Limits", {{"Idx =", kPlotCyan, 0, 1}, {"CC =", kPlotWhite, 10, 1}}},
        {"Cumulative Capability Monitoring",
         {{"    Cumulative Capability Monitoring    ", kPlotCyan, 1, 1}}},
        {"Cumulative Capability Monitoring",
         {{"Index =", kPlotCyan, 2, 1}, {"Histy =", kPlotWhite, 14, 1}}},
        {"Probability Plot of Cumulative Frequencies at Poisson Equivalent Expectancy",
         {{"Probability", kPlotCyan, 26, 2},
          {"Poisson", kPlotWhite, 26, 12},
          {"Equivalent", kPlotWhite, 26, 14}}},
        {"Probability Plot of Cumulative Frequencies at Poisson Composite Expectancy",
         {{"Probability", kPlotCyan, 26, 2},
          {"Poisson", kPlotWhite, 26, 12},
          {"Composite", kPlotWhite, 26, 14}}},
        {"Probability Plot of Regret Order Statistics and Gamma Quantiles at Equivalent "
         "Expectancy",
         {{"Probability", kPlotCyan, 26, 2},
          {"Regret Order", kPlotMagenta, 26, 6},
          {"and Gamma", kPlotWhite, 26, 10}}},
    };
    return kSignatures;
}

}  // namespace

std::string plot_title(const FourColourPicture& picture) {
    for (const PlotSignature& signature : signatures()) {
        // An empty list of words would match every picture, so a signature needs at least one.
        bool all = true;
        for (const Words& words : signature.words)
            all = all && shows(picture, words);
        if (all) return signature.title;
    }
    return "";
}

}  // namespace tvx
