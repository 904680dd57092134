"""Card faces and backs, and the shadow and highlight frames that lie under them."""

import courts
from palette import BLACK, BRASS, BRASS_LIGHT, GOLD, IVORY, WHITE, darker, lighter
from suits import COLOURS, pip
from svg import (
    around,
    circle,
    document,
    frame,
    halo,
    hatching,
    line,
    linear,
    mirrored,
    path,
    place,
    polar,
    radial,
    rect,
    ring,
    star,
    text,
)

WIDTH, HEIGHT, CORNER = 140, 196, 12
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")
_FIGURES = {"J": courts.jack, "Q": courts.queen, "K": courts.king}
_EDGE = "#CFC7B4"


def _stock():
    paper = linear(WHITE, IVORY, "#F3ECDC")
    return rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, CORNER, paper, stroke=_EDGE, stroke_width=1)


def _index(rank, suit):
    colour = COLOURS[suit]
    if rank == "10":  # set tight, so that it shows in the same strip as a single figure
        digits = text("1", 11, 0, 54, colour) + text("0", 40, 0, 54, colour)
        label = place(8, 51, digits, scale=(0.84, 1))
    else:
        label = text(rank, 28, 51, 54, colour)
    return label + pip(suit, 27, 77, 31)


def _large_pip(suit, x, y, size):
    colour = COLOURS[suit]
    return pip(suit, x, y, size, linear(lighter(colour, 0.14), darker(colour, 0.12)))


def _ace(suit):
    leaf = path("M0 0Q-1-7 5-11Q7-4 0 0ZM0 0Q-8-2-9-9Q-1-8 0 0Z", BRASS)
    branch = (place(*polar(43, angle), leaf, turn=angle - 84) for angle in range(56, 180, 17))
    wreath = mirrored(*branch)
    return (
        place(81, 136, wreath)
        + _large_pip(suit, 81, 131, 68)
        + place(81, 132, path(star(4, 12, 3.4), GOLD))
    )


def _portrait(*figure):
    """The figure, standing on a brass rule that hides the hem of its robe."""
    return (
        place(82, 90, *figure, scale=0.97)
        + rect(20, 186, 114, 4, 0, "#F4EEDF")
        + line("M14 186.5H134", BRASS, 2)
    )


def face(rank, suit):
    if rank in _FIGURES:
        picture = _portrait(courts.backdrop(suit), _FIGURES[rank](suit))
    else:
        picture = _ace(suit) if rank == "A" else _large_pip(suit, 86, 139, 84)
    return _stock() + picture + _index(rank, suit)


def joker():
    letters = (text(letter, 19, 30 + 23 * i, 26, "#5B35A0") for i, letter in enumerate("JOKER"))
    return _stock() + _portrait(courts.backdrop(3), courts.joker()) + "".join(letters)


# The patterns of the backs keep within 55 by 83 of the origin.
def _lattice():
    spans = ((max(-55, -83 - drop), min(55, 83 - drop), drop) for drop in range(-132, 133, 11))
    return mirrored(hatching(((a, a + drop, b, b + drop) for a, b, drop in spans), WHITE, 0.7, 0.3))


def _sunburst():
    def spoke(angle):
        x, y = polar(1000, angle)
        reach = min(55 / max(abs(x), 1), 83 / max(abs(y), 1))
        return 0, 0, x * reach, y * reach

    return hatching(map(spoke, range(0, 360, 6)), BRASS, 0.7, 0.5)


def _scales():
    rows = (
        f"M{-55 + row % 2 * 11} {-82 + row * 11}" + "q11 20 22 0" * (5 - row % 2)
        for row in range(15)
    )
    return "".join(line(row, BRASS, 0.8, stroke_opacity=0.5) for row in rows)


def _stars():
    spots = ((x * 15, y * 14.6 - 7) for x in range(-3, 4) for y in range(-5, 6) if (x + y) % 2)
    outlines = (f"M{x} {y:g}q1 6 6 7q-5 1-6 7q-1-6-6-7q5-1 6-7" for x, y in spots)
    return "".join(path(outline, BRASS, fill_opacity=0.5) for outline in outlines)


def _nested_diamonds():
    inner = hatching(((0, 8.3 * i, 5.5 * i, 0) for i in range(5, 11)), BRASS, 0.9)
    outer = hatching(((55, 8.3 * i, 5.5 * i, 83) for i in range(1, 10)), BRASS, 0.7, 0.4)
    return around(2, mirrored(inner, outer))


def _waves():
    rows = (f"M-55 {y}q5.5 6 11 0" + "t11 0" * 9 for y in range(-77, 78, 11))
    return "".join(line(row, WHITE, 0.8, stroke_opacity=0.35) for row in rows)


_BACKS = {
    "cardBack": ("#951A30", _lattice),
    "CardBack1": ("#1D3F86", _sunburst),
    "CardBack2": ("#12604A", _scales),
    "CardBack3": ("#4F2C8A", _stars),
    "CardBack4": ("#1C2029", _nested_diamonds),
    "CardBack5": ("#B4531A", _waves),
}


def back(name="cardBack"):
    colour, pattern = _BACKS[name]
    return _stock() + place(
        WIDTH / 2,
        HEIGHT / 2,
        rect(-63, -91, 126, 182, 7, radial(lighter(colour, 0.08), darker(colour), reach=0.75)),
        pattern(),
        frame(-56, -84, 112, 168, 3, BRASS, 1.6),
        path(star(16, 35, 28), GOLD),
        circle(0, 0, 26, darker(colour, 0.35)),
        ring(0, 0, 23, BRASS, 0.8),
        text("Q", 0, 8.5, 33, BRASS_LIGHT, serif=True),
        around(2, path("M0-72L5-62L0-52L-5-62Z", GOLD, stroke=darker(colour), stroke_width=1.5)),
    )


def _highlight(colour, rim):
    box = (17, 17, WIDTH + 6, HEIGHT + 6, CORNER + 3)
    return halo(*box, colour, 16, 0.8) + frame(
        18.5, 18.5, WIDTH + 3, HEIGHT + 3, CORNER + 1.5, rim, 4
    )


def _shadow():
    box = (24, 29, WIDTH - 8, HEIGHT - 8, CORNER)
    return rect(*box, BLACK, fill_opacity=0.5) + halo(*box, BLACK, 15, 0.5)


def pictures():
    for card in range(52):
        yield f"Card/{card}", document(WIDTH, HEIGHT, face(RANKS[card // 4], card % 4))
    yield "JokerCard", document(WIDTH, HEIGHT, joker())
    for name in _BACKS:
        yield f"cardBack/{name}", document(WIDTH, HEIGHT, back(name))
    yield "Card/shadow", document(180, 236, _shadow())
    yield "Card/frameUser", document(180, 236, _highlight("#FFD666", "#F2CE6E"))
    yield "Card/frameEnemy", document(180, 236, _highlight("#FF3B52", "#F0475C"))
