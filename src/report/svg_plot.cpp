/*
 * Builds a plot as SVG text. A caller adds curves and crosses, which are only stored, and svg()
 * then turns all of them into markup in one pass: grid and numbers, box, series clipped to the
 * box, then a legend in the order of adding. Data values become drawing units only inside svg(),
 * so the stored points stay in the axes' own units. The two grid functions at the end stand apart
 * from the class: they turn a curve sampled every 0.01 into points of the kind the plot takes.
 */
#include "report/svg_plot.h"

#include <cmath>

#include "pc/standard_output.h"

namespace tvx {
namespace {

// The drawing in SVG units: the plot's box and the room around it for the
// numbers, the axes' titles and the legend below.
constexpr double kWidth = 480.0;
constexpr double kLeft = 54.0, kRight = 14.0, kTop = 12.0;
constexpr double kBoxHeight = 250.0;
constexpr double kLegendRow = 16.0;

// Works character by character on the source, so the ampersands it adds are not escaped again:
// "a<b" gives "a&lt;b". The quote is included because the label is placed inside an attribute.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// Two places at most, with trailing zeros taken off: 3.5 gives "3.5" and 54 gives "54". Zeros are
// removed only while a point is left, so 100 keeps its own. A tiny negative such as -0.001 would
// end as "-0" and is returned as "0".
std::string number(double value) {
    std::string text = string_printf("%.2f", value);
    // fewer bytes where the places add nothing
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        bool point = text.back() == '.';
        text.pop_back();
        if (point) break;
    }
    return text == "-0" ? "0" : text;
}

// How many steps the axis's numbers take; none for an axis that cannot be numbered.
int ticks(const SvgAxis& axis) {
    // Rounding matters because the quotient can fall just short: 0.3 / 0.1 is slightly under 3 in
    // doubles and would be cut to 2. A zero step gives infinity or NaN, which fails the range test
    // and so returns 0, as do fewer than 1 or more than 20 steps.
    double steps = (axis.to - axis.from) / axis.step;
    return steps >= 1.0 && steps <= 20.0 ? static_cast<int>(std::lround(steps)) : 0;
}

// The result starts with a space so that it can follow a closing quote directly. `dash` must point
// to a string; an empty one means a solid line.
std::string style_attributes(const SvgStyle& style) {
    std::string attributes = string_printf(" stroke=\"%s\" stroke-width=\"%s\"", style.colour,
                                           number(style.width).c_str());
    if (*style.dash != '\0') attributes += string_printf(" stroke-dasharray=\"%s\"", style.dash);
    return attributes;
}

}  // namespace

SvgPlot::SvgPlot(std::string label, SvgAxis x, SvgAxis y)
    : label_(std::move(label)), x_(std::move(x)), y_(std::move(y)) {}

// Each piece is drawn as a polyline of its own, so a curve with gaps is given as several pieces.
void SvgPlot::add_curve(std::vector<std::vector<SvgPoint>> pieces, SvgStyle style,
                        std::string legend) {
    series_.push_back({std::move(pieces), false, style, std::move(legend)});
}

// The points are wrapped as one piece even when there are none, because svg() takes front() of the
// pieces for crosses.
void SvgPlot::add_crosses(std::vector<SvgPoint> points, SvgStyle style, std::string legend) {
    series_.push_back({{std::move(points)}, true, style, std::move(legend)});
}

