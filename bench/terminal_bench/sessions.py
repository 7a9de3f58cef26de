"""The keys of the sessions the benchmark measures."""

OBSERVATIONS = ("10.2 9.8 10.5 10.1 9.6 10.3 10.0 9.9 10.7 10.4 9.5 10.2 10.1 9.7 10.6 "
                "10.0 9.8 10.3 10.2 9.9 10.4 10.1 9.6 10.5 10.0 9.7 10.2 10.3 9.9 10.1").split()

# From the first screen to the first observation: keyboard input, the
# default names, single values, no moving statistics, the default name.
TO_DATA_ENTRY = ("k", "\r", "\r", " ", "\r", "\r", "\r", " ", "\r")


def to_the_menu(terminal, observations=OBSERVATIONS):
    """From the first screen through data entry and the summary to the
    Process Capability MENU."""
    terminal.read_until(b"key now -->")
    for text in TO_DATA_ENTRY:
        terminal.keys(text)
    for value in observations:
        terminal.keys(value + "\r")
    terminal.keys("q\r")
    for _ in range(4):
        terminal.keys(" ")


def to_the_pp_plot(terminal, needle="Frequencies", last=True):
    """From the first screen to the P-P plot (a keyboard session of 30
    observations, a quadratic regret with target 10, the index fit with the
    defaults); returns what the plot sent (until needle shows, when
    given). Without last it stops before the key that shows the plot."""
    to_the_menu(terminal)
    for text in ("r", "s", "2", "y", "10\r", " ", "i", "\r", "\r"):
        terminal.keys(text)
    return terminal.keys("n", needle) if last else b""
