// The words of the tables and screens, explained for a student, and the
// links from the tables to them.
#pragma once

#include <string>

namespace tvx {

// The glossary as a section of the page, under `heading`.
std::string glossary_section(const std::string& heading);

// The word (already HTML) as a link to its entry; `entry` is one of the
// glossary's own ("regret", "index", "exptc", "noncf", "er", "vr", "ee",
// "ks", "critical", "composite", "gamma", "cc", "limits", "monitoring",
// "pp", "qq", "obsfreq", "cumfreq", "fit", "var", "statistics").
std::string glossary_link(const char* entry, const std::string& word);

}  // namespace tvx
