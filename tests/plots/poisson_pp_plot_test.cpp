#include <gtest/gtest.h>

#include <algorithm>

#include "plots/fit_plots.h"
#include "plots/plot_frame.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::cells_text;
using testing::SessionRig;

// PoissonFit rises as j / 256 to 1; CumFreq steps 0.25, 0.625, 1.0 at 100 and
// 200. The curve's corners, in world units: (0,250) (386,250) (390,625)
// (777,625) (781,1000).
void fill_fixture(Session& session) {
    RegretFit& fit = session.fit;
    for (int j = 0; j < kGridPoints; ++j) {
        fit.PoissonFit[j] = std::min(1.0, j / 256.0);
        fit.CumFreq[j] = j < 100 ? 0.25 : (j < 200 ? 0.625 : 1.0);
    }
    fit.equiv_expectancy = 1.5;
}

// The drawing state of the probability frame, to find world points on the page.
Graphics pp_graphics(Machine& machine) {
    Graphics graphics(machine);
    set_viewport(graphics, 10, 5, 190, 195);
    set_window(graphics, -150, 1030, 1030, -100);
    return graphics;
}

TEST(PoissonPpPlot, LabelsTicksAndCurveOnThePlotUntilAKey) {
    SessionRig rig("xq");
    fill_fixture(rig.session);
    regret_index_pp_plot(rig.session);
    ASSERT_EQ(rig.shots.size(), 2u);
    const testing::Page& page = rig.shots[0].page;
    EXPECT_EQ(rig.shots[0].mode, 4);

    struct Label {
        int row, colour;
        std::string text;
    };
    for (const Label& label :
         {Label{2, 1, "Probability"}, Label{4, 1, "Plot of"}, Label{6, 2, "Cumulative"},
          Label{8, 2, "Frequencies"}, Label{10, 2, "at..."}, Label{12, 3, "Poisson"},
          Label{14, 3, "Equivalent"}, Label{16, 3, "Expectancy"}, Label{18, 3, "=  1.500"}})
        EXPECT_EQ(
            cells_text(page, 26, label.row, static_cast<int>(label.text.size()), label.colour),
            label.text)
            << "row " << label.row;

    // tick labels in cyan: beside the y ticks in their cell rows; centred
    // under the x ticks on two alternating rows, so that four blank cells or
    // more part the labels of a row
    const char* ticks[] = {".0", ".2", ".4", ".6", ".8"};
    const int y_rows[] = {22, 18, 13, 9, 5};
    const int x_columns[] = {3, 7, 11, 15, 18};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cells_text(page, 1, y_rows[i], 2, kPlotCyan), ticks[i]) << i;
        EXPECT_EQ(cells_text(page, x_columns[i], 23 + i % 2, 2, kPlotCyan), ticks[i]) << i;
    }
    EXPECT_EQ(cells_text(page, 0, 23, 24, kPlotCyan), "   .0      .4     .8    ");
    EXPECT_EQ(cells_text(page, 0, 24, 24, kPlotCyan), "       .2      .6       ");

    // the curve in white, over the diagonal where they cross
    Graphics g = pp_graphics(rig.machine());
    Point start = world_to_device(g, 0, 250), stretch_end = world_to_device(g, 386, 250);
    for (int x = start.x; x <= stretch_end.x; ++x)
        EXPECT_EQ(testing::page_pixel(page, x, start.y), kPlotWhite) << x;
    for (Point corner : {Point{390, 625}, Point{777, 625}, Point{781, 1000}}) {
        Point p = world_to_device(g, corner.x, corner.y);
        EXPECT_EQ(testing::page_pixel(page, p.x, p.y), kPlotWhite) << corner.x;
    }
    Point past_end = world_to_device(g, 900, 1000);
    EXPECT_EQ(testing::page_pixel(page, past_end.x, past_end.y), kPlotBlack);

    // then the print prompt; a key that names no printer ends the plot
    const testing::Page& prompt = rig.shots[1].page;
    EXPECT_EQ(cells_text(prompt, 26, 21, 12, kPlotMagenta), "Screen Print");
    EXPECT_EQ(cells_text(prompt, 26, 22, 12, kPlotWhite), "S or E G O L");
    EXPECT_EQ(rig.machine().video_mode(), 3);
    EXPECT_TRUE(rig.printed.empty());
    // nothing beside the session's own output and regret calcs files
    EXPECT_EQ(rig.machine().list_directory().size(), 2u);
}

