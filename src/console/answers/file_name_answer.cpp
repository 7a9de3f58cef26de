/*
 * Reduces a typed path to a base name: the first word, then what follows its last separator, then
 * the cut.
 */
#include "console/answers/file_name_answer.h"

#include "console/answers/answer_scan.h"
#include "console/files/file_names.h"

namespace tvx {

std::string base_name_from_answer(const char* answer, const std::string& current,
                                  const char* default_base) {
    std::string name = first_word(answer, std::string::npos);
    if (name.empty()) name = current;  // "%s" found no word: the name stays as it was
    std::size_t separator = name.find_last_of("/\\:");
    // "data/" leaves name empty here, and current is not tried again.
    if (separator != std::string::npos) name.erase(0, separator + 1);
    std::string base = cut_to_base(name);
    return base.empty() ? std::string(default_base) : base;
}

}  // namespace tvx
