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
                             [--graphics halfblock]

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
import subprocess
import sys
import tempfile
import termios
import time

try:
    import pyte
except ImportError:  # Debian's python3-pyte, under another interpreter
    sys.path.append("/usr/lib/python3/dist-packages")
    import pyte
import pyte.graphics

QUIET = 0.25  # seconds without output that end a screen update

# What the pseudo-terminal answers to ESC [ 16 t and ESC [ c.
TMUX_ANSWERS = {b"\x1b[16t": b"", b"\x1b[c": b"\x1b[?1;2c"}
SIXEL_CELL = (10, 20)
answers = dict(TMUX_ANSWERS)


answers_cell = SIXEL_CELL


def sixel_answers(cell_width, cell_height):
    global answers_cell
    answers_cell = (cell_width, cell_height)
    return {b"\x1b[16t": b"\x1b[6;%d;%dt" % (cell_height, cell_width),
            b"\x1b[c": b"\x1b[?63;1;2;4;6;9;15;22c"}


BOUND_RATIO = 1.3  # an update's bytes may be this much its bound
SIXEL_RATIO = 1.1  # a sixel image's bytes, this much img2sixel's for it


class VtScreen(pyte.Screen):
    """pyte's screen with the scrolls (SU, SD) that curses sends."""

    def scroll_up(self, count=1, *args, **kwargs):
        top, bottom = self.margins or pyte.screens.Margins(0, self.lines - 1)
        blank = self.cursor.attrs._replace(data=" ")
        for _ in range(count or 1):
            for y in range(top, bottom):
                self.buffer[y] = self.buffer[y + 1]
            self.buffer[bottom] = pyte.screens.StaticDefaultDict(blank)
        self.dirty.update(range(self.lines))

    def scroll_down(self, count=1, *args, **kwargs):
        top, bottom = self.margins or pyte.screens.Margins(0, self.lines - 1)
        blank = self.cursor.attrs._replace(data=" ")
        for _ in range(count or 1):
            for y in range(bottom, top, -1):
                self.buffer[y] = self.buffer[y - 1]
            self.buffer[top] = pyte.screens.StaticDefaultDict(blank)
        self.dirty.update(range(self.lines))


class VtStream(pyte.ByteStream):
    csi = dict(pyte.ByteStream.csi, S="scroll_up", T="scroll_down")


class Model:
    """What the terminal shows, as a VT terminal emulator (pyte) reads the
    program's output, and the bound of each update: the changed cells, one
    cursor move to each run of them, and the colour changes they need."""

    def __init__(self, rows, columns):
        self.screen = VtScreen(columns, rows)
        self.stream = VtStream(self.screen)
        self.pending = b""

    def resize(self, rows, columns):
        self.screen.resize(rows, columns)

    def feed(self, data):
        # sixel images are no text: they are measured against img2sixel
        data = self.pending + data
        self.pending = b""
        while True:
            start = data.find(b"\x1bP")
            if start < 0:
                break
            end = data.find(b"\x1b\\", start)
            if end < 0:
                self.pending = data[start:]
                data = data[:start]
                break
            data = data[:start] + data[end + 2:]
        self.stream.feed(data)

    def cells(self):
        screen = self.screen
        return [[(c.data, c.fg, c.bg, c.bold, c.reverse)
                 for c in (screen.buffer[y][x] for x in range(screen.columns))]
                for y in range(screen.lines)]


def colour_parameter(colour, base):
    """The length of the SGR parameter that sets pyte's colour."""
    if colour == "default":
        return 2
    if colour in pyte.graphics.FG_BG_256[:16] or len(colour) != 6:
        return 2
    index = pyte.graphics.FG_BG_256.index(colour) if colour in pyte.graphics.FG_BG_256 else -1
    return len(f"{base};5;{index}") if index >= 0 else len(f"{base};2;255;255;255")


def bound(before, after):
    """The fewest bytes an update from before to after can be sent in."""
    total = 0
    pen = [None] * 4  # fg, bg, bold, reverse
    for y, (old_row, new_row) in enumerate(zip(before, after)):
        x, columns = 0, min(len(old_row), len(new_row))
        while x < columns:
            if old_row[x] == new_row[x]:
                x += 1
                continue
            total += len(f"\x1b[{y + 1};{x + 1}H")
            while x < columns and old_row[x] != new_row[x]:
                data, fg, bg, bold, reverse = new_row[x]
                parameters = []
                if data != " ":
                    if bold != pen[2]:
                        parameters.append(1 if bold else 2)
                    if fg != pen[0]:
                        parameters.append(colour_parameter(fg, 38))
                    pen[0], pen[2] = fg, bold
                if reverse != pen[3]:
                    parameters.append(1 if reverse else 2)
                    pen[3] = reverse
                if bg != pen[1]:
                    parameters.append(colour_parameter(bg, 48))
                    pen[1] = bg
                if parameters:
                    total += 2 + sum(parameters) + len(parameters)
                total += len(data.encode())
                x += 1
    return total


