"""The program on a pseudo-terminal of its own, in a fresh directory: what
this side answers to its start-up queries (as tmux does, or as a sixel
terminal), the keys it types, and every byte the program sends, read as a
terminal emulator reads them (screen_model.Model)."""

import fcntl
import os
import pty
import select
import shutil
import signal
import struct
import tempfile
import termios
import time

from .screen_model import Figure, Model, bound

QUIET = 0.25  # seconds without output that end a screen update

# What the terminal answers to ESC [ 16 t and ESC [ c.
TMUX_ANSWERS = {b"\x1b[16t": b"", b"\x1b[c": b"\x1b[?1;2c"}
SIXEL_CELL = (10, 20)


def sixel_answers(cell):
    """The answers of a sixel terminal with cells of cell (width, height)."""
    width, height = cell
    return {b"\x1b[16t": b"\x1b[6;%d;%dt" % (height, width), b"\x1b[c": b"\x1b[?63;1;2;4;6;9;15;22c"}


class Terminal:
    """One run of a program on a pseudo-terminal."""

    def __init__(self, program, term, locale, rows=25, columns=80, answers=None, graphics=None,
                 ignore_hangup=False):
        self.answers = dict(TMUX_ANSWERS if answers is None else answers)
        self.model = Model(rows, columns)
        self.directory = tempfile.mkdtemp(prefix="tvx-bench-")
        self.started = time.monotonic()
        env = dict(os.environ, TERM=term, LC_ALL=locale)
        env.pop("ESCDELAY", None)
        env.pop("TOLVANEX_GRAPHICS", None)
        if graphics:
            env["TOLVANEX_GRAPHICS"] = graphics
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            if ignore_hangup:
                signal.signal(signal.SIGHUP, signal.SIG_IGN)
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
            os.chdir(self.directory)
            os.execve(program, [program], env)

    def answer_queries(self, chunk):
        for query, reply in self.answers.items():
            if query in chunk and reply:
                os.write(self.fd, reply)

    def read_until(self, needle=None, quiet=QUIET, limit=10.0):
        """Reads until needle has been seen (if given) and the output has then
        been quiet for a while; returns the bytes and when needle arrived."""
        data = b""
        seen_at = None if needle else time.monotonic()
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.fd], [], [], quiet)
            if not ready:
                if seen_at is not None:
                    break
                continue
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            self.answer_queries(chunk)
            self.model.feed(chunk)
            data += chunk
            if seen_at is None and needle in data:
                seen_at = time.monotonic()
        return data, seen_at

    def update(self, needle=None, quiet=QUIET, limit=10.0):
        """read_until, with the update's bound: a Figure, the bytes, and when
        needle came."""
        before = self.model.cells()
        data, seen_at = self.read_until(needle, quiet, limit)
        return Figure((len(data), bound(before, self.model.cells()))), data, seen_at

    def typed(self, text, needle=None):
        """Types text and reads the answer until it is quiet (and shows
        needle): the update's Figure and its bytes."""
        os.write(self.fd, text.encode())
        figure, data, seen_at = self.update(needle.encode() if needle else None)
        if needle and seen_at is None:
            raise RuntimeError(f"no {needle!r} after {text!r}")
        return figure, data

    def keys(self, text, needle=None):
        """Types text and reads the answer until it is quiet (and shows needle)."""
        return self.typed(text, needle)[1]

    def figure(self, text, needle=None):
        """Types text: the bytes of the answer against their bound."""
        return self.typed(text, needle)[0]

    def leave(self, text):
        """Types the keys that end the program, and reads what it sends last."""
        os.write(self.fd, text.encode())
        self.read_until(quiet=0.5)

    def resize(self, rows, columns):
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.model.resize(rows, columns)

    def finish(self):
        """Waits for the program to end (killing it after 5 s, as when a step
        went wrong) and returns its exit status."""
        deadline = time.monotonic() + 5
        while True:
            done, status = os.waitpid(self.pid, os.WNOHANG)
            if done:
                break
            if time.monotonic() > deadline:
                os.kill(self.pid, signal.SIGKILL)
                _, status = os.waitpid(self.pid, 0)
                break
            self.read_until(quiet=0.1, limit=0.2)
        os.close(self.fd)
        shutil.rmtree(self.directory, ignore_errors=True)
        return os.waitstatus_to_exitcode(status)
