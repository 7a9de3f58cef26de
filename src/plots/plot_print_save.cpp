/*
 * Asks over a plot what to do with it, then saves the screen as a PCX file or dumps it to the
 * printer a key names. annotated_print_save copies the screen page before prompting and puts it
 * back before output; plot_print_prompt instead overpaints its prompts in black and ends by
 * leaving the plot screen. On S both go through ask_plot_file_name, which stores the base name in
 * the session's plot_state, where save_plot_screen reads it, so asking must come first. The saved
 * picture carries texts naming the plot and the output file.
 */
#include "plots/plot_print_save.h"

#include <zlib.h>

#include <array>
#include <vector>

#include "console/answers/file_name_answer.h"
#include "console/answers/line_input.h"
#include "pc/machine.h"
#include "pc/regular_file.h"
#include "pc/standard_output.h"
#include "screen/pcx_writer.h"
#include "screen/plot_text.h"
#include "screen/printer_dump.h"
#include "screen/screen_copy.h"

namespace tvx {
namespace {

// The answer ends by itself at the ninth character.
constexpr int kPlotNameLimit = 9;

// The label column's foot, where the probability plots ask.
constexpr int kFootColumn = 26;
constexpr int kFootRow = 21;

struct PrintKey {
    std::uint8_t letter;
    std::uint8_t function_key;
    int kind;
};

// Rows hold scan codes, not characters, so a letter matches with or without Shift.
constexpr std::array<PrintKey, 4> kPrintKeys = {{
    {scan::kE, scan::function(8), kPrinterEpson},
    {scan::kG, scan::function(9), kPrinterIbmGraphics},  // the help screen calls it I
    {scan::kO, scan::function(7), kPrinterOkidata},
    {scan::kL, scan::kF10, kPrinterHpPcl},
}};

}  // namespace

void ask_plot_file_name(PlotScreen& plot, const PlotNamePrompt& prompt) {
    Machine& machine = plot.machine;
    if (prompt.layout == PlotNameLayout::kCcType) {
        // The blanks go first; drawn later they would wipe the prompt that shares row 1.
        plot_text(machine, prompt.blank, kPlotMagenta, prompt.blank_column, 1);
        plot_text(machine, " Filename : ", kPlotMagenta, 1, 1);
    } else {
        plot_text(machine, "  Filename", kPlotMagenta, kFootColumn, kFootRow);
        plot_text(machine, " :", kPlotWhite, kFootColumn, kFootRow + 1);
    }
    Console& console = plot.session.console;
    char* answer = console.answer_buffer;
    // the plain screen: the answer echoes on the plot just behind the prompt
    edit_line(console, nullptr, answer, EditKind::kPrintable, nullptr, kPlotNameLimit);
    std::string& base = plot.session.plot_state.plot_file_base;
    // base refers into the session, so this name becomes the fallback for the next prompt.
    base = base_name_from_answer(answer, base, prompt.default_base);
}

namespace {

// The output file as it stands now: its name, and the size and CRC-32 of
// its whole records, which tell the session and the analysis a picture
// belongs to.
void describe_output_file(const SessionFiles& files, std::vector<PngText>& texts) {
    const WrittenFile* written = files.output_stream.written();
    // With no open output, nothing written or no name, the picture simply goes without the three
    // output texts.
    if (!files.output_stream || written == nullptr || files.output_name.empty()) return;
    std::string bytes, failure;
    auto whole = static_cast<std::size_t>(written->whole_size);
    // Any length other than whole_size drops the texts, so size and CRC describe the same bytes.
    if (!read_regular_file(written->path, bytes, failure, whole) || bytes.size() != whole) return;
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    texts.push_back({kSavedOutputKeyword, files.output_name});
    texts.push_back({kSavedOutputBytesKeyword, std::to_string(bytes.size())});
    // Padded to eight digits: a CRC of 0x1a2b is stored as 00001a2b.
    texts.push_back({kSavedOutputCrcKeyword, string_printf("%08lx", crc)});
}

std::vector<PngText> saved_plot_texts(const PlotScreen& plot) {
    std::vector<PngText> texts;
    // Without a kind even the output file texts are left out.
    if (!plot.kind) return texts;
    const SavedPlotName& name = saved_plot_name(*plot.kind);
    texts.push_back({"Title", name.title});
    texts.push_back({"Software", "TolVanex"});
    texts.push_back({kSavedPlotKeyword, name.name});
    if (plot.curves) texts.push_back({kSavedCurvesKeyword, plot.curves()});
    describe_output_file(plot.session.console.files, texts);
    return texts;
}

}  // namespace

void save_plot_screen(PlotScreen& plot) {
    // a failed save is not reported on the plot
    (void)save_screen_pcx(plot.machine, plot.session.plot_state.plot_file_base,
                          saved_plot_texts(plot));
}

void dump_screen_by_key(Machine& machine, std::uint8_t scan) {
    for (const PrintKey& key : kPrintKeys) {
        // Letter and function key are equal choices: G and F9 both select kPrinterIbmGraphics.
        if (scan != key.letter && scan != key.function_key) continue;
        // the result of a dump is not shown on the plot
        if (key.kind == kPrinterHpPcl) {
            (void)print_screen(machine, kPrinterHpPcl, 6, 80, 20, 1, 1, 0);
        } else {
            (void)print_screen(machine, key.kind, 3, 180, 1, 1, 1, 0);
        }
        return;
    }
}

void annotated_print_save(PlotScreen& plot, const CcPlotKeys& keys) {
    Machine& machine = plot.machine;
    // Must precede the first plot_text, which overwrites row 1. keys.annotated is used unchecked
    // and so must be set.
    save_screen_page(machine, 0, keys.annotated->start());
    plot_text(machine, keys.blank, kPlotMagenta, keys.blank_column, 1);
    plot_text(machine, "Annotated Screen... Save  or  E G O L", kPlotCyan, 2, 1);
    std::uint8_t second = scan_code(machine.wait_key());
    if (second == scan::kS) {
        ask_plot_file_name(plot, {PlotNameLayout::kCcType, keys.blank, keys.blank_column});
        // Restored after the answer and before the save, so neither prompt nor typed name gets
        // into the file.
        restore_screen_page(machine, 0, keys.annotated->start());
        save_plot_screen(plot);
    } else {
        restore_screen_page(machine, 0, keys.annotated->start());
        dump_screen_by_key(machine, second);
    }
}

void plot_print_prompt(PlotScreen& plot, const char* default_base) {
    Machine& machine = plot.machine;
    set_world_mode(plot.graphics, false);
    // This key only ends the viewing pause and its value is dropped; the next one makes the
    // choice.
    machine.wait_key();
    plot_text(machine, "Screen Print", kPlotMagenta, kFootColumn, kFootRow);
    plot_text(machine, "S or E G O L", kPlotWhite, kFootColumn, kFootRow + 1);
    std::uint8_t second = scan_code(machine.wait_key());
    // Erasing works by redrawing the same strings at the same cells in black, so text and position
    // must match the prompt above.
    plot_text(machine, "Screen Print", kPlotBlack, kFootColumn, kFootRow);
    plot_text(machine, "S or E G O L", kPlotBlack, kFootColumn, kFootRow + 1);
    if (second == scan::kS) {
        ask_plot_file_name(plot, {PlotNameLayout::kProbability, "", 1, default_base});
        plot_text(machine, "  Filename", kPlotBlack, kFootColumn, kFootRow);
        // Twelve blanks cover the two-character " :" plus an answer of up to nine characters,
        // eleven in all.
        plot_text(machine, "            ", kPlotBlack, kFootColumn, kFootRow + 1);
        save_plot_screen(plot);
    } else {
        dump_screen_by_key(machine, second);
    }
    // Comes last because saving and printing both read the plot screen.
    leave_plot_screen(plot);
}

}  // namespace tvx
