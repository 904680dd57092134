"""The jack, queen, king and joker: half-length figures, each suit in its own dress.

The origin lies between the figure's eyes; its robe ends at y 100.
"""

from typing import NamedTuple

import faces
from palette import BRASS, BRASS_DARK, GOLD, INK, IVORY, RED, STEEL, darker, lighter, shaded
from suits import pip
from svg import around, circle, ellipse, line, mirrored, path, place, rect, ring


class Dress(NamedTuple):
    robe: str
    trim: str
    hair: str
    beard: str


_DRESSES = (
    Dress("#24407F", "#B22038", "#2E2630", "#D9DCE3"),
    Dress("#17694D", "#2B2F45", "#8A4520", "#6B4228"),
    Dress("#D2571F", "#1F5C8F", "#D9A441", "#B8642B"),
    Dress(RED, "#452A72", "#5A3220", "#E9E2D4"),
)
_EDGED = dict(stroke=BRASS_DARK, stroke_width=0.8)
_SHOULDERS = "M-54 100C-55 68-50 46-18 37L0 54L18 37C50 46 55 68 54 100Z"


def _hand(x, y, cuff):
    return place(
        x,
        y,
        path("M-7 5H7L12 26H-10Z", darker(cuff, 0.15)),
        rect(-8, 4, 16, 5, 2, GOLD),
        rect(-6.5, -7, 13, 12, 4.5, faces.FAIR),
        line("M-6-3H1M-6 1H1", darker(faces.FAIR, 0.25), 0.8),
    )


def _brooch(suit, y):
    return circle(0, y, 11, GOLD, **_EDGED) + circle(0, y, 8.4, IVORY) + pip(suit, 0, y, 11.5)


def _sword():
    return (
        path("M0-72L4.5-60V56H-4.5V-60Z", STEEL, stroke="#66727F", stroke_width=0.8)
        + line("M0-58V54", "#7F8C9A", 0.8)
        + path("M-12 53Q0 58 12 53V59Q0 63-12 59Z", GOLD, **_EDGED)
        + rect(-2.5, 60, 5, 12, 0, BRASS_DARK)
    )


def _sceptre(jewel):
    return (
        rect(-2, -34, 4, 108, 0, BRASS, **_EDGED)
        + path("M0-66L5-57L0-49L-5-57Z", GOLD, **_EDGED)
        + circle(0, -42, 8, shaded(jewel), stroke=BRASS, stroke_width=2)
        + circle(-2.5, -44.5, 2, lighter(jewel, 0.7))
        + "".join(ellipse(0, y, 4.5, 2.4, GOLD, **_EDGED) for y in (-31, 8, 46))
    )


def king(suit):
    dress = _DRESSES[suit]
    spots = ((22, 48), (35, 54), (25, 62), (19, 77), (20, 92))
    return (
        path(_SHOULDERS, shaded(dress.robe))
        + rect(-16, 36, 32, 64, 0, shaded(dress.trim))
        + mirrored(
            path("M12 30C28 35 42 42 47 56C40 64 31 66 27 72V100H13C15 76 12 56 12 30Z", "#FFFFFF"),
            line("M47 56C40 64 31 66 27 72V100M13 100C15 76 12 56 12 36", BRASS, 1.8),
            line("M12 30C28 35 42 42 47 56", "#B9B2A2", 0.8),
            *(path(f"M{x} {y - 3}l1.8 5l-1.8 1.5l-1.8-1.5Z", INK) for x, y in spots),
            line("M45 72Q43 86 44 100", darker(dress.robe), 1.2),
        )
        + line("M-12 52Q0 78 12 52", BRASS, 2.4)
        + _brooch(suit, 74)
        + faces.bob(dress.beard)
        + faces.face(faces.FAIR, darker(dress.beard, 0.2))
        + faces.beard(dress.beard, 20)
        + path("M-21-18C-27-56 27-56 21-18Z", shaded(dress.robe))
        + path(
            "M-20-16L-28-46L-18-34L-13-50L-6-35L0-56L6-35L13-50L18-34L28-46L20-16Z", GOLD, **_EDGED
        )
        + mirrored(circle(28, -47, 2.8, IVORY, **_EDGED), circle(13, -51, 2.8, IVORY, **_EDGED))
        + circle(0, -58, 3.6, dress.robe, **_EDGED)
        + path("M-22-22Q0-27 22-22L20.5-12Q0-17-20.5-12Z", GOLD, **_EDGED)
        + mirrored(circle(12, -18.5, 2.2, dress.trim))
        + path("M0-24L4-19.5L0-15L-4-19.5Z", dress.robe)
        + place(40, 0, _sceptre(dress.robe) if suit in (1, 2) else _sword())
        + _hand(40, 72, dress.robe)
    )


