// The plot keeps three screens: PlotBackup holds the frame and the history
// curve alone, AnnotatedBackup the plot with the current new-data curve (the
// clean copy that HELP and the value cursor come back to) and MonitorBackup
// the screen as S found it in cursor mode. Each new value redraws the new
// curve over a fresh copy of the history.
#include "plots/monitoring_plot.h"

#include "console/answers/type_ahead.h"
#include "model/array_index.h"
#include "pc/machine.h"
#include "pc/standard_output.h"
#include "plots/cc_curve.h"
#include "plots/new_data_curve.h"
#include "plots/new_value_entry.h"
#include "plots/plot_keys.h"
#include "screen/graphics.h"
#include "screen/plot_text.h"
#include "screen/screen_copy.h"

namespace tvx {
namespace {

constexpr const char* kTitle = "    Cumulative Capability Monitoring    ";
constexpr const char* kBlankRow = "                                        ";   // 40 spaces
constexpr const char* kPromptBlank = "                                      ";  // 38 spaces
constexpr int kTextColumn = 1;
constexpr int kEchoRow = 1;
constexpr int kQuitRow = 2;

class MonitoringPlot {
  public:
    MonitoringPlot(Session& session, HistoryForm form)
        : session_(session),
          data_(session.monitoring),
          plot_(session),
          buffers_(plot_buffers(session)),
          history_curve_(form == HistoryForm::kRaw ? session.fit.CumFreq : session.fit.PoissonFit) {
        plot_.kind = SavedPlot::kMonitoring;
        plot_.curves = [this, form] {
            return std::string(form == HistoryForm::kRaw ? kRawWord : kSmoothedWord) + " " +
                   std::string(session_.plot_state.cc_stair_steps ? kStairStepsWord
                                                                  : kMidpointsWord);
        };
        keys_.title = kTitle;
        keys_.blank = kPromptBlank;
        keys_.blank_column = kTextColumn;
        keys_.clean = &buffers_.AnnotatedBackup;
        keys_.annotated = &buffers_.MonitorBackup;
        keys_.value_boxes = [this](PlotScreen& plot, int x) { value_boxes(plot, x); };
        if (keyboard()) keys_.left_for_next = begins_new_value;
    }

    void run();

  private:
    bool keyboard() const { return session_.console.input.is_keyboard(); }
    void value_boxes(PlotScreen& plot, int x) const;
    void draw_history();
    void record(const NewValue& value);
    void show_regret(int k);
    void redraw_new_curve(int count);
    void pause();
    void end_of_batch();

