#!/usr/bin/env python3
"""Measures what tolvanex sends to a terminal, through a pseudo-terminal.

Text screens, at 80x25: the time from start to the first screen shown, the
bytes of that screen, of a full-screen window redrawn (the set-up screen
after K), of one character typed at a prompt (and one Backspace), and of the
whole screen drawn again after the terminal has been resized.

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

The program runs in a fresh temporary directory and is ended with Q at the
set-up's quit prompt, or with X after the plot."""

import argparse
import fcntl
import os
import pty
import select
import shutil
import signal
import statistics
import struct
import tempfile
import termios
import time

QUIET = 0.25  # seconds without output that end a screen update

# What the pseudo-terminal answers to ESC [ 16 t and ESC [ c.
TMUX_ANSWERS = {b"\x1b[16t": b"", b"\x1b[c": b"\x1b[?1;2c"}
SIXEL_CELL = (10, 20)
answers = dict(TMUX_ANSWERS)


def sixel_answers(cell_width, cell_height):
    return {b"\x1b[16t": b"\x1b[6;%d;%dt" % (cell_height, cell_width),
            b"\x1b[c": b"\x1b[?63;1;2;4;6;9;15;22c"}


def answer_queries(fd, chunk):
    for query, reply in answers.items():
        if query in chunk and reply:
            os.write(fd, reply)


def sixel_images(data):
    """The DCS strings (sixel images) in data, each with its length."""
    images, at = [], 0
    while True:
        start = data.find(b"\x1bP", at)
        if start < 0:
            return images
        end = data.find(b"\x1b\\", start)
        if end < 0:
            return images
        images.append(data[start:end + 2])
        at = end + 2


def read_until(fd, needle=None, quiet=QUIET, limit=10.0):
    """Reads until needle has been seen (if given) and the output has then
    been quiet for a while; returns the bytes and when needle arrived."""
    data = b""
    seen_at = None if needle else time.monotonic()
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], quiet)
        if not ready:
            if seen_at is not None:
                break
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        answer_queries(fd, chunk)
        data += chunk
        if seen_at is None and needle in data:
            seen_at = time.monotonic()
    return data, seen_at


def start(program, term, locale, rows=25, columns=80, ignore_hangup=False):
    """Runs program on a new pseudo-terminal of rows x columns in a fresh
    directory; returns its pid, the terminal and the directory."""
    directory = tempfile.mkdtemp(prefix="tvx-bench-")
    env = dict(os.environ, TERM=term, LC_ALL=locale)
    env.pop("ESCDELAY", None)
    env.pop("TOLVANEX_GRAPHICS", None)
    pid, fd = pty.fork()
    if pid == 0:
        if ignore_hangup:
            signal.signal(signal.SIGHUP, signal.SIG_IGN)
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        os.chdir(directory)
        os.execve(program, [program], env)
    return pid, fd, directory


def finish(pid, fd, directory):
    """Waits for the program to end (killing it after 5 s, as when a step
    went wrong) and returns its exit status."""
    deadline = time.monotonic() + 5
    while True:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        if time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            _, status = os.waitpid(pid, 0)
            break
        read_until(fd, quiet=0.1, limit=0.2)
    os.close(fd)
    shutil.rmtree(directory, ignore_errors=True)
    return os.waitstatus_to_exitcode(status)


def one_run(program, term, locale):
    start_time = time.monotonic()
    pid, fd, directory = start(program, term, locale)
    try:
        first, shown_at = read_until(fd, b"key now -->")
        results = {"first screen bytes": len(first), "time to first screen ms": (shown_at - start_time) * 1000}
        os.write(fd, b"K")
        window, _ = read_until(fd, b"Keyboard Input [tolvanex] : ")
        results["full-screen window bytes"] = len(window)
        os.write(fd, b"a")
        typed, _ = read_until(fd)
        results["one character typed bytes"] = len(typed)
        os.write(fd, b"\x7f")
        erased, _ = read_until(fd)
        results["one backspace bytes"] = len(erased)
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 100, 0, 0))
        repainted, _ = read_until(fd)
        results["repaint after resize bytes"] = len(repainted)
        os.write(fd, b"\r")
        read_until(fd, b"Output [tolvanex.out]")
        os.write(fd, b"\r")
        read_until(fd, b"Press Q to QUIT")
        os.write(fd, b"q")
        read_until(fd, quiet=0.5)
    finally:
        results["exit status"] = finish(pid, fd, directory)
    return results


