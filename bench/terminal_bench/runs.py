"""The measurements, one function a run of the program: each starts it on a
pseudo-terminal, takes it somewhere, and returns what it measured by name
(Figures of bytes against their bound, times in ms, the exit status)."""

import os
import shutil
import signal
import time

from .pty_terminal import Terminal, sixel_answers
from .screen_model import Figure, Model, bound
from .sessions import OBSERVATIONS, TO_DATA_ENTRY, to_the_pp_plot
from .sixel import SixelScreen, sixel_figure, sixel_images


class Setting:
    """What every run of one report shares: the program, the terminal type
    and locale, TOLVANEX_GRAPHICS, and the sixel decoder's program."""

    def __init__(self, program, term, locale, graphics=None, regions=None):
        self.program, self.term, self.locale = program, term, locale
        self.graphics, self.regions = graphics, regions

    def start(self, program=None, **options):
        return Terminal(program or self.program, self.term, self.locale, graphics=self.graphics,
                        **options)


def first_screens_run(setting):
    """The first screen, a full-screen window, a character typed and erased,
    and the whole screen again after a resize, at 80x25."""
    terminal = setting.start()
    try:
        first, _, shown_at = terminal.update(b"key now -->")
        results = {"first screen": first,
                   "time to first screen ms": (shown_at - terminal.started) * 1000}
        results["full-screen window"] = terminal.figure("K", "Keyboard Input [tolvanex] : ")
        results["one character typed"] = terminal.figure("a")
        results["one backspace"] = terminal.figure("\x7f")
        terminal.resize(30, 100)
        # a resize draws everything again: its bound is the fresh screen's
        size, _, _ = terminal.update()
        results["repaint after resize"] = Figure((size[0], bound(Model(30, 100).cells(),
                                                                 terminal.model.cells())))
        terminal.keys("\r", "Output [tolvanex.out]")
        terminal.keys("\r", "Press Q to QUIT")
        terminal.leave("q")
    finally:
        results["exit status"] = terminal.finish()
    return results


def silent_start_run(setting):
    """The time to the first screen on a terminal that answers no query."""
    terminal = setting.start(answers={})
    try:
        _, shown_at = terminal.read_until(b"key now -->")
        results = {"silent terminal: time to first screen ms": (shown_at - terminal.started) * 1000}
        # Ctrl-C, and Esc in the interrupt dialogue: status 1
        terminal.keys("\x03", "ESC = Quit")
        terminal.leave("\x1b")
    finally:
        results["exit status"] = terminal.finish()
    return results


def data_entry_run(setting, rows, columns):
    """The first screen, and one observation typed (its characters and
    Enter, which scrolls the listing) after the window has filled."""
    terminal = setting.start(rows=rows, columns=columns)
    results = {}
    try:
        results["first screen"] = terminal.update(b"key now -->")[0]
        for text in TO_DATA_ENTRY:
            terminal.keys(text)
        for value in OBSERVATIONS[:25]:
            terminal.keys(value + "\r")
        results["one observation typed and scrolled"] = terminal.figure("10.4\r")
        terminal.keys("q\r")
        for _ in range(4):
            terminal.keys(" ")
        terminal.leave("x")
    finally:
        results["exit status"] = terminal.finish()
    return results


def pp_plot_run(setting, rows, columns):
    """The P-P plot over the fit's text screen, its print prompt, and an
    Epson dump from it until the text screen is back."""
    terminal = setting.start(rows=rows, columns=columns)
    results = {}
    try:
        to_the_pp_plot(terminal, None, last=False)
        results["P-P plot"] = terminal.figure("n", "Frequencies")
        results["P-P print prompt"] = terminal.figure(" ", "Screen")
        # an Epson dump into the printer file, which polls the keyboard at
        # every pixel, until the fit's text screen is back
        sent = time.monotonic()
        os.write(terminal.fd, b"e")
        back, _, back_at = terminal.update(b"End of Regret")
        results["Epson dump until text ms"] = (back_at - sent) * 1000
        results["back to text after the dump"] = back
        for text in (" ", "r"):
            terminal.keys(text)
        terminal.leave("x")
    finally:
        results["exit status"] = terminal.finish()
    return results


