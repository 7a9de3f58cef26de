/*
 * Reads a cell by trimming the blanks around it, turning a decimal comma into a point and
 * accepting the rest only if the scan uses all of it.
 */
#include "import/cell_number.h"

#include <string>

#include "console/answers/answer_scan.h"

namespace tvx {

CellNumber cell_number(std::string_view text, bool decimal_comma) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    std::string number(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
    if (decimal_comma) {
        std::size_t comma = number.find(',');
        // 1.234,5 could be a grouped thousand or two numbers: neither is taken.
        if (comma != std::string::npos) {
            if (number.find('.') != std::string::npos) return {CellKind::kNotNumber};
            // Only the first comma is replaced, so 1,2,3 goes to the scan as 1.2,3.
            number[comma] = '.';
        }
    }
    CellNumber cell{CellKind::kNotNumber};
    const char* end = nullptr;
    // Comparing with size() also turns away a cell with a NUL inside.
    if (scan_float(number.c_str(), cell.value, &end) == RealScan::kValue &&
        end == number.c_str() + number.size()) {
        cell.kind = CellKind::kNumber;
        scan_double(number.c_str(), cell.exact);
    }
    return cell;
}

}  // namespace tvx
