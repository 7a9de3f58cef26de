// The answer scans as outside input: every answer a user types or a file
// gives passes through them. The fuzzed bytes are one answer (cut to the
// answer buffer's 255 characters, as read_answer cuts a line); each scan
// must stay inside the text and give only values its variable can hold.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "console/answers/answer_scan.h"
#include "console/answers/file_name_answer.h"
#include "fuzz_target.h"

namespace {

constexpr std::size_t kLongestAnswer = 255;

void check(bool holds) {
    if (!holds) std::abort();
}

bool within(const char* end, const std::string& text) {
    return end >= text.c_str() && end <= text.c_str() + text.size();
}

}  // namespace

TVX_FUZZ_TARGET(answer_scans) {
    std::string text(reinterpret_cast<const char*>(data), std::min(size, kLongestAnswer));
    text = text.c_str();  // an answer ends at its first NUL
    const char* answer = text.c_str();

    int integer = 7;
    if (!tvx::scan_int(answer, integer)) check(integer == 7);

    double real = 0.5;
    const char* end = nullptr;
    if (tvx::scan_double(answer, real, &end)) {
        check(std::isfinite(real));
        check(within(end, text));
    } else {
        check(real == 0.5);
    }

    float single = 0.25f;
    end = nullptr;
    tvx::RealScan scanned = tvx::scan_float(answer, single, &end);
    if (scanned == tvx::RealScan::kValue) {
        check(std::isfinite(single));
        check(within(end, text));
    } else {
        check(single == 0.25f);
    }

    float first = 0, second = 0;
    int count = tvx::scan_two_floats(answer, first, second);
    check(count >= 0 && count <= 2);
    if (count >= 1) check(std::isfinite(first));
    if (count == 2) check(std::isfinite(second));

    for (std::size_t max : {std::size_t{1}, std::size_t{8}, kLongestAnswer}) {
        std::string word = tvx::first_word(answer, max);
        check(word.size() <= max);
        check(word.find_first_of(" \t\n") == std::string::npos);
    }

    std::string base = tvx::base_name_from_answer(answer, "tolvanex");
    check(!base.empty() && base.size() <= 8);
    check(base.find_first_of(". /\\:") == std::string::npos);
    return 0;
}
