"""Heads and hair, shared by the court cards and the avatars.

The origin lies between the eyes; a face is 36 wide and its chin is at y 26.
"""

from palette import INK, WHITE, darker, lighter, mix
from svg import circle, ellipse, line, mirrored, path

FAIR = "#F8D9BC"
LIPS = "#C2334A"


def neck(skin):
    return path("M-8 16V32Q-12 37-20 39L0 60L20 39Q12 37 8 32V16Z", skin) + path(
        "M-8 16V27Q0 34 8 27V16Z", darker(mix(skin, LIPS, 0.1), 0.14)
    )


def face(skin, hair, lady=False):
    shade = darker(mix(skin, LIPS, 0.2), 0.22)
    jaw = "C17 15 8 26 0 26C-8 26-17 15-18 2" if lady else "C18 18 9 27 0 27C-9 27-18 18-18 2"
    if lady:
        mouth = path("M-5.5 16Q-2 13 0 14.5Q2 13 5.5 16Q0 22-5.5 16Z", LIPS)
    else:
        mouth = line("M-5.5 16.5Q0 20 5.5 16.5", darker(LIPS, 0.2), 1.5)
    return (
        mirrored(ellipse(18, 3, 3, 5, mix(skin, shade, 0.4)))
        + path(f"M-18 2V-8C-18-28 18-28 18-8V2{jaw}Z", skin)
        + mirrored(
            circle(11, 10, 4.4, mix(skin, LIPS, 0.2 if lady else 0.1)),
            path("M3.8 1Q8-3.6 12.8 .6Q8 4 3.8 1Z", WHITE),
            circle(8, 0.4, 2.2, INK),
            line("M3.8 .8Q8-3.8 12.8 .4" + ("l1.6-1.4" if lady else ""), INK, 1.2),
            line("M3.8-5.6Q9-8.6 14-5.2", darker(hair, 0.25), 1.2 if lady else 2),
        )
        + line("M-1 2Q-1.5 6-2.8 9Q0 11.2 2.8 9.4", shade, 1.1)
        + mouth
    )


def long_hair(colour):
    """Goes behind the neck and face."""
    return path(
        "M0-30C20-30 27-14 26 2C25 14 35 20 32 32C38 44 28 54 16 50H-16"
        "C-28 54-38 44-32 32C-35 20-25 14-26 2C-27-14-20-30 0-30Z",
        darker(colour, 0.12),
    ) + mirrored(line("M22 6C21 18 30 22 27 33M19 20C18 28 24 32 22 40", lighter(colour), 1.1))


def bob(colour):
    """Goes behind the neck and face."""
    return path(
        "M0-29C18-29 25-16 24 0C24 8 30 12 28 20C26 27 16 27 12 22H-12"
        "C-16 27-26 27-28 20C-30 12-24 8-24 0C-25-16-18-29 0-29Z",
        darker(colour, 0.1),
    ) + mirrored(line("M21.5 7C22 12 26 14 24.5 19Q22 23 19 20", lighter(colour), 1.1))


def parted_fringe(colour):
    return mirrored(
        path("M-.5-29C16-29 25-16 20 6C18-6 8-9-.5-20Z", colour),
        line("M5-21Q14-15 19-7", lighter(colour), 1),
    )


def swept_fringe(colour):
    return path(
        "M-19 2C-26-18-16-31-2-31C14-35 26-20 19 2C18-6 16-11 12-15C4-10-8-10-15-13Q-18-6-19 2Z",
        colour,
    ) + line("M-12-19Q0-17 9-23", lighter(colour), 1.1)


def moustache(colour):
    return mirrored(path("M0 12C5 9 9 15 16 11C14 20 4 18 0 15Z", colour))


def beard(colour, length):
    tip = 27 + length
    return (
        path(
            f"M-18.5 1C-16 12-10 14 0 13C10 14 16 12 18.5 1C24 22 12 {tip - 5} 0 {tip}"
            f"C-12 {tip - 5}-24 22-18.5 1Z",
            colour,
        )
        + ellipse(0, 19, 4, 2, darker(LIPS, 0.1))
        + mirrored(line(f"M14 20Q13 26 9 {tip - 11}M6 25Q6 28 3 {tip - 6}", darker(colour, 0.2), 1))
        + moustache(darker(colour, 0.2))
    )
