// Asking for one new value on the monitoring plot: the prompt on text row 1
// with "Quit = q" under it, the answer typed (echoed behind the prompt) or
// the next line of the new-data file, its checks, and the moving statistics
// that carry on from the history.
#pragma once

#include "plots/plot_frame.h"

namespace tvx {

enum class NewValueEnd {
    kAccepted,    // var1 and var2 hold the value as it is stored
    kQuit,        // an answer that begins with q or Q, left in the answer buffer
    kInputEnded,  // the new-data file has no line left
};

struct NewValue {
    NewValueEnd end = NewValueEnd::kAccepted;
    float var1 = 0.0f;
    float var2 = 0.0f;
};

// Asks for new value number k + 1 until an answer passes the checks, or the
// user quits, or the new-data file ends. A value that is not a number within
// single-precision range, or that is negative, is refused with its message
// and never stored; the moving statistics move on only for a value accepted.
NewValue ask_new_value(PlotScreen& plot, int k);

// Whether a key begins an answer to the new-value prompt (a digit, a point,
// a minus sign, or the q of quit): typed ahead, it is the start of the next
// value and must reach it.
bool begins_new_value(PcKey key);

}  // namespace tvx