def monitoring_run(setting, rows, columns):
    """The monitoring plot after the index fit of the P-P plot run: the bytes
    of one new value typed (each character's echo), of Enter (the regret
    echo), of the key that redraws the new-data curve, and of Esc (back to
    the prompt)."""
    terminal = setting.start(rows=rows, columns=columns)
    results = {}
    try:
        to_the_pp_plot(terminal)
        # out of the plot and the fit; M: raw history, keyboard input, the
        # default file, the diagram, stair-steps
        for text in (" ", "x", " ", "r", "m", "r", "k", "\r", " ", "\r"):
            terminal.keys(text)
        terminal.keys(" ", "Value")
        echo = [terminal.figure(c) for c in "10.3"]
        results["new value echo"] = Figure((sum(e[0] for e in echo), sum(e[1] for e in echo)))
        results["regret echo (Enter)"] = terminal.figure("\r", "Regret")
        results["curve update"] = terminal.figure(" ", "Monitoring")
        results["next prompt (Esc)"] = terminal.figure("\x1b", "Value")
        results["one new value in all"] = Figure((sum(r[0] for r in results.values()),
                                                  sum(r[1] for r in results.values())))
        for text in ("q\r", "n", " "):
            terminal.keys(text)
        terminal.leave("x")
    finally:
        results["exit status"] = terminal.finish()
    return results


def cc_curves_run(setting, rows, columns):
    """The two capability plots of the program itself, after the index fit of
    the P-P plot run: each drawn over its text window, its value cursor
    shown, one step of it and a step of 0.25."""
    terminal = setting.start(rows=rows, columns=columns)
    results = {}
    try:
        to_the_pp_plot(terminal)
        # out of the plot and the fit, D with stair-steps and the Poisson
        for text in (" ", "x", " ", "r", "d", "\r", "\r"):
            terminal.keys(text)
        results["CC plot"] = terminal.figure(" ", "Capability Curves")
        results["CC cursor shown"] = terminal.figure("v", "Index")
        results["CC cursor step"] = terminal.figure("\x1b[C")
        results["CC cursor Tab step"] = terminal.figure("\t")
        for text in ("\x1b", "\x1b", "n", " ", "c"):
            terminal.keys(text)
        results["limits plot"] = terminal.figure(" ", "Confidence Limits")
        results["limits cursor shown"] = terminal.figure("v", "Idx")
        results["limits cursor step"] = terminal.figure("\x1b[C")
        for text in ("\x1b", "\x1b", "n", " "):
            terminal.keys(text)
        terminal.leave("x")
    finally:
        results["exit status"] = terminal.finish()
    return results


def cc_plot_run(setting, cc_plot, rows, columns, cell=None):
    """The CC-type test plot (bench/tolvanex-bench-cc-plot) on a blank
    terminal, its value cursor shown, one step and a step of 0.25; as
    sixel images when cell is given."""
    terminal = setting.start(cc_plot, rows=rows, columns=columns,
                             answers=sixel_answers(cell) if cell else None)
    results = {}
    try:
        plot, data, _ = terminal.update(b"\x1bP" if cell else b"Capability Curves")
        screen = SixelScreen(setting.regions, cell) if cell else None
        results["CC plot"] = sixel_figure(screen.paint(data)) if cell else plot
        for name, text in (("value cursor shown", "v"), ("cursor step", "\x1b[C"),
                           ("cursor Tab step", "\t")):
            step, data = terminal.typed(text)
            results[name] = sixel_figure(screen.paint(data)) if cell else step
            if cell:
                results[name + ": images"] = len(sixel_images(data))
        terminal.keys("\x1b")
        terminal.leave("\x1b")
    finally:
        results["exit status"] = terminal.finish()
    return results


