/*
 * Shortens a file name to its base by cutting first at a separator, then at the length limit.
 */
#include "console/files/file_names.h"

namespace tvx {

std::string cut_to_base(const std::string& name) {
    std::size_t end = name.find_first_of(". \t");
    // Without a separator end is npos and the whole name is taken; ".hst" gives an empty base.
    std::string base = name.substr(0, end);
    if (base.size() > kBaseNameLength) base.resize(kBaseNameLength);
    return base;
}

}  // namespace tvx
