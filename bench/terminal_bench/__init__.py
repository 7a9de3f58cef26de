"""The terminal benchmark's parts (bench/terminal_output.py runs them): the
program on a pseudo-terminal (pty_terminal), what a terminal emulator makes
of its output and each update's bound (screen_model), its sixel images
against img2sixel's (sixel), the keys of the sessions measured (sessions),
and the measurements themselves (runs)."""
