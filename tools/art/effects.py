"""Particles, lights and the plates of the result banners."""

from palette import BRASS, BRASS_DARK, BRASS_LIGHT, GOLD, WHITE, lighter
from svg import (
    arc,
    circle,
    document,
    frame,
    glow,
    halo,
    line,
    linear,
    mirrored,
    path,
    place,
    polar,
    polyline,
    rect,
    spread,
    star,
)


def sparkle(size, fill=WHITE):
    """A four-pointed glint round the origin."""
    return place(0, 0, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", fill), scale=size / 10)


def coin():
    return (
        circle(0, 1.5, 29, BRASS_DARK)
        + circle(0, -1, 29, GOLD)
        + circle(0, -1, 22, linear("#D4A53F", BRASS_LIGHT), stroke=BRASS_DARK, stroke_width=1.2)
        + path(star(5, 15, 6.5), BRASS_DARK)
    )


def rays(radius, colour, strength):
    wedges = "".join(
        polyline(((0, 0), polar(radius, angle - 5), polar(radius, angle + 5))) + "Z"
        for angle in range(0, 360, 20)
    )
    return path(
        wedges, spread(radius, (0, colour, strength), (0.5, colour, strength / 2), (1, colour, 0))
    )


def _ring():
    """Brightest at its head, so that it reads as turning clockwise."""
    haze = (
        line(arc(64, 30 + w * 3, 270), "#FFD666", w, stroke_opacity=0.07) for w in range(28, 4, -3)
    )
    core = (
        line(arc(64, start, 270), BRASS_LIGHT, 4, stroke_opacity=0.22)
        for start in range(0, 200, 20)
    )
    return "".join(haze) + "".join(core) + glow(-64, 0, 14, 14, WHITE)


def _banner(top, bottom, rim, light, strength, width=640, height=150, gems=()):
    """A rounded plate with a lit edge, an inner rim and a glint at each end. `gems` are further
    glints along the inner rim, as distances from the middle."""
    inner_w, inner_h = width - 44, height - 44
    box = (22, 22, inner_w, inner_h, inner_h / 2)
    middle = (width / 2, height / 2)
    glints = "".join(
        mirrored(place(at, -inner_h / 2 + 4, sparkle(7, lighter(rim, 0.5)))) for at in gems
    )
    return (
        halo(*box, light, 21, strength)
        + rect(*box, linear(top, bottom), stroke=rim, stroke_width=2 + len(gems))
        + frame(30, 30, inner_w - 16, inner_h - 16, inner_h / 2 - 8, rim, 1, stroke_opacity=0.55)
        + place(*middle, mirrored(place(width / 2 - 52, 0, sparkle(11, lighter(rim, 0.4)))))
        + place(*middle, glints)
    )


def pictures():
    centred = {
        "spark": (64, glow(0, 0, 24, 24, BRASS_LIGHT, 0.8) + sparkle(31)),
        "star": (64, glow(0, 0, 32, 32, BRASS, 0.6) + path(star(5, 25, 11), GOLD)),
        "coin": (64, coin()),
        "confetti": (32, path("M-12-8Q0-12 12-5V7Q0 0-12 4Z", linear(WHITE, "#D8D8D8"))),
        "glow": (128, glow(0, 0, 64, 64, WHITE)),
        "rays": (512, rays(256, BRASS_LIGHT, 0.8)),
        "ring": (160, _ring()),
        "doughnut": (400, circle(0, 0, 150, "none", stroke=WHITE, stroke_width=96)),
    }
    for name, (size, drawing) in centred.items():
        yield f"Effect/{name}", document(size, size, place(size / 2, size / 2, drawing))
    # The bigger the win, the larger the plate, the stronger its light and the more its glints.
    banners = {
        "win": (("#FAE29A", "#D3A23E", "#FFF4CB", "#FFD666", 0.6), 640, 150, ()),
        "bigwin": (("#FFF0B8", "#E0A93A", "#FFFFFF", "#FFE27A", 0.85), 700, 162, (120, 200)),
        "jackpot": (("#B3203A", "#4A0816", "#F6CF68", "#FFD666", 1.0), 780, 176, (110, 190, 270)),
        "lose": (("#7E1A2C", "#3D0B15", "#D4586B", "#C8203A", 0.4), 640, 150, ()),
        "draw": (("#3B4F5C", "#1A262E", "#A9BDC9", "#9FB8C8", 0.3), 640, 150, ()),
    }
    for name, (colours, width, height, gems) in banners.items():
        yield f"Banner/{name}", document(width, height, _banner(*colours, width, height, gems))
