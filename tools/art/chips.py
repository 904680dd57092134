"""The fifteen denominations of the chip bar, the chip of 50 that only some tables stack, and the
two tokens."""

from palette import BLACK, BRASS, BRASS_DARK, BRASS_LIGHT, GOLD, INK, IVORY, WHITE, darker, lighter
from svg import arc, around, circle, document, line, linear, path, place, radial, rect, ring
from svg import star, text

SIZE = 112
_LIGHT, _DARK = (linear(WHITE, "#EDE5D2"), INK), (linear("#2A303C", "#0E1117"), BRASS_LIGHT)

# Label, clay, edge spots, number of spots, centre. Rich chips have dark centres.
_DENOMINATIONS = (
    ("1", "#8794A1", IVORY, 8, _LIGHT),
    ("5", "#D0243F", IVORY, 8, _LIGHT),
    ("10", "#2569D6", IVORY, 8, _LIGHT),
    ("25", "#1C9E5E", IVORY, 8, _LIGHT),
    ("100", "#252A34", IVORY, 8, _LIGHT),
    ("1K", "#E8A426", IVORY, 6, _LIGHT),
    ("50K", "#7440C9", IVORY, 6, _LIGHT),
    ("1M", "#E5508F", IVORY, 6, _LIGHT),
    ("50M", "#12A9B8", IVORY, 6, _LIGHT),
    ("1B", "#EA6420", INK, 6, _LIGHT),
    ("50B", "#8DBF2E", INK, 10, _DARK),
    ("1T", "#7C1530", BRASS, 10, _DARK),
    ("1 QUAD", "#1B2F7A", BRASS, 10, _DARK),
    ("1 QUIN", "#E9EDF2", "#7440C9", 12, _DARK),
    ("1 SXT", "#DDB246", INK, 12, _DARK),
)
# Not on the chip bar, so it stands apart from the indices above.
_FIFTY = ("50", "#8A5A2B", IVORY, 8, _LIGHT)


def _label(label, colour):
    if " " in label:
        first, second = label.split()
        return text(first, 0, 1, 28 if len(first) < 3 else 17, colour) + text(
            second, 0, 16, 14, colour
        )
    size = {1: 36, 2: 31, 3: 24}[len(label)]
    return text(label, 0, size * 0.36, size, colour)


def _chip(label, clay, spots, count, centre):
    paper, ink = centre
    half = 66 / count
    butt = dict(stroke_linecap="butt")
    return circle(0, 1.5, 54, darker(clay, 0.5)) + place(
        0,
        -1,
        circle(0, 0, 54, linear(lighter(clay, 0.14), darker(clay, 0.16))),
        around(count, line(arc(47.5, -half, half), spots, 13, **butt)),
        around(count, circle(0, -47.5, 1.7, spots, transform=f"rotate({180 / count:g})")),
        ring(0, 0, 53.3, linear((0, WHITE, 0.55), (0.5, WHITE, 0), (1, BLACK, 0.3)), 1.4),
        ring(0, 0, 40.5, darker(clay, 0.25), 1.2),
        ring(0, 0, 36.3, spots, 1.4, stroke_dasharray="4.5 3.1", **butt),
        circle(0, 0, 32, paper, stroke=darker(clay, 0.35), stroke_width=1.2),
        _label(label, ink),
    )


def chip(index):
    """A denomination, drawn round the origin."""
    return _chip(*_DENOMINATIONS[index])


def edge(index):
    """What shows of a chip that lies under another."""
    _, clay, spots, _, _ = _DENOMINATIONS[index]
    dashes = dict(stroke_dasharray="14 22.2", stroke_linecap="butt")
    return circle(0, 0, 54, darker(clay, 0.25), stroke=darker(clay, 0.6), stroke_width=2) + ring(
        0, 0, 46, darker(spots, 0.15), 14, **dashes
    )


def roll(index, count):
    """Chips standing on edge in a rack, seen from above. The last of them ends at the origin."""
    _, clay, spots, _, _ = _DENOMINATIONS[index]
    chips = (
        rect(-38, -9 * n, 76, 8, 2, clay)
        + "".join(rect(x + n * n * 7 % 23, -9 * n, 12, 8, 0, spots) for x in (-36, 2))
        for n in range(1, count + 1)
    )
    roundness = linear((0, BLACK, 0.7), (0.4, BLACK, 0.05), (1, BLACK, 0.75), towards=(1, 0))
    return "".join(chips) + rect(-38, -9 * count, 76, 9 * count, 2, roundness)


def _token(first, second, enamel):
    return (
        circle(0, 1.5, 54, darker(BRASS_DARK))
        + circle(0, -1, 54, GOLD)
        + place(0, -1, path(star(24, 51, 45), BRASS_DARK, fill_opacity=0.55))
        + circle(
            0,
            -1,
            42,
            linear(lighter(enamel, 0.1), darker(enamel)),
            stroke=BRASS_LIGHT,
            stroke_width=2,
        )
        + text(first, 0, -2, 24 if len(first) < 5 else 17, WHITE)
        + text(second, 0, 21, 24, BRASS_LIGHT)
    )


def pictures():
    shade = radial((0.72, BLACK, 0.55), (0.88, BLACK, 0.2), (1, BLACK, 0))
    drawings = {str(index): chip(index) for index in range(len(_DENOMINATIONS))}
    drawings["fifty"] = _chip(*_FIFTY)
    drawings["freeBet"] = _token("FREE", "BET", "#14804F")
    drawings["doubleUp"] = _token("DOUBLE", "UP", "#B81D37")
    drawings["shadow"] = circle(0, 0, SIZE / 2, shade)
    for name, drawing in drawings.items():
        yield f"Chip/{name}", document(SIZE, SIZE, place(SIZE / 2, SIZE / 2, drawing))
