#include "console/files/history_lines.h"

#include <cstdlib>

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

long replayed_observation_lines(std::FILE* file) {
    if (file == nullptr || std::fseek(file, 0, SEEK_SET) != 0) return 0;
    // one answer a line, at most 255 characters, as the replay reads them;
    // the first is scanned as "%d" scans it
    char line[256];
    long values_per_obs = 1;
    if (std::fgets(line, sizeof line, file) != nullptr) {
        char* end = nullptr;
        long scanned = std::strtol(line, &end, 10);
        if (end != line) values_per_obs = scanned;
    }
    int names = values_per_obs == 2 ? 2 : 1;
    for (int k = 0; k < names && std::fgets(line, sizeof line, file) != nullptr; ++k) {
    }
    long observations = observation_lines_left(file);
    std::clearerr(file);
    std::fseek(file, 0, SEEK_SET);
    return observations;
}

}  // namespace tvx
