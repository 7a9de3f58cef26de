// Which plot a saved picture shows, read from the words the plot writes on
// it: the title row of the capability plots (or their value boxes, when
// the picture was saved with them), the label column of the probability
// plots.
#pragma once

#include <string>

#include "report/pcx_picture.h"

namespace tvx {

// The plot's title, as its words stand on it; empty when the picture shows
// none of them.
std::string plot_title(const FourColourPicture& picture);

}  // namespace tvx
