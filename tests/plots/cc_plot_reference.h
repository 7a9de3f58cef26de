// An independent drawing of the two capability plots: the pieces of their
// curves worked out in plain loops straight from the plots' rules (levels
// trunc(500 p), a curve advancing where its level rises and at 4.00, the
// empirical piece before the fitted one), then drawn with the drawing layer
// over the frame, with the title, into a page of its own.
#pragma once

#include <cmath>
#include <vector>

#include "model/regret_fit.h"
#include "plots/plot_frame.h"
#include "screen/lines.h"
#include "screen/plot_text.h"
#include "support/plot_output_readers.h"
#include "support/session_rig.h"

namespace tvx::testing {

using Grid = std::array<double, kGridPoints>;

struct Piece {
    int x1, y1, x2, y2, colour;
};

inline int reference_level(double p) {
    return static_cast<int>(std::trunc(500.0 * p));
}

enum class FittedDrawing { kSameAsEmpirical, kStraight };

// The CC plot: CumFreq in white, the fit in magenta, both as stair-steps or
// through their step midpoints; a gamma fit as straight pieces.
inline std::vector<Piece> cc_plot_pieces(const Grid& cum, const Grid& fit, bool stairs,
                                         FittedDrawing fitted) {
    std::vector<Piece> pieces;
    struct Curve {
        int x = 0, y = 0, mid = 0;
    };
    Curve c{0, reference_level(cum[0]), reference_level(cum[0]) / 2};
    Curve f{0, reference_level(fit[0]), reference_level(fit[0]) / 2};
    for (int i = 1; i <= 400; ++i) {
        int yc = reference_level(cum[i]), yf = reference_level(fit[i]);
        int mc = (yc + c.y) / 2, mf = (yf + f.y) / 2;
        if (yc > c.y || i == 400) {
            if (stairs) {
                pieces.push_back({c.x, c.y, i, c.y, 3});
                pieces.push_back({i, c.y, i, yc, 3});
            } else {
                pieces.push_back({c.x, c.mid, i, mc, 3});
            }
            c = {i, yc, mc};
        }
        if (yf > f.y || i == 400) {
            if (fitted == FittedDrawing::kStraight) {
                pieces.push_back({f.x, f.y, i, yf, 2});
            } else if (stairs) {
                pieces.push_back({f.x, f.y, i, f.y, 2});
                pieces.push_back({i, f.y, i, yf, 2});
            } else {
                pieces.push_back({f.x, f.mid, i, mf, 2});
            }
            f = {i, yf, mf};
        }
    }
    return pieces;
}

// The limits plot: CumFreq as white stairs, CumFreq - W in magenta and
// CumFreq + W in cyan, all moving at the rises of the CC curve only; a limit
// exists where W is not 0 and its level lies within 0..500.
inline std::vector<Piece> cc_limits_pieces(const Grid& cum, const Grid& w) {
    auto lower = [&](int i) {
        int y = reference_level(cum[i] - w[i]);
        return w[i] == 0.0 || y < 0 ? -1 : y;
    };
    auto upper = [&](int i) {
        int y = reference_level(w[i] + cum[i]);
        return w[i] == 0.0 || y > 500 ? -1 : y;
    };
    std::vector<Piece> pieces;
    int x = 0, yc = reference_level(cum[0]), yl = lower(0), yu = upper(0);
    for (int i = 1; i <= 400; ++i) {
        int next = reference_level(cum[i]);
        if (!(next > yc || i == 400)) continue;
        pieces.push_back({x, yc, i, yc, 3});
        pieces.push_back({i, yc, i, next, 3});
        yc = next;
        int nl = lower(i), nu = upper(i);
        if (yl >= 0) pieces.push_back({x, yl, i, yl, 2});
        if (yl >= 0 && nl >= 0) pieces.push_back({i, yl, i, nl, 2});
        yl = nl;
        if (yu >= 0) pieces.push_back({x, yu, i, yu, 1});
        if (yu >= 0 && nu >= 0) pieces.push_back({i, yu, i, nu, 1});
        yu = nu;
        x = i;
    }
    return pieces;
}

// The plot as first shown: frame, pieces and title at row 1, column 1.
inline Page reference_cc_page(const std::vector<Piece>& pieces, const char* title) {
    SessionRig rig("");
    PlotScreen plot(rig.session);
    enter_plot_screen(plot);
    cc_plot_frame(plot);
    for (const Piece& p : pieces)
        draw_line(plot.graphics, p.x1, p.y1, p.x2, p.y2, p.colour);
    plot_text(rig.machine(), title, 1, 1, 1);
    return rig.machine().graphics_page();
}

}  // namespace tvx::testing