def sixel_plot_run(setting, rows, columns, cell):
    """The P-P plot as one sixel image, against img2sixel's, and its print
    prompt."""
    terminal = setting.start(rows=rows, columns=columns, answers=sixel_answers(cell))
    results = {}
    try:
        plot = to_the_pp_plot(terminal, None)
        screen = SixelScreen(setting.regions, cell)
        results["P-P plot bytes"] = len(plot)
        results["P-P sixel image"] = sixel_figure(screen.paint(plot)[-1:])
        results["P-P print prompt bytes"] = len(terminal.keys(" ", "\x1bP"))
        terminal.keys("x")
        for text in (" ", "r"):
            terminal.keys(text)
        terminal.leave("x")
    finally:
        results["exit status"] = terminal.finish()
    return results


def proc_times(pid):
    """CPU time (user + system, clock ticks) and voluntary context switches."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    switches = 0
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                switches = int(line.split()[1])
    return ticks, switches


def idle_over(terminal, seconds=10.0):
    before = proc_times(terminal.pid)
    terminal.read_until(quiet=seconds, limit=seconds)
    after = proc_times(terminal.pid)
    ticks = os.sysconf("SC_CLK_TCK")
    return (after[0] - before[0]) * 1000 / ticks, after[1] - before[1]


# From the first screen to the menu with no observations.
TO_AN_EMPTY_MENU = TO_DATA_ENTRY + ("q\r", " ", " ")


def idle_run(setting):
    """CPU and wake-ups over 10 s while the program waits: at the menu, and
    on the P-P plot."""
    terminal = setting.start()
    results = {}
    try:
        terminal.read_until(b"key now -->")
        for text in TO_AN_EMPTY_MENU:
            terminal.keys(text)
        terminal.read_until(b"Choice -->", quiet=0.5)
        cpu, wakeups = idle_over(terminal)
        results["menu: CPU ms in 10 s"] = cpu
        results["menu: wake-ups in 10 s"] = wakeups
        terminal.leave("x")
    finally:
        results["exit status"] = terminal.finish()
    terminal = setting.start()
    try:
        to_the_pp_plot(terminal, None)
        cpu, wakeups = idle_over(terminal)
        results["P-P plot: CPU ms in 10 s"] = cpu
        results["P-P plot: wake-ups in 10 s"] = wakeups
        for text in (" ", "x", " ", "r"):
            terminal.keys(text)
        terminal.leave("x")
    finally:
        terminal.finish()
    return results


def lost_terminal_run(setting):
    """How long the program lives, and its CPU, once its terminal has closed
    under nohup (SIGHUP ignored)."""
    terminal = setting.start(ignore_hangup=True)
    results = {}
    terminal.read_until(b"key now -->")
    for text in TO_AN_EMPTY_MENU:
        terminal.keys(text)
    terminal.read_until(b"Choice -->", quiet=0.5)
    ticks_before, _ = proc_times(terminal.pid)
    ticks_seen = ticks_before
    closed = time.monotonic()
    os.close(terminal.fd)
    while True:
        done, status = os.waitpid(terminal.pid, os.WNOHANG)
        if done:
            break
        try:
            ticks_seen, _ = proc_times(terminal.pid)
        except (FileNotFoundError, ProcessLookupError):
            pass
        if time.monotonic() - closed > 10:
            os.kill(terminal.pid, signal.SIGKILL)
            _, status = os.waitpid(terminal.pid, 0)
            break
        time.sleep(0.001)
    results["lives after its terminal closed ms"] = (time.monotonic() - closed) * 1000
    results["CPU ms after its terminal closed (at most)"] = \
        (ticks_seen - ticks_before) * 1000 / os.sysconf("SC_CLK_TCK")
    results["exit status"] = os.waitstatus_to_exitcode(status)
    shutil.rmtree(terminal.directory, ignore_errors=True)
    return results