model = None
graphics = None  # TOLVANEX_GRAPHICS for the program, when given


class Figure(tuple):
    """An update's bytes and its bound."""

    def __str__(self):
        size, limit = self
        if not limit:
            return f"{size} B"
        verdict = "ok" if size <= BOUND_RATIO * limit else "OVER"
        return f"{size} B / bound {limit} B = {size / limit:.2f} {verdict}"


def update(fd, needle=None, quiet=QUIET, limit=10.0):
    """read_until, with the update's bound: a Figure, and when needle came."""
    before = model.cells()
    data, seen_at = read_until(fd, needle, quiet, limit)
    return Figure((len(data), bound(before, model.cells()))), data, seen_at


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
        if model is not None:
            model.feed(chunk)
        data += chunk
        if seen_at is None and needle in data:
            seen_at = time.monotonic()
    return data, seen_at


def start(program, term, locale, rows=25, columns=80, ignore_hangup=False):
    """Runs program on a new pseudo-terminal of rows x columns in a fresh
    directory; returns its pid, the terminal and the directory."""
    global model
    model = Model(rows, columns)
    directory = tempfile.mkdtemp(prefix="tvx-bench-")
    env = dict(os.environ, TERM=term, LC_ALL=locale)
    env.pop("ESCDELAY", None)
    env.pop("TOLVANEX_GRAPHICS", None)
    if graphics:
        env["TOLVANEX_GRAPHICS"] = graphics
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
        first, _, shown_at = update(fd, b"key now -->")
        results = {"first screen": first, "time to first screen ms": (shown_at - start_time) * 1000}
        results["full-screen window"] = figure(fd, "K", "Keyboard Input [tolvanex] : ")
        results["one character typed"] = figure(fd, "a")
        results["one backspace"] = figure(fd, "\x7f")
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 100, 0, 0))
        model.resize(30, 100)
        # a resize draws everything again: its bound is the fresh screen's
        size, _, _ = update(fd)
        results["repaint after resize"] = Figure((size[0], bound(Model(30, 100).cells(), model.cells())))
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


def typed(fd, text, needle=None):
    """Types text and reads the answer until it is quiet (and shows needle):
    the update's Figure and its bytes."""
    os.write(fd, text.encode())
    figure, data, seen_at = update(fd, needle.encode() if needle else None)
    if needle and seen_at is None:
        raise RuntimeError(f"no {needle!r} after {text!r}")
    return figure, data


def keys(fd, text, needle=None):
    """Types text and reads the answer until it is quiet (and shows needle)."""
    return typed(fd, text, needle)[1]


def figure(fd, text, needle=None):
    """Types text: the bytes of the answer against their bound."""
    return typed(fd, text, needle)[0]


def to_the_pp_plot(fd, needle="Frequencies", last=True):
    """From the first screen to the P-P plot (a keyboard session of 30
    observations, a quadratic regret with target 10, the index fit with the
    defaults); returns what the plot sent (until needle shows, when
    given). Without last it stops before the key that shows the plot."""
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
    return keys(fd, "n", needle) if last else b""


def silent_start_run(program, term, locale):
    """The time to the first screen on a terminal that answers no query."""
    global answers
    kept, answers = answers, {}
    start_time = time.monotonic()
    pid, fd, directory = start(program, term, locale)
    try:
        _, shown_at = read_until(fd, b"key now -->")
        results = {"silent terminal: time to first screen ms": (shown_at - start_time) * 1000}
        # Ctrl-C, and Esc in the interrupt dialogue: status 1
        keys(fd, "\x03", "ESC = Quit")
        os.write(fd, b"\x1b")
        read_until(fd, quiet=0.5)
    finally:
        answers = kept
        results["exit status"] = finish(pid, fd, directory)
    return results


