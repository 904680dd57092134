"""The slot machine's cabinet, lights and lever. SlotMachine.qml lays its parts over these."""

from effects import sparkle
from palette import BLACK, BRASS, BRASS_DARK, BRASS_LIGHT, GOLD, RED, WHITE, darker, lighter
from slot_symbols import symbols
from svg import (
    circle,
    document,
    ellipse,
    frame,
    glow,
    hatching,
    line,
    linear,
    mirrored,
    path,
    place,
    radial,
    rect,
    text,
)

_REEL_WIDTH, _REEL_PITCH, _WINDOW_HEIGHT = 220, 232, 528
_LACQUER = linear("#4A0915", "#9E1B31", "#B3213A", "#9E1B31", "#4A0915", towards=(1, 0))
_CHROME = linear("#6B7683", "#FFFFFF", "#B5BFCA", "#535D69", towards=(1, 0))


def _marquee():
    fan = ((0, 170, x, 44 + x * x / 1250) for x in range(-330, 331, 30))
    return (
        path(
            "M-390 172V150Q-390 112-340 94Q0-30 340 94Q390 112 390 150V172Z",
            linear("#1B2238", "#080B14"),
        )
        + hatching(fan, BRASS, 1.5, 0.16)
        + line("M-390 172V150Q-390 112-340 94Q0-30 340 94Q390 112 390 150V172", BRASS, 4)
        + glow(0, 116, 300, 60, "#FFB83D", 0.3)
        + text("Bonus Slots", 0, 146, 100, GOLD, serif=True)
        + mirrored(place(296, 128, sparkle(22, BRASS_LIGHT)), place(338, 140, sparkle(12, BRASS)))
    )


def _display(x, width):
    return rect(x, 868, width, 116, 18, linear("#020506", "#121C20"), stroke=BRASS, stroke_width=3)


def _cabinet():
    """Drawn about x 0; the reels' window has its middle at y 514."""
    body = "M-490 980V190Q-490 112-400 74Q0-56 400 74Q490 112 490 190V980Q490 1012 458 1012H-458Q-490 1012-490 980Z"
    drum = linear("#D9D0BA", "#FFFDF6", "#FFFFFF", "#FFFDF6", "#D9D0BA")
    drums = (
        rect(i * _REEL_PITCH - _REEL_WIDTH / 2, 250, _REEL_WIDTH, _WINDOW_HEIGHT, 0, drum)
        for i in (-1, 0, 1)
    )
    return (
        path(body, _LACQUER, stroke=GOLD, stroke_width=9)
        + _marquee()
        + rect(-456, 174, 912, 680, 46, GOLD)
        + rect(-451, 179, 902, 670, 42, linear("#5E3F12", "#33200A"))
        + rect(-409, 221, 818, 586, 16, linear("#1B2238", "#080B14"), stroke=BRASS, stroke_width=3)
        + "".join(drums)
        + _display(-440, 200)
        + _display(-220, 440)
        + _display(240, 200)
    )


def _glass():
    """Lies over the symbols, so that they darken as the drums curve away."""
    curve = linear(
        (0, BLACK, 0.62),
        (0.07, BLACK, 0.2),
        (0.2, BLACK, 0),
        (0.8, BLACK, 0),
        (0.93, BLACK, 0.2),
        (1, BLACK, 0.62),
    )
    return (
        rect(8, 8, 684, _WINDOW_HEIGHT, 0, curve)
        + "".join(
            rect(x, 8, 12, _WINDOW_HEIGHT, 0, linear(BRASS_DARK, BRASS_LIGHT, BRASS_DARK))
            for x in (228, 460)
        )
        + frame(5, 5, 690, _WINDOW_HEIGHT + 6, 10, GOLD, 9)
    )


def _ball(colour, radius):
    paint = radial(lighter(colour, 0.55), colour, darker(colour, 0.5), at=(0.36, 0.3), reach=0.75)
    return circle(0, 0, radius, paint) + ellipse(
        -radius * 0.3, -radius * 0.42, radius * 0.24, radius * 0.15, WHITE, fill_opacity=0.75
    )


def _hub():
    return (
        rect(0, 4, 34, 212, 10, linear(BRASS_DARK, BRASS_LIGHT, BRASS, BRASS_DARK))
        + rect(30, 40, 88, 140, 22, linear("#535D69", "#FFFFFF", "#B5BFCA", "#39414B"))
        + rect(64, 48, 28, 124, 13, "#11151B")
    )


def pictures():
    yield "Slot/cabinet", document(1000, 1020, place(500, 0, _cabinet()))
    yield "Slot/glass", document(700, 544, _glass())
    yield "Slot/hub", document(120, 220, _hub())
    yield "Slot/arm", document(24, 240, rect(1, 0, 22, 240, 6, _CHROME))
    yield "Slot/knob", document(112, 112, place(56, 56, _ball(RED, 54)))
    yield "Slot/arrow", document(
        56, 56, path("M8 8L50 28L8 48Q18 28 8 8Z", GOLD, stroke=BRASS_DARK, stroke_width=2)
    )
    lit = glow(0, 0, 40, 40, "#FFC94D") + circle(0, 0, 13, radial(WHITE, "#FFFBE0", "#FFDE7A"))
    yield "Slot/lightOn", document(80, 80, place(40, 40, lit))
    yield "Slot/lightOff", document(
        80, 80, place(40, 40, circle(0, 0, 14, "#231504"), _ball("#B07E2A", 12))
    )
    yield "Slot/flame", document(
        128,
        128,
        glow(64, 64, 64, 64, "#FF6A1A"),
        glow(64, 64, 40, 40, "#FFD23D"),
        glow(64, 64, 22, 22, WHITE),
    )
    for name, symbol in symbols():
        yield f"Slot/{name}", document(160, 160, place(80, 80, symbol))
