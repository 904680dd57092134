"""The table in each felt colour, and what is printed or stands on it."""

from chips import roll
from palette import BLACK, BRASS, FELTS, GOLD, INK, NIGHT, RED, WHITE, darker, lamplight, mix
from svg import circle, document, frame, halo, hatching, line, linear, path, place, radial, rect

_RAIL = 55
_WOOD = linear("#2A170E", "#5A3722", "#2A170E", towards=(1, 0))


def _edge(out):
    """The outline that runs the given distance outside the felt's edge, open at the top."""
    rx, ry = 1160 + out, 460 + out
    return f"M{1280 - rx} 0V600A{rx} {ry} 0 0 0 {1280 + rx} 600V0"


def _band(inner, outer, colour, **style):
    return path(f"{_edge(inner)}Z{_edge(outer)}Z", colour, fill_rule="evenodd", **style)


def _table(lit, dark):
    """The cloth in one colour; the rail and the shading at its edge are drawn over it."""
    felt = radial(*lamplight(lit, dark), at=(0.5, 0.58), reach=0.6)
    return rect(0, 0, 2560, 1440, 0, NIGHT) + path(_edge(1), felt)


def _rail():
    """What every table has round its cloth: a line of brass, shade, and the wooden rail."""
    shade = (_band(-reach, 1, BLACK, fill_opacity=0.07) for reach in (24, 16, 10, 5))
    # The rail is rounded by ever narrower and lighter bands.
    wood = (
        _band(2.4 * step, _RAIL - 3.1 * step, mix("#22130C", "#5E3B26", (step / 9) ** 1.4))
        for step in range(10)
    )
    return (
        _band(-47, -45, BRASS, fill_opacity=0.16)
        + "".join(shade)
        + "".join(wood)
        + _band(-1.5, 1.5, "#C9A24E")
        + _band(_RAIL - 1.5, _RAIL + 1.5, "#C9A24E")
    )


def _shoe():
    edges = ((57, y, 183, y) for y in range(43, 70, 3))
    return (
        halo(36, 20, 168, 216, 16, BLACK, 22, 0.55)
        + rect(34, 12, 172, 226, 16, _WOOD, stroke=BRASS, stroke_width=2.5)
        + rect(48, 26, 144, 196, 6, "#120A06")
        + rect(57, 40, 126, 40, 2, linear("#B9B19E", "#F6F0E1"))
        + hatching(edges, "#8D8573", 0.9)
        + rect(50, 28, 140, 12, 3, GOLD)
    )


def _shoe_lip():
    """What holds the next card, which the scene lays between the shoe and this."""
    return (
        path("M35 190V222Q35 238 51 238H86C86 196 154 196 154 238H189Q205 238 205 222V190Z", _WOOD)
        + line(
            "M35 190H205V222Q205 238 189 238H154C154 196 86 196 86 238H51Q35 238 35 222Z",
            BRASS,
            2.5,
        )
        + line("M44 198H196", BRASS, 1, stroke_opacity=0.5)
    )


def _discard():
    return (
        halo(38, 28, 164, 214, 16, BLACK, 14, 0.4)
        + rect(38, 24, 164, 216, 16, BLACK, fill_opacity=0.35)
        + frame(38, 22, 164, 216, 16, darker("#5A3722", 0.2), 12)
        + frame(32, 16, 176, 228, 22, BRASS, 2)
        + frame(44, 28, 152, 204, 10, BRASS, 1, stroke_opacity=0.6)
        + path("M54 29H150L45 170V38Z", WHITE, fill_opacity=0.05)
    )


def _rack():
    """The dealer's chips, in a tray that is open at the top."""
    rolls = ((1, 13), (2, 16), (3, 14), (4, 17), (6, 12), (5, 17), (3, 15), (2, 13), (1, 16))
    groove = linear("#070403", "#24160D", "#070403", towards=(1, 0))
    return (
        halo(24, -40, 812, 236, 22, BLACK, 22, 0.55)
        + rect(22, -40, 816, 236, 22, _WOOD, stroke=BRASS, stroke_width=2.5)
        + "".join(
            place(86 + 86 * at, 176, rect(-40, -190, 80, 192, 6, groove), roll(*chips))
            for at, chips in enumerate(rolls)
        )
    )


def _ribbon():
    """A printed ribbon with round ends. Its middle line has radius 1400 and dips to (560, 140)."""
    shape = (
        "M45.3 69.9A1426 1426 0 0 0 1074.7 69.9A26 26 0 0 0 1055.9 21.4"
        "A1374 1374 0 0 1 64.1 21.4A26 26 0 0 0 45.3 69.9Z"
    )
    return (
        path(shape, BLACK, fill_opacity=0.12)
        + line(shape, BRASS, 2.5, stroke_opacity=0.6)
        + path(
            "M560 127l9 13-9 13-9-13ZM526 133l5 7-5 7-5-7ZM594 133l5 7-5 7-5-7Z",
            BRASS,
            fill_opacity=0.7,
        )
    )


# Where the pips of each face of a die sit on a 3 x 3 grid, row by row.
_PIPS = ((), (4,), (0, 8), (0, 4, 8), (0, 2, 6, 8), (0, 2, 4, 6, 8), (0, 2, 3, 5, 6, 8))


def _die(value):
    """A die seen from above, 64 across, with a rim that still shows when it is drawn small."""
    colour = RED if value in (1, 4) else INK
    pips = (
        circle(64 * (0.22 + 0.28 * (pip % 3)), 64 * (0.22 + 0.28 * (pip // 3)), 6.08, colour)
        for pip in _PIPS[value]
    )
    return rect(1.1, 1.1, 61.8, 61.8, 10.4, linear(WHITE, "#E4DCCB"), stroke="#9C8F77",
                stroke_width=2.2) + "".join(pips)


def pictures():
    for name, colours in FELTS.items():
        yield f"Table/{name}", document(2560, 1440, _table(*colours))
    yield "Table/rail", document(2560, 1440, _rail())
    yield "Table/ribbon", document(1120, 180, _ribbon())
    yield "Table/rack", document(860, 220, _rack())
    yield "Table/shoe", document(240, 260, _shoe())
    yield "Table/shoeLip", document(240, 260, _shoe_lip())
    yield "Table/discard", document(240, 260, _discard())
    for value in range(1, 7):
        yield f"Table/die{value}", document(64, 64, _die(value))
