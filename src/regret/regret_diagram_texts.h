// The diagram screen of each regret kind. Its lines differ in spacing from
// kind to kind and from the kind's output-file record
// (console/files/output_records.h); each is kept exactly as the program has
// always shown it.
#pragma once

#include <span>

#include "model/regret_state.h"

namespace tvx {

// A line that shows one RegretSpec value through its format.
struct RegretValueLine {
    const char* format;  // one "%9.4lf"
    double RegretSpec::*value;
};

struct RegretDiagramText {
    RegretType type;
    std::span<const char* const> picture;  // the screen lines before the values
    std::span<const RegretValueLine> screen_values;
};

// The texts of a kind, or null for NONE.
const RegretDiagramText* regret_diagram_text(RegretType type);

}  // namespace tvx