def _rose(colour):
    leaf = "#2E7D4F"
    return (
        line("M0 0Q3 24-3 52", leaf, 2)
        + path("M1 26Q2 14 12 12Q12 24 1 26ZM0 36Q-10 34-11 24Q0 25 0 36Z", lighter(leaf, 0.15))
        + around(5, circle(0, -6, 5.6, colour, stroke=darker(colour), stroke_width=0.7))
        + around(5, circle(0, 3, 3.2, lighter(colour, 0.3)))
        + circle(0, 0, 2.4, BRASS)
    )


def queen(suit):
    dress = _DRESSES[suit]
    pearls = ((0, 42), (4.2, 41), (7.6, 38.4), (9.8, 34.6))
    return (
        mirrored(
            path("M12 50L20 6Q28 0 32 8Q42 6 41 17Q50 20 45 29Q52 36 42 48Z", "#FFFFFF", **_EDGED),
            line("M20 44L32 9M22 45L41 18M24 46L45 30", BRASS, 0.8),
        )
        + faces.long_hair(dress.hair)
        + faces.neck(faces.FAIR)
        + path("M-20 39H20L26 66H-26Z", faces.FAIR)
        + path(
            "M-50 100C-54 62-46 44-20 38Q-20 56 0 60Q20 56 20 38C46 44 54 62 50 100Z",
            shaded(dress.robe),
        )
        + path("M-18 54Q0 64 18 54L10 100H-10Z", shaded(dress.trim))
        + mirrored(
            line("M20 39Q20 56 0 60M18 54L10 100", BRASS, 2.4),
            line("M30 46Q38 56 34 70M40 52Q46 60 43 72", lighter(dress.robe, 0.3), 1.4),
            line("M28 72Q38 78 50 73", BRASS, 2.4),
            line("M28 72L26 100", darker(dress.robe), 1.2),
            *(circle(x, y, 2.1, "#FFFFFF", stroke="#BFA98C", stroke_width=0.6) for x, y in pearls),
        )
        + line("M-11 82L10 89L-9 96M11 82L-10 89L9 96", BRASS, 1)
        + _brooch(suit, 68)
        + faces.face(faces.FAIR, dress.hair, lady=True)
        + faces.parted_fringe(dress.hair)
        + mirrored(circle(19, 12, 2.4, GOLD, **_EDGED))
        + path(
            "M-18-21L-24-39Q-15-31-12-45Q-5-35 0-52Q5-35 12-45Q15-31 24-39L18-21Q0-28-18-21Z",
            GOLD,
            **_EDGED,
        )
        + mirrored(circle(24, -40, 2.4, IVORY, **_EDGED), circle(12, -46, 2.4, IVORY, **_EDGED))
        + circle(0, -53, 3, IVORY, **_EDGED)
        + ellipse(0, -33, 3, 4.4, dress.robe)
        + mirrored(circle(11, -29.5, 1.8, dress.trim))
        + place(39, 26, _rose("#E8557A" if suit in (1, 2) else RED))
        + _hand(37, 76, dress.robe)
    )


def _halberd():
    edged = dict(stroke="#66727F", stroke_width=0.8)
    return (
        rect(-1.8, -46, 3.6, 120, 0, "#7A4B28")
        + path("M0-74Q7-58 2-48H-2Q-7-58 0-74Z", STEEL, **edged)
        + path("M-2-42Q5-42 8-49Q15-37 8-25Q5-33-2-33L-8-37.5Z", STEEL, **edged)
        + path("M-2-26H2L5-12H-5Z", RED)
    )


