"""The things that the game tiles are composed of. Each is placed by its middle."""

import cards
import chips
from palette import BLACK, BRASS, BRASS_DARK, GOLD, INK, IVORY, RED, WHITE, darker, shaded
from svg import (
    arc,
    around,
    circle,
    ellipse,
    frame,
    glow,
    line,
    linear,
    mirrored,
    path,
    place,
    polar,
    rect,
    ring,
    text,
)

_SUIT_LETTERS = "scdh"


def card(name, x, y, scale=0.62, turn=0):
    """A card such as "As" or "10h"; "?" is face down and "*" the joker."""
    if name in "?*":
        drawing = cards.back() if name == "?" else cards.joker()
    else:
        drawing = cards.face(name[:-1], _SUIT_LETTERS.index(name[-1]))
    shadow = rect(-74, -96, 146, 202, 15, BLACK, fill_opacity=0.25)
    return place(x, y, shadow, place(-70, -98, drawing), scale=scale, turn=turn)


def fan(names, x, y, scale=0.62, step=15, radius=250):
    """Cards held in the hand, swung round a point below them."""
    held = names.split()
    angles = ((i - (len(held) - 1) / 2) * step for i in range(len(held)))
    swung = (card(name, *polar(radius, angle), 1, angle) for name, angle in zip(held, angles))
    return place(x, y + radius * scale, *swung, scale=scale)


def row(names, x, y, scale, pitch):
    laid = names.split()
    left = x - pitch * (len(laid) - 1) / 2
    return "".join(card(name, left + pitch * i, y, scale) for i, name in enumerate(laid))


def stack(denomination, x, y, height=3, scale=0.52):
    """A pile of chips; only the top one needs its face."""
    edge = chips.edge(denomination)
    below = (place(0, -11 * level, edge, turn=17 * level) for level in range(height - 1))
    top = place(0, -11 * (height - 1), chips.chip(denomination))
    return place(x, y, circle(0, 7, 58, BLACK, fill_opacity=0.3), *below, top, scale=scale)


def medal(words, x, y, size=30):
    return (
        circle(x, y + 3, 33, BLACK, fill_opacity=0.3)
        + circle(x, y, 32, GOLD)
        + ring(x, y, 28, BRASS_DARK, 1.2)
        + text(words, x, y + size * 0.36, size, "#3A2708")
    )


def spot(words, x, y):
    return ring(x, y, 22, BRASS, 2) + text(words, x, y + 8, 22, BRASS)


