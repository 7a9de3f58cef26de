// A PNG file as outside input: the report reads the text chunks of every
// PNG in the session's folder to find the plots the session saved. Every
// input must end as the picture's size and texts, or as a refusal that
// says why.
#include <string>
#include <string_view>

#include "fuzz_target.h"
#include "screen/png_text.h"

TVX_FUZZ_TARGET(png_text) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tvx::PngFacts facts;
    std::string problem;
    if (!tvx::read_png_facts(bytes, facts, problem)) {
        if (problem.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (const tvx::PngText& text : facts.texts)
        if (text.keyword.empty() || text.keyword.size() + text.text.size() > size) __builtin_trap();
    return 0;
}
