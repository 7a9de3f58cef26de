// The plots a session saved, found in its folder by what they are: the PNG
// copy of each saved plot names its plot and the output file as it stood
// when it was saved (screen/saved_plot_text.h), which ties the picture to
// this session and to the analysis it shows. PCX pictures without such a
// copy (saved by an older TolVanex) are taken as before: those saved while
// the output file was written, by the files' times, under the title that
// the words on them show.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "report/analysis_plots.h"
#include "report/grid_curves.h"
#include "report/session_output.h"
#include "screen/saved_plot_text.h"

namespace tvx {

struct SavedPicture {
    std::string file;   // the PCX file's name (the PNG's where no PCX is beside it)
    std::string title;  // the plot's title; empty when it is not known
    std::optional<SavedPlot> plot;
    PlotChoices choices;               // how its curves were drawn, where it says
    std::size_t section = kNoSection;  // the output file's section it belongs to
    std::string saved;                 // when, by the file's time
    bool by_file_times = false;        // found the older way
    std::vector<std::uint8_t> png;     // the picture as the page shows it
};

struct PictureSearch {
    std::vector<SavedPicture> pictures;
    std::string failed_file;  // a picture of the session that cannot be read...
    std::string problem;      // ...and why
};

// The session's pictures in `directory`, in the order they were saved.
// `output_text` is the output file's whole text, `output_name` its name.
// False when a picture of the session cannot be read.
bool find_saved_pictures(const std::filesystem::path& directory, const std::string& output_name,
                         const std::string& output_text, const SessionOutput& output,
                         PictureSearch& search);

}  // namespace tvx