TEST(PoissonPpPlot, SaveWritesThePlotWithoutItsPrompts) {
    SessionRig rig("xSpp{Enter}");
    fill_fixture(rig.session);
    regret_index_pp_plot(rig.session);
    ASSERT_EQ(rig.shots.size(), 5u);
    // the name is asked at the foot of the label column and echoes behind " :"
    EXPECT_EQ(cells_text(rig.shots[2].page, 26, 21, 12, kPlotMagenta), "  Filename  ");
    EXPECT_EQ(cells_text(rig.shots[2].page, 26, 22, 12, kPlotWhite), " :          ");
    EXPECT_EQ(cells_text(rig.shots[4].page, 26, 22, 5, kPlotWhite), " :pp ");
    EXPECT_EQ(rig.session.plot_state.plot_file_base, "pp");
    ASSERT_TRUE(rig.dir.exists("pp.pcx"));
    EXPECT_EQ(testing::pcx_pixels(rig.dir.read("pp.pcx")), testing::page_pixels(rig.shots[0].page));
    EXPECT_EQ(rig.machine().video_mode(), 3);
}

TEST(CompositePpPlot, EmptyNameSavesTheCompositeDefaultWhichLaterPlotsKeep) {
    SessionRig rig("xS{Enter}xS{Enter}");
    fill_fixture(rig.session);
    rig.session.composite.CompCumFreq.fill(0.5);
    rig.session.composite.comp_expectancy = 2.25;
    composite_pp_plot(rig.session);
    EXPECT_EQ(cells_text(rig.shots[0].page, 26, 14, 9, kPlotWhite), "Composite");
    EXPECT_EQ(cells_text(rig.shots[0].page, 26, 18, 8, kPlotWhite), "=  2.250");
    EXPECT_TRUE(rig.dir.exists("tlzvanex.pcx"));
    // an empty answer keeps the name in force rather than the plot's own default
    regret_index_pp_plot(rig.session);
    EXPECT_EQ(rig.session.plot_state.plot_file_base, "tlzvanex");
    EXPECT_FALSE(rig.dir.exists("tolvanex.pcx"));
}

TEST(GammaQqPlot, OwnLabelsCrossesAndNoTickLabels) {
    SessionRig rig("xq");
    Session& session = rig.session;
    session.history.obs_count = 2;
    session.fit.exptc[0] = 0.25;
    session.fit.exptc[1] = 0.5;
    session.fit.noncf[0] = 0.125;
    session.fit.noncf[1] = 0.5;
    session.fit.equiv_expectancy = 0.75;
    gamma_qq_plot(session);
    const testing::Page& page = rig.shots[0].page;
    EXPECT_EQ(cells_text(page, 26, 6, 12, kPlotMagenta), "Regret Order");
    EXPECT_EQ(cells_text(page, 26, 12, 12, kPlotWhite), "Quantiles at");
    EXPECT_EQ(cells_text(page, 26, 18, 8, kPlotCyan), "=  0.750");
    EXPECT_EQ(cells_text(page, 1, 22, 2, kPlotCyan), "  ");
    Graphics g = pp_graphics(rig.machine());
    Point top = world_to_device(g, 990, 990 + 20);  // scale 990 / 0.5
    EXPECT_EQ(testing::page_pixel(page, top.x, top.y), kPlotWhite);
    EXPECT_EQ(rig.machine().video_mode(), 3);
}

}  // namespace
}  // namespace tvx
