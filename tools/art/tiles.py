"""One tile for each game in the menu: a motif on the felt of its family."""

from avatars import portrait
from palette import BRASS, FELTS, lamplight
from props import (
    arrow,
    card,
    crown,
    die,
    dog,
    fan,
    horse,
    lantern,
    medal,
    mortarboard,
    palm,
    row,
    screen,
    spot,
    stack,
    swords,
    wheel,
)
from svg import document, frame, radial, rect

_MOTIFS = {
    "green": {
        "Morvane": fan("Ah Kh", 130, 98, 0.72, 18) + stack(3, 252, 140, 5) + medal("$", 256, 52),
        "UltimateTexasHoldem": fan("As Ad", 190, 98, 0.72, 18)
        + crown(62, 66)
        + medal("4×", 62, 136, 26),
        "ThreeCardHoldem": row("? ? ?", 206, 62, 0.4, 62)
        + fan("Qs Js", 84, 112, 0.58)
        + stack(2, 226, 156),
    },
    "blue": {
        "BlackJack": fan("As Js", 134, 98, 0.72, 18) + medal("21", 256, 62) + stack(1, 256, 150),
        "Spanish21": rect(10, 70, 300, 60, 0, "#C8203A")
        + rect(10, 85, 300, 30, 0, "#F2C230")
        + fan("7h 7s 7d", 160, 94, 0.68, 18),
        "LuckyLadyBlackjack": card("Qh", 108, 100, 0.74, -8) + card("Qh", 208, 100, 0.74, 8),
        "CaribbeanBlackjack": palm(70, 60) + fan("Ad Kc", 212, 98, 0.66),
        "ThreeCardBlackjack": fan("5c 6h Ks", 140, 94, 0.64) + medal("21", 262, 144),
        "BlackjackTrainer": fan("10s 6d", 106, 98, 0.66)
        + mortarboard(244, 64)
        + medal("?", 236, 150),
        "BanLuck": lantern(50, 76) + lantern(270, 76) + fan("Ah Ac", 160, 102, 0.64),
    },
    "red": {
        "ThreeCardPoker": fan("Qs Ks As", 160, 94, 0.72, 18),
        "BonusSix": fan("? ? 6d", 134, 94, 0.64) + medal("+6", 260, 130, 27),
        "ThreeCardRummy": row("Ac 2c 3c", 136, 100, 0.6, 62) + medal("0", 266, 100),
        "Boston5": fan("7s 7h 7c ? ?", 136, 96, 0.56, 11) + medal("5", 264, 100, 30),
        "FourCardPoker": fan("Ac Ad Ah As", 160, 90, 0.66, 16),
        "CrazyFourPoker": card("4s", 66, 84, 0.5, -24)
        + card("4h", 128, 120, 0.5, 14)
        + card("4c", 194, 78, 0.5, -10)
        + card("4d", 254, 116, 0.5, 26),
        "CrissCrossPoker": card("Kd", 160, 54, 0.38)
        + card("Js", 160, 146, 0.38)
        + row("10h Ah Qc", 160, 100, 0.42, 66)
        + stack(2, 46, 156, 2, 0.42)
        + stack(1, 274, 52, 2, 0.42),
    },
    "purple": {
        "StudPoker": palm(254, 60) + fan("? ? ? ? Ks", 112, 100, 0.54, 9),
        "LetItRide": row("10d 10s ?", 160, 72, 0.5, 78)
        + spot("1", 100, 158)
        + spot("2", 160, 158)
        + spot("$", 220, 158),
        "MisStud": fan("Jc Jh", 98, 98, 0.64)
        + stack(1, 204, 158, 2, 0.44)
        + stack(2, 238, 116, 3, 0.44)
        + stack(3, 272, 72, 4, 0.44),
        "VideoPoker": screen() + row("10s Js Qs Ks As", 160, 82, 0.35, 52),
        "PokerBo": wheel(106, 100) + fan("9c 9h", 230, 104, 0.54),
        "HighCardFlush": fan("4h 7h 9h Jh Ah", 160, 90, 0.62, 14),
        "NineCardFortuneFlush": row("2c 4c 5c 7c 8c 9c Jc Qc Ac", 160, 78, 0.5, 26)
        + medal("9", 160, 152, 34),
    },
    "teal": {
        "Baccarat": fan("4s 5d", 88, 92, 0.52) + fan("Kc 8h", 232, 92, 0.52) + crown(160, 156),
        "CasinoWar": card("Ks", 62, 100, 0.52, -9)
        + card("Kh", 258, 100, 0.52, 9)
        + swords(160, 102),
        "PokerWar": swords(160, 102) + fan("Qc Qd", 76, 104, 0.44) + fan("? ?", 244, 104, 0.44),
        "RedDog": card("3s", 58, 100, 0.5, -7) + card("Qd", 262, 100, 0.5, 7) + dog(160, 100),
        "HiLo": arrow(60, 90, 0, "#35C27A")
        + card("7c", 160, 100, 0.74)
        + arrow(260, 110, 180, "#E5404F"),
        "PaiGowPoker": row("9s 10d Jc Qh *", 118, 124, 0.54, 32) + fan("As Ah", 252, 70, 0.44),
        "Sicbo": die(4, 74, 116, -18) + die(5, 162, 76, 12) + die(6, 246, 122, 28),
        "HorseRace": horse(160, 100) + stack(1, 44, 150, 3, 0.42) + stack(5, 276, 150, 4, 0.42),
    },
    "slate": {
        "TexasHoldem": portrait(4, 78, 84, 0.86)
        + fan("Ks Kd", 222, 94, 0.62)
        + stack(4, 124, 160, 3, 0.46),
        "OmahaPoker": fan("Ks Kh As Ah", 124, 94, 0.54, 13) + portrait(7, 258, 128, 0.72),
        "Stud5": portrait(10, 160, 62, 0.74) + row("? 8c 8d Js Jh", 160, 144, 0.38, 56),
    },
}


def pictures():
    for felt, motifs in _MOTIFS.items():
        cloth = rect(0, 0, 320, 200, 18, radial(*lamplight(*FELTS[felt]), reach=0.8))
        border = frame(9, 9, 302, 182, 11, BRASS, 1.2, stroke_opacity=0.45)
        for scene, motif in motifs.items():
            yield f"Tile/{scene}", document(320, 200, cloth, border, motif)