    Session& session_;
    MonitoringData& data_;
    PlotScreen plot_;
    ScreenBuffers& buffers_;
    const std::array<double, kGridPoints>& history_curve_;
    CcPlotKeys keys_;
    // The key that ended the pause began the next value: the key loop is
    // passed over and the key left for the prompt.
    bool typed_ahead_ = false;
};

void MonitoringPlot::value_boxes(PlotScreen& plot, int x) const {
    Machine& machine = plot.machine;
    plot_text(machine, string_printf("Index =%4.2lf ", x * 0.01), kPlotCyan, 2, kEchoRow);
    plot_text(machine, string_printf("Histy =%5.3lf ", history_curve_[index_cast(x)]), kPlotWhite,
              14, kEchoRow);
    plot_text(machine, string_printf("New =%5.3lf   ", data_.NewCumf[index_cast(x)]), kPlotMagenta,
              27, kEchoRow);
}

void MonitoringPlot::draw_history() {
    enter_plot_screen(plot_);
    cc_plot_frame(plot_);
    draw_cc_curve(plot_.graphics, history_curve_, kPlotWhite, session_.plot_state.cc_stair_steps);
    save_screen_page(plot_.machine, 0, buffers_.PlotBackup.start());
    discard_pending_keys(plot_.machine);
    data_.new_count = 0;
}

// The value as stored, and its line in the new-data file.
void MonitoringPlot::record(const NewValue& value) {
    int k = data_.new_count;
    data_.NewVar1[index_cast(k)] = value.var1;
    data_.NewVar2[index_cast(k)] = value.var2;
    const ProcessHistory& history = session_.history;
    const FileStream& file = session_.console.files.new_data_stream;
    if (history.values_per_obs == 2 || history.moving_option > 0) {
        file_printf(file, "%6.2lf %6.2lf\n", value.var1, value.var2);
    } else {
        file_printf(file, "%6.2lf\n", value.var1);
    }
}

// The regret and index of value k, echoed on row 1.
void MonitoringPlot::show_regret(int k) {
    plot_text(plot_.machine, kBlankRow, kPlotBlack, kTextColumn, kQuitRow);
    NewValueRegret shown =
        new_value_regret(session_.regret.function, session_.fit.objective_er,
                         data_.NewVar1[index_cast(k)], data_.NewVar2[index_cast(k)]);
    data_.NewRegret[index_cast(k)] = shown.regret;
    plot_text(
        plot_.machine,
        string_printf("Regret%3d = %6.2lf  Index = %6.2lf  ", k + 1, shown.regret, shown.index),
        kPlotCyan, kTextColumn, kEchoRow);
}

// With pauses the echo stays until a key. A user who types the next value
// before that key gets it whole: its first key ends the pause and stays
// for the prompt, whatever the pause and the key loop would have made of it.
void MonitoringPlot::pause() {
    typed_ahead_ = false;
    if (!data_.monitor_pause) return;
    PcKey key = plot_.machine.wait_key();
    if (keys_.left_for_next && keys_.left_for_next(key)) {
        plot_.machine.unread_key(key);
        typed_ahead_ = true;
    }
}

// The distribution of the first count values, drawn over the history alone,
// after the pause.
void MonitoringPlot::redraw_new_curve(int count) {
    recompute_new_distribution(data_, count, session_.regret.function.type,
                               session_.fit.equiv_expectancy, session_.fit.objective_er);
    pause();
    restore_screen_page(plot_.machine, 0, buffers_.PlotBackup.start());
    set_world_mode(plot_.graphics, true);
    draw_cc_curve(plot_.graphics, data_.NewCumf, kPlotMagenta, session_.plot_state.cc_stair_steps);
    save_screen_page(plot_.machine, 0, buffers_.AnnotatedBackup.start());
    write_plot_title(plot_, keys_);
}

// A batch of new data has ended: its curve stays for the keys, whatever the
// pause choice, until the user leaves.
void MonitoringPlot::end_of_batch() {
    plot_text(plot_.machine, kBlankRow, kPlotBlack, kTextColumn, kQuitRow);
    plot_text(plot_.machine, "End of Batch Input...", kPlotCyan, kTextColumn, kEchoRow);
    redraw_new_curve(data_.new_count);
    plot_key_wait_loop(plot_, keys_);
}

void MonitoringPlot::run() {
    draw_history();
    FileStream& file = session_.console.files.new_data_stream;
    while (data_.new_count < kMaxNewValues) {
        NewValue value = ask_new_value(plot_, data_.new_count);
        if (value.end == NewValueEnd::kQuit) {
            if (file) {
                file_printf(file, "%s", session_.console.answer_buffer);
                file.close();
            }
            if (!keyboard()) end_of_batch();
            break;
        }
        // a file that ends without its quit line ends the new data there
        if (value.end == NewValueEnd::kInputEnded) {
            end_of_batch();
            break;
        }
        record(value);
        int k = data_.new_count;
        show_regret(k);
        redraw_new_curve(k + 1);
        data_.new_count = k + 1;
        if (data_.monitor_pause && !typed_ahead_) plot_key_wait_loop(plot_, keys_);
    }
    leave_plot_screen(plot_);
}

}  // namespace

void monitoring_plot(Session& session, HistoryForm form) {
    MonitoringPlot(session, form).run();
}

}  // namespace tvx
