#!/usr/bin/env python3
"""Measures what tolvanex sends to a terminal, through a pseudo-terminal of
80x25: the time from start to the first screen shown, the bytes of that
screen, of a full-screen window redrawn (the set-up screen after K), of one
character typed at a prompt (and one Backspace), and of the whole screen
drawn again after the terminal has been resized.

    bench/terminal_output.py PATH_TO_TOLVANEX [--runs N] [--term TERM] [--locale LOCALE]

The program runs in a fresh temporary directory and is ended with Q at the
set-up's quit prompt."""

import argparse
import fcntl
import os
import pty
import select
import shutil
import statistics
import struct
import tempfile
import termios
import time

QUIET = 0.25  # seconds without output that end a screen update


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
        data += chunk
        if seen_at is None and needle in data:
            seen_at = time.monotonic()
    return data, seen_at


def one_run(program, term, locale):
    directory = tempfile.mkdtemp(prefix="tvx-bench-")
    env = dict(os.environ, TERM=term, LC_ALL=locale)
    env.pop("ESCDELAY", None)
    start = time.monotonic()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.chdir(directory)
        os.execve(program, [program], env)
    try:
        first, shown_at = read_until(fd, b"key now -->")
        results = {"first screen bytes": len(first), "time to first screen ms": (shown_at - start) * 1000}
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
        _, status = os.waitpid(pid, 0)
        os.close(fd)
        shutil.rmtree(directory, ignore_errors=True)
    results["exit status"] = os.waitstatus_to_exitcode(status)
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--locale", default="C.UTF-8")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    runs = [one_run(program, args.term, args.locale) for _ in range(args.runs)]
    print(f"TERM={args.term} LC_ALL={args.locale}, {args.runs} runs, 80x25")
    for key in runs[0]:
        values = [run[key] for run in runs]
        if key.endswith("ms"):
            print(f"  {key:28} median {statistics.median(values):7.1f}  max {max(values):7.1f}")
        else:
            print(f"  {key:28} {sorted(set(values))}")


if __name__ == "__main__":
    main()
