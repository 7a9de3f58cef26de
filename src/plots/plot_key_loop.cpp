#include "console/answers/type_ahead.h"
#include "pc/machine.h"
#include "plots/plot_keys.h"
#include "plots/plot_print_save.h"
#include "plots/value_cursor.h"
#include "screen/graphics_mode.h"
#include "screen/plot_text.h"
#include "screen/screen_copy.h"

namespace tvx {
namespace {

// HELP runs in text mode; the plot comes back from its clean copy. True when
// the key that left HELP is one for what follows the key loop.
bool help_and_back(PlotScreen& plot, const CcPlotKeys& keys) {
    PcKey key = show_plot_help(plot.machine);
    set_video_mode(plot.machine, 4, 2, 0);
    restore_clean_plot(plot, keys);
    if (!keys.left_for_next || !keys.left_for_next(key)) return false;
    plot.machine.unread_key(key);
    return true;
}

// S: a second S saves the plot with its title under a name asked for; any
// other second key goes to the printers.
void print_or_save(PlotScreen& plot, const CcPlotKeys& keys) {
    std::uint8_t second = scan_code(plot.machine.wait_key());
    if (second != scan::kS) {
        dump_screen_by_key(plot.machine, second);
        return;
    }
    ask_plot_file_name(plot, {PlotNameLayout::kCcType, keys.blank, keys.blank_column});
    // The name is asked for on the plot itself, so the clean page has to return before saving or
    // the prompt would end up in the picture.
    restore_clean_plot(plot, keys);
    save_plot_screen(plot);
}

}  // namespace

void write_plot_title(PlotScreen& plot, const CcPlotKeys& keys) {
    plot_text(plot.machine, keys.title, kPlotCyan, 1, 1);
}

void restore_clean_plot(PlotScreen& plot, const CcPlotKeys& keys) {
    restore_screen_page(plot.machine, 0, keys.clean->start());
    write_plot_title(plot, keys);
}

void plot_key_loop(PlotScreen& plot, const CcPlotKeys& keys) {
    // Saved before the title is written, because each restore writes the title anew.
    save_screen_page(plot.machine, 0, keys.clean->start());
    write_plot_title(plot, keys);
    // Keys typed while the plot was being drawn are dropped; a waiting Enter would otherwise close
    // it at once.
    discard_pending_keys(plot.machine);
    plot_key_wait_loop(plot, keys);
    leave_plot_screen(plot);
}

void plot_key_wait_loop(PlotScreen& plot, const CcPlotKeys& keys) {
    for (;;) {
        PcKey key = plot.machine.wait_key();
        if (keys.left_for_next && keys.left_for_next(key)) {
            plot.machine.unread_key(key);
            return;
        }
        switch (scan_code(key)) {
            case scan::kNone:
            case scan::kEsc:
            case scan::kEnter:
                return;
            case scan::kF1:
            case scan::kSpace:
                if (help_and_back(plot, keys)) return;
                break;
            case scan::kS:
                print_or_save(plot, keys);
                break;
            case scan::kV:
                value_cursor(plot, keys);
                break;
            default:
                break;
        }
    }
}

}  // namespace tvx
