"""Interface icons: white on nothing, 48 square, for the app to tint."""

from palette import WHITE
from svg import around, circle, document, frame, line, path, place, rect, ring, star


def _stroke(outline, width=4):
    return line(outline, WHITE, width)


def _solid(outline):
    return path(outline, WHITE, stroke=WHITE, stroke_width=3)


def _dots(radius, *points):
    return "".join(circle(x, y, radius, WHITE) for x, y in points)


_DIAL = ring(24, 24, 18, WHITE, 4)
_SPEAKER = _solid("M6 19H13L23 10V38L13 29H6Z")

_ICONS = {
    "menu": "".join(rect(x, y, 15, 15, 4, WHITE) for x in (7, 26) for y in (7, 26)),
    "stats": rect(7, 25, 9, 17, 2, WHITE)
    + rect(19.5, 6, 9, 36, 2, WHITE)
    + rect(32, 16, 9, 26, 2, WHITE),
    "help": _stroke("M15 16C15 5 33 5 33 16C33 23 24 22 24 30", 5.5) + _dots(3.5, (24, 39.5)),
    "settings": place(24, 24, ring(0, 0, 11.5, WHITE, 8), around(8, rect(-4, -21, 8, 9, 2, WHITE))),
    "close": _stroke("M12 12L36 36M36 12L12 36", 5),
    "back": _stroke("M30 9L15 24L30 39", 5),
    "next": _stroke("M18 9L33 24L18 39", 5),
    "up": _stroke("M9 31L24 16L39 31", 5),
    "down": _stroke("M9 17L24 32L39 17", 5),
    "check": _stroke("M9 25L20 36L39 13", 5),
    "plus": _stroke("M24 9V39M9 24H39", 5),
    "minus": _stroke("M9 24H39", 5),
    "play": _solid("M14 9L39 24L14 39Z"),
    "pause": rect(11, 8, 9, 32, 2.5, WHITE) + rect(28, 8, 9, 32, 2.5, WHITE),
    "previous": _solid("M37 11L17 24L37 37Z") + _stroke("M11 11V37"),
    "skip": _solid("M11 11L31 24L11 37Z") + _stroke("M37 11V37"),
    "speed": _solid("M6 12L23 24L6 36ZM26 12L43 24L26 36Z"),
    "sound": _SPEAKER + _stroke("M30 18Q35 24 30 30M36 11Q47 24 36 37", 3.5),
    "mute": _SPEAKER + _stroke("M31 18L43 30M43 18L31 30", 3.5),
    "music": _stroke("M18 35V11L39 7V31M18 18L39 14") + _dots(6.5, (13.5, 35.5), (34.5, 31.5)),
    "star": place(24, 26, _solid(star(5, 20, 9))),
    "info": _DIAL + _stroke("M24 23V33") + _dots(2.6, (24, 15.5)),
    "chart": _stroke("M7 7V41H41M15 31L23 21L30 27L40 13"),
    "pie": _solid("M21 10A16 16 0 1 0 38 27H21ZM28 5A16 16 0 0 1 43 20H28Z"),
    "user": _dots(9, (24, 15)) + _solid("M9 41C9 25 39 25 39 41Z"),
    "wallet": frame(6, 13, 36, 27, 5, WHITE, 4)
    + _stroke("M11 12L33 6V12M42 22H33A4.5 4.5 0 0 0 33 31H42", 3.5),
    "gift": _stroke(
        "M7 16H41V24H7ZM10 24V41H38V24M24 16V41M24 16C8 16 16-2 24 16C32-2 40 16 24 16", 3.5
    ),
    "video": frame(5, 10, 38, 28, 6, WHITE, 4) + _solid("M20 19L30 24L20 29Z"),
    "refresh": _stroke("M39 28A15.5 15.5 0 1 1 37 15M39 6V17H28", 4.5),
    "trash": _stroke("M8 13H40M18 12V7H30V12M12 14L14 41H34L36 14M21 21V33M27 21V33", 3.5),
    "link": _stroke("M20 10H9V39H38V28M28 7H41V20M40 8L22 26"),
    "mail": frame(5, 10, 38, 28, 5, WHITE, 4) + _stroke("M8 14L24 27L40 14"),
    "cards": place(30, 24, rect(-11, -16, 22, 32, 4, WHITE), turn=12)
    + _stroke("M17 10L6 13L13 39", 3.5),
    "hint": _stroke("M18 33C18 27 11 26 11 18C11 1 37 1 37 18C37 26 30 27 30 33ZM19 41H29"),
    "lock": rect(9, 20, 30, 23, 5, WHITE) + _stroke("M16 20V14C16 3 32 3 32 14V20"),
    "book": _stroke("M24 13Q16 7 5 10V37Q16 34 24 40Q32 34 43 37V10Q32 7 24 13V40", 3.5),
    "calculator": frame(9, 5, 30, 38, 5, WHITE, 3.5)
    + rect(15, 11, 18, 8, 1.5, WHITE)
    + _dots(2.3, *((x, y) for x in (17, 24, 31) for y in (26.5, 34.5))),
    "target": _DIAL + ring(24, 24, 10, WHITE, 3.5) + _dots(3.5, (24, 24)),
    "list": _stroke("M18 12H41M18 24H41M18 36H41") + _dots(3, (8, 12), (8, 24), (8, 36)),
    "trophy": _solid("M15 7H33V19C33 32 15 32 15 19Z")
    + _stroke("M14 11H6Q6 23 16 24M34 11H42Q42 23 32 24M24 29V40M15 41H33", 3.5),
    "clock": _DIAL + _stroke("M24 14V25L31 29"),
    "ticket": _stroke("M5 12H43V19A5 5 0 0 0 43 29V36H5V29A5 5 0 0 0 5 19Z", 3.5)
    + _dots(1.8, (30, 18), (30, 24), (30, 30)),
}


def pictures():
    for name, drawing in _ICONS.items():
        yield f"Icon/{name}", document(48, 48, drawing)
