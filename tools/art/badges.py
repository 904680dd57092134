"""The discs that stand beside a poker seat's bet: what the player did last, the blinds and the
button. Each reads at a glance by its colour and its mark, at 42 units high."""

from palette import BRASS_DARK, INK, IVORY, RED, WHITE, darker, lighter
from svg import circle, document, line, linear, path, place, ring, text


def _disc(colour, mark):
    return place(
        32,
        32,
        circle(0, 2, 29, "#00000055"),
        circle(0, 0, 29, linear(lighter(colour, 0.25), colour, darker(colour, 0.25))),
        ring(0, 0, 25, WHITE, 2.5, stroke_opacity=0.55),
        mark,
    )


def _letters(words, size=24, fill=WHITE):
    return text(words, 0, size * 0.36, size, fill)


_BADGES = {
    "check": ("#2E8B57", line("M-12 1L-3 10L13-9", WHITE, 6)),
    "call": ("#2F6FA8", line("M-12-5H12M-12 6H12", WHITE, 5.5)),
    "bet": ("#B7862C", ring(0, 0, 12, WHITE, 5) + circle(0, 0, 4, WHITE)),
    "raise": ("#D9682B", line("M0 13V-11M-11 0L0-12L11 0", WHITE, 6)),
    "allIn": (RED, path("M0-16L4-5H15L6 2L10 13L0 6L-10 13L-6 2L-15-5H-4Z", WHITE)),
    "fold": ("#5D6670", line("M-10-10L10 10M10-10L-10 10", WHITE, 6)),
    "smallBlind": ("#7B8794", _letters("SB", 20)),
    "bigBlind": (BRASS_DARK, _letters("BB", 20)),
    "dealer": (IVORY, _letters("D", 28, INK)),
}


def pictures():
    for name, (colour, mark) in _BADGES.items():
        yield f"Badge/{name}", document(64, 64, _disc(colour, mark))
    # A ring for the turn timer to sweep, tinted from the code as time runs out.
    yield "Seat/timer", document(160, 160, ring(80, 80, 74, WHITE, 10))
