"""What the terminal shows, as a VT terminal emulator (pyte) reads the
program's output, and the bound of each update: the changed cells, one
cursor move to each run of them, and the colour changes they need."""

import sys

try:
    import pyte
except ImportError:  # Debian's python3-pyte, under another interpreter
    sys.path.append("/usr/lib/python3/dist-packages")
    import pyte
import pyte.graphics

BOUND_RATIO = 1.3  # an update's bytes may be this much its bound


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
    """The terminal's cells as the program's output leaves them."""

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


class Figure(tuple):
    """An update's bytes and its bound."""

    def __str__(self):
        size, limit = self
        if not limit:
            return f"{size} B"
        verdict = "ok" if self.within() else "OVER"
        return f"{size} B / bound {limit} B = {size / limit:.2f} {verdict}"

    def within(self):
        size, limit = self
        return not limit or size <= BOUND_RATIO * limit
