// The capability plots as the user keeps them: PCX pictures with their PNG
// copies and the dumps of every printer, read back pixel by pixel against
// the screen they were taken from.
#include <gtest/gtest.h>

#include "analysis/capability_screens.h"
#include "analysis/regret_index_fit.h"
#include "capability_reference.h"
#include "support/plot_output_readers.h"
#include "support/session_rig.h"

namespace tvx {
namespace {

using testing::index_fit_keys;
using testing::kTwelve;
using testing::SessionRig;

// HELP and back; the plot saved, printed on the Epson, the IBM, the HP and
// the Okidata; the cursor one step right, saved and printed on the HP with
// it; then out of the cursor and the plot.
constexpr const char* kPlotKeys = "{F1}xSScc1{Enter}SESGSLSOV{Right}SSann{Enter}SL{Esc}{Esc}";

struct OutputCase {
    const char* name;
    void (*screen)(Session&);
    const char* before_plot;  // the screen's answers up to the plot
    const char* first_box;    // the label of the cursor's index box
    int box_column;
};

TEST(CapabilityPlotOutput, SavedAndPrintedPlotsReadBackPixelByPixel) {
    const OutputCase cases[] = {
        {"CC curves, gamma", process_capability_plots, "yg{Space}", "Index =", 2},
        {"confidence limits", cc_confidence_limits, "{Space}", "Idx =", 0},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig(index_fit_keys("2.5{Enter}4{Enter}") + c.before_plot + kPlotKeys +
                       "{Enter}{Space}");
        rig.history(kTwelve);
        rig.specified({RegretType::ABSVALUE, 10.0, 1.0, 1.0});
        regret_index_fit(rig.session);
        std::string printed_by_fit = rig.printed;
        std::size_t first_shot = rig.shots.size();
        c.screen(rig.session);
        EXPECT_TRUE(rig.all_keys_used());
        EXPECT_TRUE(printed_by_fit.empty());

        // the plot as first shown, HELP in text mode, the plot again as it was
        std::size_t plot = first_shot;
        while (plot < rig.shots.size() && rig.shots[plot].mode != 4)
            ++plot;
        ASSERT_LT(plot + 2, rig.shots.size());
        const testing::Page& page = rig.shots[plot].page;
        EXPECT_EQ(rig.shots[plot + 1].mode, 3);
        EXPECT_NE(rig.shots[plot + 1].text.find(" This HELP screen .... Space Bar or F1."),
                  std::string::npos);
        EXPECT_EQ(rig.shots[plot + 2].page, page) << "the plot back after HELP";
        testing::PlotShots shown = testing::plot_shots(rig.shots, plot, c.box_column, c.first_box);
        // the cursor one step right, as S found it
        ASSERT_GE(shown.stops.size(), 2u);
        ASSERT_EQ(shown.stops[1].first, 101);
        const testing::Page* cursor = shown.stops[1].second;

        std::vector<int> plain = testing::page_pixels(page);
        std::vector<int> annotated = testing::page_pixels(*cursor);
        EXPECT_EQ(testing::picture_difference(testing::pcx_pixels(rig.dir.read("cc1.pcx")), plain),
                  "");
        EXPECT_EQ(
            testing::picture_difference(testing::png_pixels(rig.dir.path() / "cc1.png"), plain),
            "");
        EXPECT_EQ(
            testing::picture_difference(testing::pcx_pixels(rig.dir.read("ann.pcx")), annotated),
            "");
        EXPECT_EQ(
            testing::picture_difference(testing::png_pixels(rig.dir.path() / "ann.png"), annotated),
            "");

        // the printer file holds the five dumps one after the other
        const std::string& printed = rig.printed;
        testing::PrintedPicture epson = testing::dot_matrix_picture(printed, false);
        ASSERT_TRUE(epson.complete);
        EXPECT_EQ(testing::picture_difference(epson.pixels, plain), "");
        testing::PrintedPicture ibm = testing::dot_matrix_picture(printed, true, epson.end);
        ASSERT_TRUE(ibm.complete);
        EXPECT_EQ(testing::picture_difference(ibm.pixels, plain), "");
        testing::PrintedPicture hp = testing::pcl_dots(printed, ibm.end);
        ASSERT_TRUE(hp.complete);
        EXPECT_EQ(testing::picture_difference(hp.pixels, testing::pcl_dots_of(page)), "");
        testing::PrintedPicture okidata = testing::dot_matrix_picture(printed, false, hp.end);
        ASSERT_TRUE(okidata.complete);
        EXPECT_EQ(testing::picture_difference(okidata.pixels, plain), "");
        testing::PrintedPicture with_cursor = testing::pcl_dots(printed, okidata.end);
        ASSERT_TRUE(with_cursor.complete);
        EXPECT_EQ(testing::picture_difference(with_cursor.pixels, testing::pcl_dots_of(*cursor)),
                  "");
        EXPECT_EQ(with_cursor.end, printed.size());
    }
}

}  // namespace
}  // namespace tvx