OBSERVATIONS = ("10.2 9.8 10.5 10.1 9.6 10.3 10.0 9.9 10.7 10.4 9.5 10.2 10.1 9.7 10.6 "
                "10.0 9.8 10.3 10.2 9.9 10.4 10.1 9.6 10.5 10.0 9.7 10.2 10.3 9.9 10.1").split()


def keys(fd, text, needle=None):
    """Types text and reads the answer until it is quiet (and shows needle)."""
    os.write(fd, text.encode())
    data, seen_at = read_until(fd, needle.encode() if needle else None)
    if needle and seen_at is None:
        raise RuntimeError(f"no {needle!r} after {text!r}")
    return data


def to_the_pp_plot(fd, needle="Frequencies"):
    """From the first screen to the P-P plot (a keyboard session of 30
    observations, a quadratic regret with target 10, the index fit with the
    defaults); returns what the plot sent (until needle shows, when
    given)."""
    read_until(fd, b"key now -->")
    for text in ("k", "\r", "\r", " ", "\r", "\r", "\r", " ", "\r"):
        keys(fd, text)
    for value in OBSERVATIONS:
        keys(fd, value + "\r")
    keys(fd, "q\r")
    # through the summary and the histogram to the menu
    for _ in range(4):
        keys(fd, " ")
    # a quadratic regret with target 10, the index fit with the defaults
    for text in ("r", "s", "2", "y", "10\r", " ", "i", "\r", "\r"):
        keys(fd, text)
    return keys(fd, "n", needle)


def sixel_plot_run(program, term, locale, rows, columns, cell):
    global answers
    answers = sixel_answers(*cell)
    pid, fd, directory = start(program, term, locale, rows, columns)
    results = {}
    try:
        plot = to_the_pp_plot(fd, None)
        images = sixel_images(plot)
        results["P-P plot bytes"] = len(plot)
        results["P-P sixel image bytes"] = len(images[-1]) if images else 0
        results["P-P print prompt bytes"] = len(keys(fd, " ", "\x1bP"))
        keys(fd, "x")
        for text in (" ", "r"):
            keys(fd, text)
        os.write(fd, b"x")
        read_until(fd, quiet=0.5)
    finally:
        results["exit status"] = finish(pid, fd, directory)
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


def idle_over(pid, fd, seconds=10.0):
    before = proc_times(pid)
    read_until(fd, quiet=seconds, limit=seconds)
    after = proc_times(pid)
    ticks = os.sysconf("SC_CLK_TCK")
    return (after[0] - before[0]) * 1000 / ticks, after[1] - before[1]


def idle_run(program, term, locale):
    pid, fd, directory = start(program, term, locale)
    results = {}
    try:
        read_until(fd, b"key now -->")
        for text in ("k", "\r", "\r", " ", "\r", "\r", "\r", " ", "\r", "q\r", " ", " "):
            keys(fd, text)
        read_until(fd, b"Choice -->", quiet=0.5)
        cpu, wakeups = idle_over(pid, fd)
        results["menu: CPU ms in 10 s"] = cpu
        results["menu: wake-ups in 10 s"] = wakeups
        os.write(fd, b"x")
        read_until(fd, quiet=0.5)
    finally:
        results["exit status"] = finish(pid, fd, directory)
    pid, fd, directory = start(program, term, locale)
    try:
        to_the_pp_plot(fd, None)
        cpu, wakeups = idle_over(pid, fd)
        results["P-P plot: CPU ms in 10 s"] = cpu
        results["P-P plot: wake-ups in 10 s"] = wakeups
        for text in (" ", "x", " ", "r"):
            keys(fd, text)
        os.write(fd, b"x")
        read_until(fd, quiet=0.5)
    finally:
        finish(pid, fd, directory)
    return results


