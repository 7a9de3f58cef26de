#include "console/files/history_lines.h"

namespace tvx {

long observation_lines_left(std::FILE* file) {
    if (file == nullptr) return 0;
    long position = std::ftell(file);
    if (position < 0) return 0;
    long lines = 0;
    bool line_start = true;  // no character of the line read yet
    bool counted = false;    // the line holds something besides blanks
    for (int c; (c = std::fgetc(file)) != EOF;) {
        if (c == '\n') {
            line_start = true;
            counted = false;
            continue;
        }
        if (line_start && (c == 'Q' || c == 'q')) break;  // the recorded quit text
        line_start = false;
        if (!counted && c != ' ' && c != '\t' && c != '\r') {
            counted = true;
            ++lines;
        }
    }
    std::clearerr(file);
    std::fseek(file, position, SEEK_SET);
    return lines;
}

}  // namespace tvx
