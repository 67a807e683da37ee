"""The parts from which the table composes a card. Fanned cards show only their left 21 points."""

from kit import *
from Table._court import jack, king, queen

SUITS = ("diamond", "club", "heart", "spade")
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")

picture("card/img_card_spr-0.png", CARD_WIDTH, CARD_HEIGHT, card_reverse())
picture("card/img_card_spr-1.png", CARD_WIDTH, CARD_HEIGHT, card_blank())
# It is placed 1 point right of the body and 1 above it.
picture("card/img_card_shadow.png", CARD_WIDTH, CARD_HEIGHT, rect(0.5, 2, 68, 84.5, alpha(INK, 0.45), 5.5))

# White, since the table tints them.
for number, rank in enumerate(RANKS, 1):
    picture(f"card/img_card_value-{number}.png", 24, 28, narrowed_text(rank, 12.3, 14, 25, 19 if rank == "10" else 16))

for number, suit in enumerate(SUITS):
    colour = SUIT_COLOURS[suit]
    picture(f"card/img_card_color-{number}.png", 20, 20, icon(suit, 10.3, 10, 16, colour))
    picture(f"card/img_card_content-{number}.png", 52, 44,
            icon(suit, 29, 21.5, 40, vertical(lighter(colour, 0.16), (0.5, colour))))

# A court picture is placed 2 points left of the body and over the index, so it keeps clear of that corner.
for number, (figure, ground) in enumerate(((jack, "#dcefdc"), (queen, "#fbe0e4"), (king, "#dde8fa")), 4):
    niche = path("M23 80.5V22Q23 6 44 6T65 22V80.5Z", vertical(ground, GOLD_LIGHT))
    picture(f"card/img_card_content-{number}.png", CARD_WIDTH, CARD_HEIGHT,
            at(2, 0, niche, clipped(niche, at(44, 12, figure(), scale=0.58)),
               stroke("M23 80.5V22Q23 6 44 6T65 22V80.5Z", GOLD_DARK, 1)))