def data_entry_run(program, term, locale, rows, columns):
    """The first screen, and one observation typed (its characters and
    Enter, which scrolls the listing) after the window has filled."""
    pid, fd, directory = start(program, term, locale, rows, columns)
    results = {}
    try:
        results["first screen"] = update(fd, b"key now -->")[0]
        for text in ("k", "\r", "\r", " ", "\r", "\r", "\r", " ", "\r"):
            keys(fd, text)
        for value in OBSERVATIONS[:25]:
            keys(fd, value + "\r")
        results["one observation typed and scrolled"] = figure(fd, "10.4\r")
        keys(fd, "q\r")
        for _ in range(4):
            keys(fd, " ")
        os.write(fd, b"x")
        read_until(fd, quiet=0.5)
    finally:
        results["exit status"] = finish(pid, fd, directory)
    return results


def sixel_plot_run(program, term, locale, rows, columns, cell):
    global answers
    answers = sixel_answers(*cell)
    pid, fd, directory = start(program, term, locale, rows, columns)
    results = {}
    try:
        plot = to_the_pp_plot(fd, None)
        screen = SixelScreen(cell)
        results["P-P plot bytes"] = len(plot)
        results["P-P sixel image"] = sixel_figure(screen.paint(plot)[-1:])
        results["P-P print prompt bytes"] = len(keys(fd, " ", "\x1bP"))
        keys(fd, "x")
        for text in (" ", "r"):
            keys(fd, text)
        os.write(fd, b"x")
        read_until(fd, quiet=0.5)
    finally:
        results["exit status"] = finish(pid, fd, directory)
    return results


def decode_sixel(image):
    """The pixels of one sixel image (DCS string): rows of colour numbers,
    None where the image leaves the screen as it was; and its palette."""
    body = image[image.index(b"q") + 1:-2]
    width = height = 0
    i = 0
    if body.startswith(b'"'):
        end = i + 1
        while end < len(body) and body[end:end + 1] in b"0123456789;":
            end += 1
        numbers = [int(n) for n in body[1:end].split(b";")]
        width, height = numbers[2], numbers[3]
        i = end
    rows = [[None] * width for _ in range(height)]
    palette, colour, x, band = {}, 0, 0, 0
    while i < len(body):
        ch = body[i]
        if ch == ord("#"):
            end = i + 1
            while end < len(body) and body[end:end + 1] in b"0123456789;":
                end += 1
            numbers = [int(n) for n in body[i + 1:end].split(b";")]
            colour = numbers[0]
            if len(numbers) == 5:
                palette[colour] = tuple(round(n * 255 / 100) for n in numbers[2:])
            i = end
            continue
        count = 1
        if ch == ord("!"):
            end = i + 1
            while body[end:end + 1].isdigit():
                end += 1
            count = int(body[i + 1:end])
            i = end
            ch = body[i]
        if ch == ord("$"):
            x = 0
        elif ch == ord("-"):
            x, band = 0, band + 6
        elif 63 <= ch <= 126:
            bits = ch - 63
            for _ in range(count):
                for row in range(6):
                    if bits & (1 << row) and band + row < height and x < width:
                        rows[band + row][x] = colour
                x += 1
        i += 1
    return rows, palette


def img2sixel_size(rows, palette):
    """The bytes img2sixel (-E size) makes of these pixels, or 0 without it."""
    if not shutil.which("img2sixel"):
        return 0
    height, width = len(rows), len(rows[0])
    pixels = bytearray()
    for row in rows:
        for colour in row:
            pixels += bytes(palette.get(colour, (0, 0, 0)))
    with tempfile.NamedTemporaryFile(suffix=".ppm") as ppm:
        ppm.write(b"P6\n%d %d\n255\n" % (width, height) + pixels)
        ppm.flush()
        out = subprocess.run(["img2sixel", "-E", "size", ppm.name], capture_output=True, check=True)
    return len(out.stdout)


class SixelScreen:
    """The terminal's pixels as the images painted them, so that a partial
    image is compared with img2sixel's image of the same screen region."""

    def __init__(self, cell):
        self.cell = cell
        self.pixels = {}
        self.palette = {}

    def paint(self, data):
        """Paints each image in data; returns (bytes, img2sixel bytes) of each."""
        figures = []
        at = 0
        for image in sixel_images(data):
            start = data.index(image, at)
            at = start + len(image)
            move = data.rfind(b"\x1b[", 0, start)
            row, _, col = data[move + 2:data.index(b"H", move)].partition(b";")
            top = (int(row) - 1) * self.cell[1]
            left = (int(col or b"1") - 1) * self.cell[0]
            rows, palette = decode_sixel(image)
            self.palette = palette or self.palette
            for y, line in enumerate(rows):
                for x, colour in enumerate(line):
                    if colour is not None:
                        self.pixels[(left + x, top + y)] = colour
            region = [[self.pixels.get((left + x, top + y), 0) for x in range(len(rows[0]))]
                      for y in range(len(rows))]
            figures.append(Figure((len(image), img2sixel_size(region, self.palette))))
        return figures


