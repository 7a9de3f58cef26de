// A plot of the report as SVG: numbered axes, curves in data coordinates and
// a legend, black on white so that it prints as it shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tvx {

struct SvgAxis {
    double from = 0.0, to = 1.0;
    double step = 0.2;            // between numbered ticks
    const char* digits = "%.1f";  // printf format of a tick's number
    std::string title;
};

// How a curve is drawn: a colour, a width and an SVG dash pattern (empty: solid).
struct SvgStyle {
    const char* colour = "#111";
    double width = 1.6;
    const char* dash = "";
};

// Colours that keep the PC plot's own: white curves become black on the
// page, magenta and cyan stay, darkened for print.
inline constexpr const char* kSvgBlack = "#111111";
inline constexpr const char* kSvgMagenta = "#b5177b";
inline constexpr const char* kSvgCyan = "#0a78a8";
inline constexpr const char* kSvgGrey = "#8a8a8a";

using SvgPoint = std::pair<double, double>;

class SvgPlot {
  public:
    SvgPlot(std::string label, SvgAxis x, SvgAxis y);

    // A curve through its points, in as many unconnected pieces as it has.
    void add_curve(std::vector<std::vector<SvgPoint>> pieces, SvgStyle style, std::string legend);
    // A plus sign at each point.
    void add_crosses(std::vector<SvgPoint> points, SvgStyle style, std::string legend);

    // The drawing; `id` names it apart from every other of the page.
    std::string svg(const std::string& id) const;

  private:
    struct Series {
        std::vector<std::vector<SvgPoint>> pieces;
        bool crosses = false;
        SvgStyle style;
        std::string legend;
    };
    std::string label_;
    SvgAxis x_, y_;
    std::vector<Series> series_;
};

// A curve on the 401-point index grid (values at index j x 0.01) as stair
// steps: level until the next change, then up or down to it.
std::vector<SvgPoint> grid_steps(const std::vector<double>& curve);
// The same curve through the midpoints of its steps.
std::vector<SvgPoint> grid_midpoints(const std::vector<double>& curve);

}  // namespace tvx
