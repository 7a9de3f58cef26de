"""Sixel images in the program's output, each held against img2sixel's
(-E size) image of the same screen region, as that region stands once the
image is painted: the images are read by the tests' own sixel decoder
(tests/support/sixel_decoder.h, through bench/tolvanex-bench-sixel-regions
beside the program)."""

import os
import shutil
import subprocess
import tempfile

SIXEL_RATIO = 1.1  # a sixel image's bytes, this much img2sixel's for it


def sixel_images(data):
    """The DCS strings (sixel images) in data."""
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


def img2sixel_size(ppm):
    """The bytes img2sixel (-E size) makes of a PPM picture, or 0 without it."""
    if not shutil.which("img2sixel"):
        return 0
    out = subprocess.run(["img2sixel", "-E", "size", ppm], capture_output=True, check=True)
    return len(out.stdout)


class SixelFigure(tuple):
    """An image's bytes and img2sixel's for the same region."""

    def __str__(self):
        size, limit = self
        if not limit:
            return f"{size} B"
        verdict = "ok" if self.within() else "OVER"
        return f"{size} B / img2sixel {limit} B = {size / limit:.2f} {verdict}"

    def within(self):
        size, limit = self
        return not limit or size <= SIXEL_RATIO * limit


def sixel_figure(figures):
    """All the images of one update against img2sixel's for the same regions."""
    return SixelFigure((sum(f[0] for f in figures), sum(f[1] for f in figures)))


class SixelScreen:
    """The terminal's pixels as the images painted them, from the start:
    each update's images against img2sixel's images of their regions."""

    def __init__(self, regions_program, cell):
        self.program = regions_program
        self.cell = cell
        self.stream = b""
        self.seen = 0

    def paint(self, data):
        """Paints the images in data; returns a SixelFigure for each."""
        self.stream += data
        with tempfile.TemporaryDirectory(prefix="tvx-sixel-") as folder:
            out = subprocess.run([self.program, str(self.cell[0]), str(self.cell[1]), folder],
                                 input=self.stream, capture_output=True, check=True)
            lines = out.stdout.decode().split("\n")[:-1]
            figures = [SixelFigure((int(size), img2sixel_size(path)))
                       for size, path in (line.split(" ", 1) for line in lines[self.seen:])]
        self.seen = len(lines)
        return figures


def regions_program(tolvanex):
    """The decoder's program beside tolvanex in its build directory."""
    return os.path.join(os.path.dirname(tolvanex), "bench", "tolvanex-bench-sixel-regions")
