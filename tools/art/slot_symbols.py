"""The slot machine's ten symbols, each about 130 across round the origin."""

from brand import seal
from effects import sparkle
from palette import BRASS_DARK, GOLD, INK, WHITE, darker, lighter, shaded
from svg import around, circle, ellipse, line, linear, mirrored, path, place, polar, radial

_LEAF = "#2FA052"


def _ripe(colour):
    return radial(lighter(colour, 0.35), colour, darker(colour, 0.28), at=(0.35, 0.3), reach=0.8)


def _rim(colour, width=3):
    return dict(stroke=darker(colour, 0.5), stroke_width=width)


def _shine(outline):
    return line(outline, WHITE, 6, stroke_opacity=0.6)


def _leaf(x, y, turn):
    blade = path("M0 0Q14-22 42-10Q26 12 0 0Z", shaded(_LEAF), **_rim(_LEAF, 2.5))
    return place(x, y, blade, line("M4-1Q18-8 32-8", darker(_LEAF), 1.5), turn=turn)


def _apple():
    skin = "#E02838"
    outline = (
        "M0-32C22-50 58-36 56 4C54 40 30 68 10 60Q0 56-10 60C-30 68-54 40-56 4C-58-36-22-50 0-32Z"
    )
    return (
        path(outline, _ripe(skin), **_rim(skin))
        + line("M0-28Q-1-48-11-60", "#5A3722", 6)
        + _leaf(0, -44, -12)
        + _shine("M-42 0Q-42-20-27-26")
    )


def _lemon():
    peel = "#FAD421"
    outline = (
        "M-68 0Q-68-8-58-12C-42-56 42-56 58-12Q68-8 68 0Q68 8 58 12C42 56-42 56-58 12Q-68 8-68 0Z"
    )
    pores = (
        circle(x, y, 1.8, darker(peel, 0.25)) for x, y in ((26, 18), (36, 10), (14, 28), (38, 21))
    )
    return place(
        0,
        2,
        path(outline, _ripe(peel), **_rim(peel)),
        *pores,
        _shine("M-38-14Q-24-32 0-32"),
        turn=-24,
    )


def _watermelon():
    seeds = (
        place(*polar(radius, angle), path("M0-6Q6 4 0 5Q-6 4 0-6Z", INK), turn=angle + 180)
        for radius, angles in ((42, (110, 145, 180, 215, 250)), (22, (135, 180, 225)))
        for angle in angles
    )
    return place(
        -8,
        -20,
        path("M-70 0A70 72 0 0 0 70 0Z", shaded("#1E8F47"), **_rim(_LEAF)),
        path("M-61 1.5A61 61 0 0 0 61 1.5Z", "#E4F5C4"),
        path("M-55 1.5A55 55 0 0 0 55 1.5Z", linear("#FF6F7D", "#E62E48")),
        *seeds,
        turn=-22,
    )


def _orange():
    peel = "#FA8A14"
    pores = (circle(*polar(34 + i % 2 * 8, 100 + 14 * i), 1.8, darker(peel, 0.3)) for i in range(6))
    return place(
        0,
        8,
        circle(0, 0, 54, _ripe(peel), **_rim(peel)),
        *pores,
        _shine("M-40-8Q-36-28-20-36"),
        _leaf(0, -48, -18),
        circle(0, -48, 5, darker(_LEAF)),
    )


def _seven():
    outline = "M-48-56H52V-34C26-8 16 22 14 58H-28C-24 22-8-6 14-28H-28V-16H-48Z"
    return (
        path(outline, "none", stroke="#5A3608", stroke_width=14)
        + path(outline, linear("#FF4D5E", "#D3152F", "#96091F"), stroke=GOLD, stroke_width=7)
        + line("M-37-46H30", WHITE, 4, stroke_opacity=0.55)
    )


def _raspberry():
    juice = "#C22A86"
    rows = (
        (46, (0,)),
        (32, (-22, 22)),
        (28, (0,)),
        (10, (-34, 34, -12, 12)),
        (-12, (-36, 36, -13, 13)),
    )
    drupes = (
        circle(x, y, 15, _ripe(juice), **_rim(juice, 2))
        + circle(x - 5, y - 5, 3, WHITE, fill_opacity=0.7)
        for y, columns in rows
        for x in columns
    )
    return "".join(drupes) + line("M0-30Q0-50 8-60", darker(_LEAF), 6) + mirrored(_leaf(0, -28, -8))


def _clover():
    green = "#25B055"
    blade = path(
        "M0 0C-14-12-30-22-28-42C-26-58-6-60 0-45C6-60 26-58 28-42C30-22 14-12 0 0Z",
        _ripe(green),
        **_rim(green),
    )
    vein = line("M0-8V-34", lighter(green, 0.5), 2)
    return line("M0 0Q0 44 14 64", darker(green, 0.45), 7) + place(
        0, -4, around(4, blade, vein), turn=45
    )


def _bell():
    metal = linear("#D89A1E", "#FFF0A8", "#F5C233", "#B87A10", towards=(1, 0))
    rim = _rim("#C4922F")
    return place(
        0,
        0,
        circle(0, -54, 9, GOLD, **rim),
        circle(0, 48, 14, BRASS_DARK, **rim),
        path("M0-50C50-50 28 14 56 32V42Q0 52-56 42V32C-28 14-50-50 0-50Z", metal, **rim),
        line("M-47 25Q0 35 47 25", BRASS_DARK, 3),
        _shine("M-25 4Q-25-26-13-35"),
        turn=10,
    )


def _diamond():
    facets = (
        ("M-36-44H0L-24-12Z", "#D9F6FF"),
        ("M36-44H0L24-12Z", "#9BE2FB"),
        ("M0-44L24-12H-24Z", "#F2FCFF"),
        ("M-36-44L-24-12H-64Z", "#8ADAF8"),
        ("M36-44L24-12H64Z", "#45B4EC"),
        ("M-64-12H-24L0 58Z", "#3FAEEA"),
        ("M-24-12H24L0 58Z", "#93E0FC"),
        ("M64-12H24L0 58Z", "#1C7CCB"),
    )
    return (
        "".join(path(outline, colour) for outline, colour in facets)
        + line("M-36-44H36L64-12L0 58L-64-12Z", "#12508F", 3)
        + place(-30, -14, sparkle(20))
    )


def symbols():
    """Each symbol by name, standing on a soft shadow."""
    shadow = ellipse(0, 62, 52, 9, radial((0, INK, 0.3), (1, INK, 0)))
    drawings = (_apple, _lemon, _watermelon, _orange, _seven, _raspberry, _clover, _bell, _diamond)
    for draw in drawings:
        yield draw.__name__.lstrip("_"), shadow + draw()
    yield "logo", shadow + place(0, 0, seal(), scale=1.3)