def jack(suit):
    dress = _DRESSES[suit]
    ruff = "".join(
        ellipse(x, 35 - x * x / 70, 4.2, 6, "#FFFFFF", stroke="#B9B2A2", stroke_width=0.8)
        for x in (-18, 18, -12, 12, -6, 6, 0)
    )
    return (
        faces.bob(dress.hair)
        + faces.neck(faces.FAIR)
        + path(_SHOULDERS, shaded(dress.trim))
        + mirrored(line("M34 48Q41 70 38 100M43 54Q49 74 47 100", BRASS, 2.2))
        + path("M-30 42L-14 35H14L30 42Q25 70 28 100H-28Q-25 70-30 42Z", shaded(dress.robe))
        + mirrored(path("M27 39Q42 41 49 55Q38 52 29 58Z", GOLD, **_EDGED))
        + line("M0 42V100", BRASS, 1.2)
        + "".join(circle(0, y, 2, BRASS) for y in (47, 54, 84, 92))
        + line("M-26 48L21 93", IVORY, 8)
        + line("M-26 48L21 93", BRASS, 4)
        + _brooch(suit, 72)
        + ruff
        + faces.face(faces.FAIR, dress.hair)
        + faces.swept_fringe(dress.hair)
        + path(
            "M-10-26C-18-50 2-68 28-64C22-60 22-56 18-53L21-52C14-42 2-38-10-26Z",
            "#FFFFFF",
            **_EDGED,
        )
        + line("M-10-28C-8-46 6-58 22-62", BRASS, 1)
        + path("M-21-15C-38-22-26-40-2-41C20-43 40-30 22-17Z", shaded(dress.robe))
        + path("M-22-21Q0-28 22-23L21-15Q0-20-21-13Z", dress.trim, stroke=BRASS, stroke_width=1.2)
        + circle(-11, -22, 4.4, GOLD, **_EDGED)
        + circle(-11, -22, 2, dress.robe)
        + place(40, 0, _halberd())
        + _hand(40, 72, dress.trim)
    )


def joker():
    purple, green = "#5B35A0", "#17855C"

    def bell(x, y):
        return circle(x, y, 4, GOLD, **_EDGED) + line(f"M{x} {y + 1}v2.5", BRASS_DARK, 1)

    lozenges = "".join(
        path(f"M{x} {y}l7 10l-7 10l-7-10Z", BRASS) for x in range(-42, 43, 14) for y in (78,)
    )
    return (
        faces.neck(faces.FAIR)
        + path(_SHOULDERS, shaded(purple))
        + path("M0 54L18 37C50 46 55 68 54 100H0Z", shaded(RED))
        + lozenges
        + mirrored(path("M8 30Q30 34 44 52Q28 50 20 46L24 66Q8 58 0 38Z", green, **_EDGED))
        + path("M-12 32Q0 38 12 32Q10 54 0 68Q-10 54-12 32Z", IVORY, **_EDGED)
        + mirrored(bell(44, 55), bell(24, 68))
        + bell(0, 70)
        + faces.face("#FCEBDC", INK)
        + path("M-10 13Q0 17 10 13Q7 23 0 23Q-7 23-10 13Z", "#FFFFFF", stroke=RED, stroke_width=1.6)
        + circle(0, 8, 3.2, RED)
        + path("M-12-20C-14-44-4-62 16-66C8-54 14-38 12-20Z", shaded(green))
        + path("M0-18C-6-46-36-56-44-24C-34-32-24-26-19-8Z", shaded(RED))
        + path("M0-18C6-46 36-56 44-24C34-32 24-26 19-8Z", shaded(purple))
        + line("M-19-10Q0-23 19-10", BRASS, 5)
        + mirrored(bell(44, -20))
        + bell(19, -66)
    )


def backdrop(suit):
    """The pale disc that a figure stands against."""
    tint = lighter(_DRESSES[suit].robe, 0.86)
    return circle(5, 16, 43, tint) + ring(5, 16, 43, BRASS, 1)
