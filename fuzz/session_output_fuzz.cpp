// The output file as outside input: the report reads it back record by record
// and builds its page from what it found. Every input must end as a page
// or as a refusal that names a line.
#include <string>
#include <string_view>

#include "fuzz_target.h"
#include "report/report_page.h"
#include "report/session_output.h"

TVX_FUZZ_TARGET(session_output) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tvx::ReportInputs inputs;
    std::string problem;
    if (!tvx::read_session_output(text, inputs.output, problem)) {
        if (problem.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    inputs.base = "fuzz";
    inputs.output_name = "fuzz.out";
    std::string page = tvx::report_page(inputs);
    if (page.find("</html>") == std::string::npos) __builtin_trap();
    return 0;
}