def lost_terminal_run(program, term, locale):
    pid, fd, directory = start(program, term, locale, ignore_hangup=True)
    results = {}
    read_until(fd, b"key now -->")
    for text in ("k", "\r", "\r", " ", "\r", "\r", "\r", " ", "\r", "q\r", " ", " "):
        keys(fd, text)
    read_until(fd, b"Choice -->", quiet=0.5)
    ticks_before, _ = proc_times(pid)
    ticks_seen = ticks_before
    closed = time.monotonic()
    os.close(fd)
    while True:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        try:
            ticks_seen, _ = proc_times(pid)
        except (FileNotFoundError, ProcessLookupError):
            pass
        if time.monotonic() - closed > 10:
            os.kill(pid, signal.SIGKILL)
            _, status = os.waitpid(pid, 0)
            break
        time.sleep(0.001)
    results["lives after its terminal closed ms"] = (time.monotonic() - closed) * 1000
    results["CPU ms after its terminal closed (at most)"] = \
        (ticks_seen - ticks_before) * 1000 / os.sysconf("SC_CLK_TCK")
    results["exit status"] = os.waitstatus_to_exitcode(status)
    shutil.rmtree(directory, ignore_errors=True)
    return results


def pp_plot_run(program, term, locale, rows, columns):
    pid, fd, directory = start(program, term, locale, rows, columns)
    results = {}
    try:
        plot = to_the_pp_plot(fd)
        results["P-P plot bytes"] = len(plot)
        results["P-P print prompt bytes"] = len(keys(fd, " ", "Screen"))
        # an Epson dump into the printer file, which polls the keyboard at
        # every pixel, until the fit's text screen is back
        sent = time.monotonic()
        os.write(fd, b"e")
        _, back_at = read_until(fd, b"End of Regret")
        results["Epson dump until text ms"] = (back_at - sent) * 1000
        for text in (" ", "r"):
            keys(fd, text)
        os.write(fd, b"x")
        read_until(fd, quiet=0.5)
    finally:
        results["exit status"] = finish(pid, fd, directory)
    return results


def monitoring_run(program, term, locale, rows, columns):
    """The monitoring plot after the index fit of the P-P plot run: the bytes
    of one new value typed (each character's echo), of Enter (the regret
    echo), of the key that redraws the new-data curve, and of Esc (back to
    the prompt)."""
    pid, fd, directory = start(program, term, locale, rows, columns)
    results = {}
    try:
        to_the_pp_plot(fd)
        # out of the plot and the fit; M: raw history, keyboard input, the
        # default file, the diagram, stair-steps
        for text in (" ", "x", " ", "r", "m", "r", "k", "\r", " ", "\r"):
            keys(fd, text)
        keys(fd, " ", "Value")
        echo = [len(keys(fd, c)) for c in "10.3"]
        results["new value echo bytes"] = sum(echo)
        results["regret echo (Enter) bytes"] = len(keys(fd, "\r", "Regret"))
        results["curve update bytes"] = len(keys(fd, " ", "Monitoring"))
        results["next prompt (Esc) bytes"] = len(keys(fd, "\x1b", "Value"))
        results["one new value in all bytes"] = sum(results.values())
        for text in ("q\r", "n", " "):
            keys(fd, text)
        os.write(fd, b"x")
        read_until(fd, quiet=0.5)
    finally:
        results["exit status"] = finish(pid, fd, directory)
    return results


def cc_curves_run(program, term, locale, rows, columns):
    """The two capability plots of the program itself, after the index fit of
    the P-P plot run: each drawn over its text window, its value cursor
    shown, one step of it and a step of 0.25."""
    pid, fd, directory = start(program, term, locale, rows, columns)
    results = {}
    try:
        to_the_pp_plot(fd)
        # out of the plot and the fit, D with stair-steps and the Poisson
        for text in (" ", "x", " ", "r", "d", "\r", "\r"):
            keys(fd, text)
        results["CC plot bytes"] = len(keys(fd, " ", "Capability Curves"))
        results["CC cursor shown bytes"] = len(keys(fd, "v", "Index"))
        results["CC cursor step bytes"] = len(keys(fd, "\x1b[C"))
        results["CC cursor Tab step bytes"] = len(keys(fd, "\t"))
        for text in ("\x1b", "\x1b", "n", " ", "c"):
            keys(fd, text)
        results["limits plot bytes"] = len(keys(fd, " ", "Confidence Limits"))
        results["limits cursor shown bytes"] = len(keys(fd, "v", "Idx"))
        results["limits cursor step bytes"] = len(keys(fd, "\x1b[C"))
        for text in ("\x1b", "\x1b", "n", " "):
            keys(fd, text)
        os.write(fd, b"x")
        read_until(fd, quiet=0.5)
    finally:
        results["exit status"] = finish(pid, fd, directory)
    return results


