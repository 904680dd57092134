"""The four suit signs."""

from palette import INK, IVORY, RED
from svg import document, path, place

SPADES, CLUBS, DIAMONDS, HEARTS = range(4)
COLOURS = (INK, INK, RED, RED)

# Each fills a box 100 high round the origin.
_OUTLINES = (
    "M0-50C12-28 45-12 45 13C45 27 35 35 24 35C15 35 8 31 4 24C5 36 9 44 18 50H-18"
    "C-9 44-5 36-4 24C-8 31-15 35-24 35C-35 35-45 27-45 13C-45-12-12-28 0-50Z",
    "M0-49C13-49 23-39 23-26C23-20 20-14 16-10C33-15 49-4 49 12C49 25 39 35 26 35"
    "C16 35 8 30 4 22C5 35 9 44 18 50H-18C-9 44-5 35-4 22C-8 30-16 35-26 35"
    "C-39 35-49 25-49 12C-49-4-33-15-16-10C-20-14-23-20-23-26C-23-39-13-49 0-49Z",
    "M0-52Q17-23 41 0Q17 23 0 52Q-17 23-41 0Q-17-23 0-52Z",
    "M0 48C-12 26-48 8-48-20C-48-36-37-46-24-46C-12-46-3-38 0-27C3-38 12-46 24-46"
    "C37-46 48-36 48-20C48 8 12 26 0 48Z",
)


def pip(suit, x, y, size, fill=None, **style):
    return place(x, y, path(_OUTLINES[suit], fill or COLOURS[suit], **style), scale=size / 100)


def pictures():
    """Each sign alone, rimmed so that it stands out on the felt."""
    for suit in range(4):
        drawing = pip(suit, 0, 0, 100, stroke=IVORY, stroke_width=5, stroke_linejoin="round")
        yield f"Suit/{suit}", document(112, 112, place(56, 56, drawing))
