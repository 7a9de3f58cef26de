#!/usr/bin/env python3
"""Measures what tolvanex sends to a terminal, through a pseudo-terminal,
and holds each update against its bound: the changed cells (as a terminal
emulator, pyte, reads the output), one cursor move to each run of them and
the colour changes they need; an update passes within 1.3 times its bound.
Sixel images are held against img2sixel's (-E size) for the same pixels,
within 1.1 times: a value-cursor step against img2sixel's image of the
region it repaints.

Text screens, at 80x25: the time from start to the first screen shown, the
bytes of that screen, of a full-screen window redrawn (the set-up screen
after K), of one character typed at a prompt (and one Backspace), and of the
whole screen drawn again after the terminal has been resized (against the
bound of drawing that screen on a blank terminal); and the time to the
first screen on a terminal that answers no query.

The graphics page, at 80x25 and at 160x50: the bytes of the P-P plot that
closes the regret index fit, drawn over the fit's text screen (a keyboard
session of 30 observations, a quadratic regret, the default ER and VR), and
of its print prompt, and the time an Epson dump from it takes until the
text screen is back; after that fit, the CC curves plot (D) and the
confidence limits plot (C), each drawn over its window, its value cursor
shown and stepped, and one new value on the monitoring plot (M: its echo,
the regret line, the curve redrawn, the next prompt); and, on the CC-type test plot (the program
bench/tolvanex-bench-cc-plot, built beside tolvanex), the plot drawn on a
blank terminal, the value cursor shown (V), one step of it (Right arrow) and
a step of 0.25 (Tab).

The pseudo-terminal answers the program's start-up queries as tmux does
(device attributes without sixel, no cell size). With --sixel it answers
as a sixel terminal with cells of 10x20 pixels instead, and the plots are
measured as sixel images: the P-P plot at factor 1 (80x25 cells of 8x16)
and at factor 2 (100x30 cells of 10x20), and the CC test plot's cursor step.

--idle measures instead what the program costs while it waits: its CPU
time and its wake-ups (voluntary context switches) over 10 s at the
Process Capability MENU and on the P-P plot, from /proc/PID/stat and
/proc/PID/status; and, started with SIGHUP ignored (as under nohup), how
long it lives and how much CPU it takes once its terminal is closed.

    bench/terminal_output.py PATH_TO_TOLVANEX [--runs N] [--term TERM] [--locale LOCALE]
                             [--cc-plot PATH_TO_TOLVANEX_BENCH_CC_PLOT] [--sixel] [--idle]
                             [--graphics halfblock] [--short]

--short is one run of the first screens, the P-P plot in cells at 80x25
and, as sixel, at factor 1: the short run that CTest has under the label
bench (ctest -L bench); it ends with status 1 when an update is over its
bound or a run does not end as it should. The sixel images are read by the
tests' own decoder, through bench/tolvanex-bench-sixel-regions beside the
program (--regions).

The program runs in a fresh temporary directory and is ended with Q at the
set-up's quit prompt, or with X after the plot."""

import argparse
import os
import statistics
import sys

# the parts beside this file, with no bytecode left in the source tree
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from terminal_bench import runs  # noqa: E402
from terminal_bench.pty_terminal import SIXEL_CELL  # noqa: E402
from terminal_bench.screen_model import Figure  # noqa: E402
from terminal_bench.sixel import SixelFigure, regions_program  # noqa: E402


def report(title, results):
    """Prints each figure of the runs; false when one is over its bound."""
    print(title)
    within = True
    for key in results[0]:
        values = [run[key] for run in results]
        if key.endswith("ms"):
            print(f"  {key:42} median {statistics.median(values):7.1f}  max {max(values):7.1f}")
        elif isinstance(values[0], (Figure, SixelFigure)):
            print(f"  {key:42} " + "; ".join(sorted(set(str(v) for v in values))))
            within = within and all(v.within() for v in values)
        else:
            print(f"  {key:42} {sorted(set(values))}")
    return within


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--locale", default="C.UTF-8")
    parser.add_argument("--cc-plot", help="the CC test plot program (default: beside tolvanex)")
    parser.add_argument("--regions", help="the sixel decoder's program (default: beside tolvanex)")
    parser.add_argument("--sixel", action="store_true", help="answer as a sixel terminal")
    parser.add_argument("--idle", action="store_true", help="measure idle CPU and a lost terminal")
    parser.add_argument("--graphics", help="TOLVANEX_GRAPHICS for the program (halfblock, say)")
    parser.add_argument("--short", action="store_true", help="one short run, failing when over a bound")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    cc_plot = args.cc_plot or os.path.join(os.path.dirname(program), "bench", "tolvanex-bench-cc-plot")
    setting = runs.Setting(program, args.term, args.locale, args.graphics,
                           args.regions or regions_program(program))
    title = f"TERM={args.term} LC_ALL={args.locale}, {args.runs} runs"
    if args.graphics:
        title += f", TOLVANEX_GRAPHICS={args.graphics}"
    n = range(args.runs)
    if args.short:
        title = f"TERM={args.term} LC_ALL={args.locale}, one short run"
        checks = []
        for name, run in ((f"{title}, 80x25", runs.first_screens_run(setting)),
                          (f"P-P plot, {title}, 80x25", runs.pp_plot_run(setting, 25, 80)),
                          (f"sixel P-P plot, {title}, 80x25 of 8x16 pixels",
                           runs.sixel_plot_run(setting, 25, 80, (8, 16)))):
            checks += [report(name, [run]), run["exit status"] == 0]
        return 0 if all(checks) else 1
    if args.idle:
        report(f"waiting, {title}, 80x25", [runs.idle_run(setting) for _ in n])
        report(f"terminal closed under nohup, {title}, 80x25", [runs.lost_terminal_run(setting) for _ in n])
        return 0
    if args.sixel:
        for rows, columns, cell in ((25, 80, (8, 16)), (30, 100, SIXEL_CELL), (50, 160, SIXEL_CELL)):
            size = f"{columns}x{rows} of {cell[0]}x{cell[1]} pixels"
            report(f"sixel P-P plot, {title}, {size}",
                         [runs.sixel_plot_run(setting, rows, columns, cell) for _ in n])
            if os.path.exists(cc_plot):
                report(f"sixel CC test plot, {title}, {size}",
                             [runs.cc_plot_run(setting, cc_plot, rows, columns, cell) for _ in n])
        return 0
    report(f"{title}, 80x25", [runs.first_screens_run(setting) for _ in n])
    report(f"{title}, 80x25, a terminal that answers nothing", [runs.silent_start_run(setting) for _ in n])
    for rows, columns in ((25, 80), (50, 160)):
        size = f"{columns}x{rows}"
        report(f"Text screens, {title}, {size}", [runs.data_entry_run(setting, rows, columns) for _ in n])
        report(f"P-P plot, {title}, {size}", [runs.pp_plot_run(setting, rows, columns) for _ in n])
        report(f"CC curves and limits, {title}, {size}",
                     [runs.cc_curves_run(setting, rows, columns) for _ in n])
        report(f"Monitoring plot, {title}, {size}", [runs.monitoring_run(setting, rows, columns) for _ in n])
        if os.path.exists(cc_plot):
            report(f"CC test plot, {title}, {size}",
                         [runs.cc_plot_run(setting, cc_plot, rows, columns) for _ in n])
    return 0


if __name__ == "__main__":
    sys.exit(main())