def cc_plot_run(program, term, locale, rows, columns):
    pid, fd, directory = start(program, term, locale, rows, columns)
    results = {}
    try:
        plot, _ = read_until(fd, b"\x1bP" if answers != TMUX_ANSWERS else b"Capability Curves")
        results["CC plot bytes"] = len(plot)
        results["value cursor shown bytes"] = len(keys(fd, "v"))
        results["cursor step bytes"] = len(keys(fd, "\x1b[C"))
        results["cursor Tab step bytes"] = len(keys(fd, "\t"))
        keys(fd, "\x1b")
        os.write(fd, b"\x1b")
        read_until(fd, quiet=0.5)
    finally:
        results["exit status"] = finish(pid, fd, directory)
    return results


def report(title, runs):
    print(title)
    for key in runs[0]:
        values = [run[key] for run in runs]
        if key.endswith("ms"):
            print(f"  {key:42} median {statistics.median(values):7.1f}  max {max(values):7.1f}")
        else:
            print(f"  {key:42} {sorted(set(values))}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--locale", default="C.UTF-8")
    parser.add_argument("--cc-plot", help="the CC test plot program (default: beside tolvanex)")
    parser.add_argument("--sixel", action="store_true", help="answer as a sixel terminal")
    parser.add_argument("--idle", action="store_true", help="measure idle CPU and a lost terminal")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    cc_plot = args.cc_plot or os.path.join(os.path.dirname(program), "bench", "tolvanex-bench-cc-plot")
    setting = f"TERM={args.term} LC_ALL={args.locale}, {args.runs} runs"
    global answers
    if args.idle:
        report(f"waiting, {setting}, 80x25", [idle_run(program, args.term, args.locale)
                                              for _ in range(args.runs)])
        report(f"terminal closed under nohup, {setting}, 80x25",
               [lost_terminal_run(program, args.term, args.locale) for _ in range(args.runs)])
        return
    if args.sixel:
        for rows, columns, cell in ((25, 80, (8, 16)), (30, 100, SIXEL_CELL)):
            size = f"{columns}x{rows} of {cell[0]}x{cell[1]} pixels"
            report(f"sixel P-P plot, {setting}, {size}",
                   [sixel_plot_run(program, args.term, args.locale, rows, columns, cell)
                    for _ in range(args.runs)])
            if os.path.exists(cc_plot):
                answers = sixel_answers(*cell)
                report(f"sixel CC test plot, {setting}, {size}",
                       [cc_plot_run(cc_plot, args.term, args.locale, rows, columns)
                        for _ in range(args.runs)])
        return
    report(f"{setting}, 80x25", [one_run(program, args.term, args.locale) for _ in range(args.runs)])
    for rows, columns in ((25, 80), (50, 160)):
        size = f"{columns}x{rows}"
        report(f"P-P plot, {setting}, {size}",
               [pp_plot_run(program, args.term, args.locale, rows, columns) for _ in range(args.runs)])
        report(f"CC curves and limits, {setting}, {size}",
               [cc_curves_run(program, args.term, args.locale, rows, columns) for _ in range(args.runs)])
        report(f"Monitoring plot, {setting}, {size}",
               [monitoring_run(program, args.term, args.locale, rows, columns) for _ in range(args.runs)])
        if os.path.exists(cc_plot):
            report(f"CC test plot, {setting}, {size}",
                   [cc_plot_run(cc_plot, args.term, args.locale, rows, columns) for _ in range(args.runs)])


if __name__ == "__main__":
    main()
