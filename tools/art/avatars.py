"""Portraits of the computer players."""

import faces
from palette import BRASS, GOLD, INK, IVORY, RED, WHITE, darker, lighter, shaded
from svg import circle, document, ellipse, line, linear, mirrored, path, place, rect, ring

_TAN, _OLIVE, _BROWN, _DEEP = "#EBBC92", "#D39E70", "#A86F48", "#7E4E32"
_RAVEN, _CHESTNUT, _GINGER, _BLOND, _SILVER = "#28222A", "#63391F", "#B5541F", "#DDB055", "#D5D8DE"

# The lower edge follows the portrait's circle.
_SHOULDERS = "M-36 44Q-30 36-12 33L0 48L12 33Q30 36 36 44A53.5 53.5 0 0 1-36 44Z"


def _curls(colour):
    spots = ((0, -24), (13, -21), (21, -11), (23, 2), (20, 13))
    return mirrored(*(circle(x, y, 12, colour) for x, y in spots))


def _bun(colour):
    return circle(0, -32, 11, darker(colour, 0.12))


def _glasses():
    return mirrored(ring(9, 1, 7, INK, 1.5), line("M0 0H2M16 0L19-2", INK, 1.5))


def _shades():
    return mirrored(path("M0-4H18Q18 8 10 8Q3 8 2-1H0Z", INK), line("M7 3L11-1", "#7C8798", 1.2))


def _hat(colour, brim):
    return (
        path("M-19-16L-16-36Q-8-41 0-37Q8-41 16-36L19-16Z", shaded(colour))
        + rect(-18.5, -23, 37, 7, 0, darker(RED))
        + path(
            f"M{-brim}-22Q0-10 {brim}-22Q{brim - 6}-9 0-10Q{6 - brim}-9 {-brim}-22Z",
            darker(colour, 0.15),
        )
    )


def _gentleman(skin, hair, coat, *extras):
    return (
        faces.neck(skin)
        + path(_SHOULDERS, shaded(coat))
        + path("M-10 30L0 36L10 30L13 34L0 56L-13 34Z", WHITE)
        + mirrored(path("M0 39L8 35V43Z", RED))
        + faces.face(skin, hair)
        + faces.swept_fringe(hair)
        + "".join(extras)
    )


def _lady(skin, hair, style, gown, *extras):
    return (
        style(hair)
        + faces.neck(skin)
        + path(_SHOULDERS, shaded(gown))
        + path("M-13 33H13Q11 50 0 51Q-11 50-13 33Z", skin)
        + line("M-9 34Q0 46 9 34", BRASS, 1.6)
        + faces.face(skin, hair, lady=True)
        + faces.parted_fringe(hair)
        + mirrored(ellipse(19, 12, 2, 3.2, GOLD))
        + "".join(extras)
    )


_SITTERS = (
    ("#2F8F9D", _gentleman(faces.FAIR, _CHESTNUT, "#22304F")),
    ("#D98A8A", _lady(_TAN, _RAVEN, faces.long_hair, RED)),
    ("#D9A441", _gentleman(_DEEP, _RAVEN, "#4F2C8A", faces.beard("#3A3138", 5))),
    ("#5A7FD0", _lady(faces.FAIR, _BLOND, faces.bob, "#14604A")),
    (
        "#C4683A",
        _gentleman(_TAN, _CHESTNUT, "#4A3524", faces.moustache(_CHESTNUT), _hat("#C9A06A", 36)),
    ),
    ("#4FAE86", _lady(_BROWN, _RAVEN, _curls, "#E8A426")),
    ("#7A66B8", _gentleman(faces.FAIR, _SILVER, "#3A4554", faces.beard(_SILVER, 8), _glasses())),
    ("#3E9C6E", _lady(faces.FAIR, _GINGER, faces.long_hair, "#1D3F86")),
    ("#C94A5E", _gentleman(_OLIVE, _RAVEN, "#D9D4C7", _shades())),
    ("#B067A8", _lady(_TAN, _SILVER, _bun, "#3B2566", _glasses())),
    ("#6F8CA3", _gentleman(_BROWN, _RAVEN, INK, _hat("#39404E", 29))),
    (
        "#E0B060",
        _lady(
            _OLIVE, _RAVEN, faces.bob, "#0F7078", circle(15, -19, 6, RED), circle(15, -19, 2, IVORY)
        ),
    ),
)


def portrait(index, x, y, scale=1):
    wall, sitter = _SITTERS[index]
    return place(
        x,
        y,
        circle(0, 0, 61, linear(lighter(wall), darker(wall, 0.25))),
        place(0, -5, sitter, scale=1.12),
        ring(0, 0, 61, GOLD, 5),
        scale=scale,
    )


def pictures():
    for index in range(len(_SITTERS)):
        yield f"Avatar/{index}", document(128, 128, portrait(index, 64, 64))