// `id` names the clip path, and url(#...) is looked up in the whole document, so plots placed in
// one page need different ids. Later elements paint over earlier ones, which puts the series above
// the grid.
std::string SvgPlot::svg(const std::string& id) const {
    // The box is 480 - 54 - 14 = 412 wide and runs from y = 12 to 262. Every series adds a legend
    // row of 16, so two of them make the drawing 262 + 44 + 32 = 338 high.
    double box_width = kWidth - kLeft - kRight;
    double bottom = kTop + kBoxHeight;
    double height = bottom + 44.0 + kLegendRow * static_cast<double>(series_.size());
    // Both mappings divide by the axis's length, so `from` and `to` must differ. On an axis from 0
    // to 1, x = 0.5 lands at 54 + 206 = 260.
    auto px = [&](double x) { return kLeft + (x - x_.from) / (x_.to - x_.from) * box_width; };
    // SVG's y grows downwards, so the value is taken off the bottom: 25 on an axis from 0 to 100
    // gives 262 - 62.5 = 199.5.
    auto py = [&](double y) { return bottom - (y - y_.from) / (y_.to - y_.from) * kBoxHeight; };

    std::string svg = string_printf(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %s %s\" role=\"img\" "
        "aria-label=\"%s\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"11\">\n",
        number(kWidth).c_str(), number(height).c_str(), escape(label_).c_str());
    svg += string_printf("<rect x=\"0\" y=\"0\" width=\"%s\" height=\"%s\" fill=\"#fff\"/>\n",
                         number(kWidth).c_str(), number(height).c_str());
    // the grid lines and numbers of both axes
    svg += "<g stroke=\"#d8d8d8\" stroke-width=\"0.6\">\n";
    // The texts are collected apart because the open group sets a stroke meant for the grid lines;
    // they go into the next group, which sets a fill.
    std::string numbers;
    int x_ticks = ticks(x_);
    // Both ends are included, so 10 steps give 11 lines. With 0 steps the line and number at
    // `from` are still drawn.
    for (int k = 0; k <= x_ticks; ++k) {
        double value = x_.from + k * x_.step;
        svg += string_printf("<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\"/>\n",
                             number(px(value)).c_str(), number(kTop).c_str(),
                             number(px(value)).c_str(), number(bottom).c_str());
        // `digits` is used as a printf format and must take one double.
        numbers += string_printf("<text x=\"%s\" y=\"%s\" text-anchor=\"middle\">%s</text>\n",
                                 number(px(value)).c_str(), number(bottom + 14).c_str(),
                                 string_printf(x_.digits, value).c_str());
    }
    int y_ticks = ticks(y_);
    for (int k = 0; k <= y_ticks; ++k) {
        double value = y_.from + k * y_.step;
        svg += string_printf("<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\"/>\n",
                             number(kLeft).c_str(), number(py(value)).c_str(),
                             number(kLeft + box_width).c_str(), number(py(value)).c_str());
        numbers += string_printf("<text x=\"%s\" y=\"%s\" text-anchor=\"end\">%s</text>\n",
                                 number(kLeft - 5).c_str(), number(py(value) + 4).c_str(),
                                 string_printf(y_.digits, value).c_str());
    }
    svg += "</g>\n<g fill=\"#222\">\n" + numbers;
    svg += string_printf("<text x=\"%s\" y=\"%s\" text-anchor=\"middle\">%s</text>\n",
                         number(kLeft + box_width / 2).c_str(), number(bottom + 30).c_str(),
                         escape(x_.title).c_str());
    // The text is turned about its own anchor and then moved, so the title reads upwards, centred
    // on the box's middle at y = 137.
    svg += string_printf(
        "<text transform=\"translate(13 %s) rotate(-90)\" text-anchor=\"middle\">%s</text>\n",
        number(kTop + kBoxHeight / 2).c_str(), escape(y_.title).c_str());
    svg += "</g>\n";
    svg += string_printf(
        "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"none\" stroke=\"#444\" "
        "stroke-width=\"0.8\"/>\n",
        number(kLeft).c_str(), number(kTop).c_str(), number(box_width).c_str(),
        number(kBoxHeight).c_str());

    // the curves, clipped to the box
    svg += string_printf(
        "<clipPath id=\"%s-box\"><rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"/>"
        "</clipPath>\n<g clip-path=\"url(#%s-box)\" fill=\"none\" stroke-linejoin=\"round\">\n",
        id.c_str(), number(kLeft - 2).c_str(), number(kTop - 2).c_str(),
        number(box_width + 4).c_str(), number(kBoxHeight + 4).c_str(), id.c_str());
    // The clip rectangle reaches 2 units past the box on each side, so a stroke lying on the edge
    // keeps its full width.
    for (const Series& series : series_) {
        if (series.crosses) {
            std::string path;
            // A cross is two strokes of 7 units through the point: at (100, 50) it is "M96.5
            // 50h7M100 46.5v7". The whole series shares one path.
            for (const SvgPoint& p : series.pieces.front())
                path.append("M")
                    .append(number(px(p.first) - 3.5))
                    .append(" ")
                    .append(number(py(p.second)))
                    .append("h7M")
                    .append(number(px(p.first)))
                    .append(" ")
                    .append(number(py(p.second) - 3.5))
                    .append("v7");
            svg += "<path d=\"" + path + "\"" + style_attributes(series.style) + "/>\n";
            continue;
        }
        for (const std::vector<SvgPoint>& piece : series.pieces) {
            if (piece.empty()) continue;
            std::string points;
            for (const SvgPoint& p : piece)
                points.append(points.empty() ? "" : " ")
                    .append(number(px(p.first)))
                    .append(",")
                    .append(number(py(p.second)));
            // A polyline with a single point has no length and would not show, so a second point
            // half a unit to the right gives it a short visible dash.
            if (piece.size() == 1)
                points.append(" ")
                    .append(number(px(piece[0].first) + 0.5))
                    .append(",")
                    .append(number(py(piece[0].second)));
            svg += "<polyline points=\"" + points + "\"" + style_attributes(series.style) + "/>\n";
        }
    }
    svg += "</g>\n";

    // the legend, one curve a row under the axis title
    double row = bottom + 46;
    for (const Series& series : series_) {
        // `row` is the text's baseline; the sample is raised by 4 to sit level with the letters.
        double mid = row - 4;
        if (series.crosses) {
            // Both strokes of 9 cross at kLeft + 10.5: the level one runs from 6 to 15.
            svg += string_printf("<path d=\"M%s %sh9M%s %sv9\" fill=\"none\"%s/>\n",
                                 number(kLeft + 6).c_str(), number(mid).c_str(),
                                 number(kLeft + 10.5).c_str(), number(mid - 4.5).c_str(),
                                 style_attributes(series.style).c_str());
        } else {
            svg += string_printf("<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\"%s/>\n",
                                 number(kLeft).c_str(), number(mid).c_str(),
                                 number(kLeft + 24).c_str(), number(mid).c_str(),
                                 style_attributes(series.style).c_str());
        }
        svg += string_printf("<text x=\"%s\" y=\"%s\" fill=\"#111\">%s</text>\n",
                             number(kLeft + 32).c_str(), number(row).c_str(),
                             escape(series.legend).c_str());
        row += kLegendRow;
    }
    svg += "</svg>\n";
    return svg;
}

