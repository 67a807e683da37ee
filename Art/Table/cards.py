"""The parts from which the table composes a card. Fanned cards show only their left 21 points."""

from kit import *
from Table._court import jack, king, queen

SUITS = ("diamond", "club", "heart", "spade")
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")

# The card is narrower and shorter than its picture, so that an opened hand leaves the chips under its avatar readable.
LEFT, TOP, WIDTH, HEIGHT = BODY = 12, 1, 50.5, 76
INDEX_X = LEFT + 11


def part(name, centre, size, *drawing):
    """Drawn in the card's own coordinates, for a picture that the table lays on the card with that centre."""
    picture(f"card/img_card_{name}.png", *size, at(size[0] / 2 - centre[0], size[1] / 2 - centre[1], drawing))


WHOLE = CARD_WIDTH, CARD_HEIGHT
picture("card/img_card_spr-0.png", *WHOLE, card_reverse(*BODY))
picture("card/img_card_spr-1.png", *WHOLE, card_blank(*BODY))
part("shadow", (36.5, 43), WHOLE, rect(*BODY, alpha(INK, 0.45), 5.5))

# White, since the table tints them.
for number, rank in enumerate(RANKS, 1):
    part(f"value-{number}", (12, 15), (44, 28), narrowed_text(rank, INDEX_X, 15, 25, 19 if rank == "10" else 16))

for number, suit in enumerate(SUITS):
    colour = SUIT_COLOURS[suit]
    part(f"color-{number}", (12, 36.5), (44, 20), icon(suit, INDEX_X, 36.5, 16, colour))
    part(f"content-{number}", (40.5, 61.5), (44, 36),
         icon(suit, 46.5, 60, 27, vertical(lighter(colour, 0.16), (0.5, colour))))

# A court picture lies over the index, so it keeps clear of that side.
NICHE = "M33.5 73V24Q33.5 8 46.5 8T59.5 24V73Z"
for number, (figure, ground) in enumerate(((jack, "#dcefdc"), (queen, "#fbe0e4"), (king, "#dde8fa")), 4):
    niche = path(NICHE, vertical(ground, GOLD_LIGHT))
    part(f"content-{number}", (33.5, 44), WHOLE, niche, clipped(niche, at(46.5, 15, figure(), scale=0.44)),
         stroke(NICHE, GOLD_DARK, 1))