class SixelFigure(Figure):
    def __str__(self):
        size, limit = self
        if not limit:
            return f"{size} B"
        verdict = "ok" if size <= SIXEL_RATIO * limit else "OVER"
        return f"{size} B / img2sixel {limit} B = {size / limit:.2f} {verdict}"


def sixel_figure(figures):
    """All the images of one update against img2sixel's for the same regions."""
    return SixelFigure((sum(f[0] for f in figures), sum(f[1] for f in figures)))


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
        to_the_pp_plot(fd, None, last=False)
        results["P-P plot"] = figure(fd, "n", "Frequencies")
        results["P-P print prompt"] = figure(fd, " ", "Screen")
        # an Epson dump into the printer file, which polls the keyboard at
        # every pixel, until the fit's text screen is back
        sent = time.monotonic()
        os.write(fd, b"e")
        back, _, back_at = update(fd, b"End of Regret")
        results["Epson dump until text ms"] = (back_at - sent) * 1000
        results["back to text after the dump"] = back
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
        echo = [figure(fd, c) for c in "10.3"]
        results["new value echo"] = Figure((sum(e[0] for e in echo), sum(e[1] for e in echo)))
        results["regret echo (Enter)"] = figure(fd, "\r", "Regret")
        results["curve update"] = figure(fd, " ", "Monitoring")
        results["next prompt (Esc)"] = figure(fd, "\x1b", "Value")
        results["one new value in all"] = Figure((sum(r[0] for r in results.values()),
                                                  sum(r[1] for r in results.values())))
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
        results["CC plot"] = figure(fd, " ", "Capability Curves")
        results["CC cursor shown"] = figure(fd, "v", "Index")
        results["CC cursor step"] = figure(fd, "\x1b[C")
        results["CC cursor Tab step"] = figure(fd, "\t")
        for text in ("\x1b", "\x1b", "n", " ", "c"):
            keys(fd, text)
        results["limits plot"] = figure(fd, " ", "Confidence Limits")
        results["limits cursor shown"] = figure(fd, "v", "Idx")
        results["limits cursor step"] = figure(fd, "\x1b[C")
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
        sixel = answers != TMUX_ANSWERS
        plot, data, _ = update(fd, b"\x1bP" if sixel else b"Capability Curves")
        screen = SixelScreen(answers_cell)
        results["CC plot"] = sixel_figure(screen.paint(data)) if sixel else plot
        for name, text in (("value cursor shown", "v"), ("cursor step", "\x1b[C"),
                           ("cursor Tab step", "\t")):
            step, data = typed(fd, text)
            results[name] = sixel_figure(screen.paint(data)) if sixel else step
            if sixel:
                results[name + ": images"] = len(sixel_images(data))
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
        elif isinstance(values[0], Figure):
            print(f"  {key:42} " + "; ".join(sorted(set(str(v) for v in values))))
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
    parser.add_argument("--graphics", help="TOLVANEX_GRAPHICS for the program (halfblock, say)")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    cc_plot = args.cc_plot or os.path.join(os.path.dirname(program), "bench", "tolvanex-bench-cc-plot")
    setting = f"TERM={args.term} LC_ALL={args.locale}, {args.runs} runs"
    global answers, graphics
    graphics = args.graphics
    if graphics:
        setting += f", TOLVANEX_GRAPHICS={graphics}"
    if args.idle:
        report(f"waiting, {setting}, 80x25", [idle_run(program, args.term, args.locale)
                                              for _ in range(args.runs)])
        report(f"terminal closed under nohup, {setting}, 80x25",
               [lost_terminal_run(program, args.term, args.locale) for _ in range(args.runs)])
        return
    if args.sixel:
        for rows, columns, cell in ((25, 80, (8, 16)), (30, 100, SIXEL_CELL), (50, 160, SIXEL_CELL)):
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
    report(f"{setting}, 80x25, a terminal that answers nothing",
           [silent_start_run(program, args.term, args.locale) for _ in range(args.runs)])
    for rows, columns in ((25, 80), (50, 160)):
        size = f"{columns}x{rows}"
        report(f"Text screens, {setting}, {size}",
               [data_entry_run(program, args.term, args.locale, rows, columns) for _ in range(args.runs)])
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