// Traces the curve as a staircase whose jumps are vertical, with index j at x = j * 0.01. {0, 0,
// 0.5, 0.5} gives (0, 0), (0.02, 0), (0.02, 0.5), (0.03, 0.5): equal neighbours add no points.
std::vector<SvgPoint> grid_steps(const std::vector<double>& curve) {
    std::vector<SvgPoint> points;
    if (curve.empty()) return points;
    double level = curve[0];
    points.push_back({0.0, level});
    for (std::size_t j = 1; j < curve.size(); ++j) {
        if (curve[j] == level) continue;
        double x = static_cast<double>(j) * 0.01;
        points.push_back({x, level});
        points.push_back({x, curve[j]});
        level = curve[j];
    }
    // Carries the last level to the end of the grid, which a flat tail would otherwise not reach.
    points.push_back({static_cast<double>(curve.size() - 1) * 0.01, level});
    return points;
}

// Gives one point per jump, halfway up it: {0, 0, 0.5, 0.5} gives (0, 0), (0.02, 0.25), (0.03,
// 0.5). The first value counts as a jump from zero, hence level / 2.
std::vector<SvgPoint> grid_midpoints(const std::vector<double>& curve) {
    std::vector<SvgPoint> points;
    if (curve.empty()) return points;
    double level = curve[0];
    points.push_back({0.0, level / 2});
    for (std::size_t j = 1; j < curve.size(); ++j) {
        // The last index adds a point even without a jump, so the line reaches the end of the
        // grid; on a flat tail the average is the level itself.
        bool last = j + 1 == curve.size();
        if (curve[j] == level && !last) continue;
        points.push_back({static_cast<double>(j) * 0.01, (level + curve[j]) / 2});
        level = curve[j];
    }
    return points;
}

}  // namespace tvx