def die(value, x, y, turn):
    pairs = (((-1, -1), (1, 1)), ((1, -1), (-1, 1)), ((-1, 0), (1, 0)))
    spots = [point for pair in pairs[: value // 2] for point in pair] + [(0, 0)] * (value % 2)
    colour = RED if value in (1, 4) else INK
    return place(
        x,
        y,
        glow(2, 12, 62, 60, BLACK, 0.8),
        rect(-38, -34, 76, 78, 16, "#BDB39B"),
        rect(-38, -38, 76, 74, 16, linear(WHITE, "#EDE5D2")),
        *(circle(19 * a, 19 * b - 1, 13 if value == 1 else 7, colour) for a, b in spots),
        turn=turn,
    )


def wheel(x, y):
    pockets = (
        line(
            arc(54, 20 * i, 20 * i + 20),
            (RED, INK)[i % 2] if i else "#1C9E5E",
            22,
            stroke_linecap="butt",
        )
        for i in range(18)
    )
    return place(
        x,
        y,
        circle(0, 0, 78, shaded("#5A3722"), stroke=BRASS, stroke_width=2.5),
        *pockets,
        ring(0, 0, 65, BRASS, 1.5),
        circle(0, 0, 43, shaded("#7A4B28"), stroke=BRASS, stroke_width=1.5),
        around(4, line("M0 0L19 19", BRASS, 4), circle(20, 20, 4.5, GOLD)),
        circle(0, 0, 10, GOLD),
        circle(-34, -42, 6, WHITE),
    )


def horse(x, y):
    """A horse's head in a lucky shoe."""
    head = (
        "M-30 56C-38 24-32-18-6-38L-4-56L7-42L14-55L17-37C26-28 36-8 48 6C53 14 44 25 35 20"
        "C28 14 20 13 12 6C8 22 22 38 28 56Q0 66-30 56Z"
    )
    mane = "M-4-41C-30-40-44-16-50 4L-41-1C-48 14-48 28-46 40L-39 31L-33 55C-32 20-26-16-4-32Z"
    nails = (circle(*polar(74, angle), 2.6, BRASS_DARK) for angle in range(55, 170, 22))
    return place(
        x,
        y,
        path(mane, "#24140C"),
        path(head, shaded("#B06A35")),
        line("M13-32Q28-12 41 6", IVORY, 3.5),
        line("M0-33L13 5L36-6M29 15L36-6", darker(RED, 0.1), 3),
        circle(15, -19, 2.8, INK),
        ellipse(43, 11, 2, 2.8, INK),
        line(arc(74, 38, 322), GOLD, 17),
        mirrored(*nails),
    )


def dog(x, y):
    coat = "#D8452F"
    return place(
        x,
        y,
        path(
            "M0-44C30-44 36-20 34 4C32 30 18 44 0 44C-18 44-32 30-34 4C-36-20-30-44 0-44Z",
            shaded(coat),
        ),
        path("M0-30C6-30 4-6 14 4C28 20 18 40 0 40C-18 40-28 20-14 4C-4-6-6-30 0-30Z", IVORY),
        rect(-6, 24, 12, 19, 6, "#F07C90"),
        mirrored(
            path("M20-41C44-46 56-14 50 14C42 26 30 6 29-14Z", darker(coat, 0.4)),
            circle(16, -11, 4.6, INK),
            circle(16, -12.5, 1.4, WHITE),
            line("M0 14V21Q7 29 14 22", INK, 2),
        ),
        path("M-9 7Q0 2 9 7Q7 16 0 17Q-7 16-9 7Z", INK),
    )


def lantern(x, y):
    return place(
        x,
        y,
        line(f"M0 {-y + 10}V56", BRASS, 2),
        rect(-13, -32, 26, 64, 3, GOLD),
        ellipse(0, 0, 33, 27, shaded("#E5333F")),
        *(ellipse(0, 0, rx, 27, "none", stroke=BRASS, stroke_width=1) for rx in (9, 23)),
        path("M-3 44H3L7 70H-7Z", "#E5333F"),
    )


def palm(x, y):
    frond = path("M0 0C14-22 44-18 56 4C38-8 20-6 0 0Z", shaded("#46C281"))
    return place(
        x,
        y,
        circle(14, 26, 36, linear("#FFE08A", "#F08A3C")),
        path("M-3 0Q-20 56-12 112H2Q-8 56 4 0Z", shaded("#A06A3A")),
        mirrored(*(place(0, 0, frond, turn=turn, scale=0.9) for turn in (-42, 0, 40))),
        mirrored(circle(5, 6, 5, "#5A3722")),
    )


def swords(x, y):
    sword = (
        path("M0-92L8-76V44H-8V-76Z", linear("#F4F7FA", "#9AA7B5", towards=(1, 0)))
        + rect(-4.5, 48, 9, 30, 2, "#5A3722")
        + rect(-22, 42, 44, 9, 4.5, GOLD)
        + circle(0, 82, 7.5, GOLD)
    )
    return place(x, y, mirrored(place(0, 0, sword, turn=32)))


def crown(x, y):
    outline = "M-28 18L-36-16L-16 0L0-26L16 0L36-16L28 18Z"
    jewels = (
        mirrored(circle(36, -17, 4, IVORY)) + circle(0, -27, 4.5, IVORY) + circle(0, 7, 4.5, RED)
    )
    return place(x, y, path(outline, GOLD), rect(-29, 20, 58, 7, 3, GOLD), jewels)


def arrow(x, y, turn, colour):
    outline = "M0-36L30 0H13V34H-13V0H-30Z"
    return place(x, y, path(outline, shaded(colour), stroke=IVORY, stroke_width=2.5), turn=turn)


def mortarboard(x, y):
    return place(
        x,
        y,
        path("M-30 4V28Q0 44 30 28V4Z", "#0E1117", stroke=BRASS, stroke_width=1.5),
        path("M0-24L56 0L0 24L-56 0Z", shaded("#2A303C"), stroke=BRASS, stroke_width=2),
        line("M0 0L42 9V30", BRASS, 2.5),
        path("M39 28H45L48 48H36Z", GOLD),
    )


def screen():
    """The face of a video poker machine, filling a tile."""
    keys = (
        rect(38 + 50 * i, 150, 44, 22, 5, GOLD if i % 2 == 0 else shaded(RED)) for i in range(5)
    )
    return (
        rect(24, 26, 272, 112, 12, linear("#16308F", "#0A1650"))
        + frame(24, 26, 272, 112, 12, BRASS, 3)
        + "".join(keys)
    )
