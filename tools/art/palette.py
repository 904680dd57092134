"""The colours and metals that all the pictures share."""

from svg import linear

NIGHT = "#0A1214"
BRASS = "#E3C06B"
BRASS_LIGHT = "#FBE9A9"
BRASS_DARK = "#A87A25"
IVORY = "#FBF7EE"
RED = "#C8203A"
INK = "#161A22"
WHITE = "#FFFFFF"
BLACK = "#000000"

GOLD = linear(BRASS_LIGHT, BRASS, "#C4922F")
STEEL = linear("#F4F7FA", "#9AA7B5", towards=(1, 0))

# Each felt under the lamp and at its darkest.
FELTS = {
    "green": ("#1F8A5F", "#083526"),
    "blue": ("#2269A8", "#0A2140"),
    "red": ("#992438", "#340A14"),
    "purple": ("#65409E", "#20123C"),
    "teal": ("#15858C", "#062F36"),
    "slate": ("#4A5F72", "#151E28"),
}


def mix(first, second, share):
    """The colour that lies the given share of the way from the first to the second."""
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def lighter(colour, share=0.2):
    return mix(colour, WHITE, share)


def darker(colour, share=0.3):
    return mix(colour, BLACK, share)


def shaded(colour):
    """A paint of one colour, lit from above."""
    return linear(lighter(colour, 0.12), darker(colour, 0.22))


def lamplight(lit, dark):
    """Gradient stops for a pool of light that has no hot spot at its middle."""
    return [mix(lit, dark, share) for share in (0.06, 0.14, 0.34, 0.66, 1)]
