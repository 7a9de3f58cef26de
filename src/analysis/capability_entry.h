// The way into a capability analysis (D, C and M of the Process Capability
// MENU): its window, and the refusals of one that cannot run yet.
#pragma once

#include "console/windows/window_layer.h"
#include "state/session.h"

namespace tvx {

// What the refusal without an index fit says of the analysis: the two last
// lines of "before invoking the ... option....".
struct CapabilityOption {
    const char* invoking;  // "\n\tbefore invoking the Process Capability"
    const char* option;    // "\n\tPlotting option...."
};

// Opens the analysis window titled title into slot. Without a regret index
// fit, or with an equivalent expectancy of 0 or less, says so, waits for a
// key, clears the window and returns null; the analysis then returns to its
// menu.
TextWindow* enter_capability_analysis(Session& session, TextWindow*& slot, const char* title,
                                      const CapabilityOption& option);

// The question before a capability screen's listing (plain text), its y/n
// answer (no by default) and the listing's heading, which is written
// whatever the answer; true when the rows are wanted.
bool ask_for_listing(Session& session, TextWindow* window, const char* question,
                     const char* heading);

// The last lines of D and C: done (plain text), "Press a Key to Continue..."
// and the key, with the cursor hidden.
void end_capability_analysis(WindowLayer& windows, TextWindow* window, const char* done);

}  // namespace tvx
