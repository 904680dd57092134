"""The wordmark and the app's icon."""

from palette import BLACK, BRASS, BRASS_LIGHT, FELTS, GOLD, NIGHT, lamplight
from props import fan
from suits import pip
from svg import (
    circle,
    document,
    frame,
    line,
    mirrored,
    path,
    place,
    radial,
    rect,
    ring,
    star,
    text,
)


def seal():
    """The Q in its brass sun, 100 across, round the origin."""
    return (
        path(star(16, 50, 41), GOLD)
        + circle(0, 0, 38, NIGHT)
        + ring(0, 0, 34, BRASS, 1.2)
        + text("Q", 0, 12.5, 50, BRASS_LIGHT, serif=True)
    )


def _logo():
    suits = (pip(suit, 36 * i - 54, 0, 22, BRASS) for i, suit in enumerate((0, 3, 1, 2)))
    return text("Quenby", 320, 114, 144, GOLD, serif=True) + place(
        320, 186, *suits, mirrored(line("M84 0H230", BRASS, 1.5))
    )


def _icon():
    return (
        rect(0, 0, 256, 256, 56, radial(*lamplight(*FELTS["green"]), reach=0.75))
        + frame(10, 10, 236, 236, 47, BRASS, 3)
        + fan("As Qh", 128, 110, 0.76, 20)
        + circle(128, 194, 48, BLACK, fill_opacity=0.3)
        + place(128, 190, seal(), scale=0.92)
    )


def pictures():
    yield "Logo", document(640, 200, _logo())
    yield "AppIcon", document(256, 256, _icon())
