/*
 * Selects the file names of the current directory that can be shown and that match a wildcard,
 * then sorts and limits them. Comparisons go through one upper-casing helper, so matching and
 * ordering both ignore case.
 */
#include "console/picker/file_picker_listing.h"

#include <algorithm>
#include <cctype>

namespace tvx {
namespace {

// The inner cast matters: std::toupper is undefined for a negative char, which a byte above 127
// may be.
unsigned char upper(char ch) {
    return static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(ch)));
}

bool showable(const std::string& name) {
    if (name.empty() || name.front() == ' ') return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        auto byte = static_cast<unsigned char>(ch);
        return byte >= 0x20 && byte <= 0x7E;
    });
}

std::string upper_case(const std::string& text) {
    std::string result = text;
    for (char& ch : result)
        ch = static_cast<char>(upper(ch));
    return result;
}

// Alphabetical by the name before its first "." or blank (what the list
// shows), so that RUN comes before RUN-2; the whole name breaks a tie.
bool alphabetical(const std::string& a, const std::string& b) {
    std::string a_upper = upper_case(a), b_upper = upper_case(b);
    // Comparing whole names would put RUN-2.HST before RUN.HST, because '-' sorts below '.'. With
    // no separator the stem is the whole name.
    std::string a_stem = a_upper.substr(0, a_upper.find_first_of(". ")),
                b_stem = b_upper.substr(0, b_upper.find_first_of(". "));
    if (a_stem != b_stem) return a_stem < b_stem;
    return a_upper < b_upper;
}

}  // namespace

bool wildcard_match(const std::string& wildcard, const std::string& name) {
    // Greedy match that backtracks to the last "*" on a mismatch.
    std::size_t w = 0, n = 0;
    // star is the place of the last "*" in the wildcard, and star_n is where the text after that
    // star is being tried in the name.
    std::size_t star = std::string::npos, star_n = 0;
    while (n < name.size()) {
        if (w < wildcard.size() && wildcard[w] == '*') {
            star = w++;
            star_n = n;
        } else if (w < wildcard.size() &&
                   (wildcard[w] == '?' || upper(wildcard[w]) == upper(name[n]))) {
            ++w;
            ++n;
        } else if (star != std::string::npos) {
            // Lets the star take one more character and tries again. For "*.HST" and "a.b.hst" the
            // star first takes "a", fails at "b", and goes on until it has taken "a.b".
            w = star + 1;
            n = ++star_n;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the wildcard may only be stars, which match nothing.
    while (w < wildcard.size() && wildcard[w] == '*')
        ++w;
    return w == wildcard.size();
}

std::vector<std::string> list_files(const Machine& machine, const std::string& wildcard,
                                    std::size_t max) {
    std::vector<std::string> names;
    for (const std::string& name : machine.list_directory())
        if (showable(name) && wildcard_match(wildcard, name)) names.push_back(name);
    // Names that differ only in case compare equal and keep the order of the directory listing.
    // Sorting comes before the cut, so the first max names in order survive.
    std::stable_sort(names.begin(), names.end(), alphabetical);
    if (names.size() > max) names.resize(max);
    return names;
}

}  // namespace tvx
