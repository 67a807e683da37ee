"""Things of the card room, for illustrations. Each is centred on (x, y) unless it says otherwise."""

import math

from kit.icons import icon
from kit.lettering import *
from kit.palette import *
from kit.shapes import *

CARD_WIDTH, CARD_HEIGHT = 71, 88
SUIT_COLOURS = {"diamond": SUIT_RED, "club": SUIT_BLACK, "heart": SUIT_RED, "spade": SUIT_BLACK}


def sparkle(x, y, radius, colour=GOLD_LIGHT, **placing):
    glint = path("M0-10Q1-1 10 0 1 1 0 10-1 1-10 0-1-1 0-10Z", colour)
    return at(x, y, circle(0, 0, 7, radial(alpha(colour, 0.7), alpha(colour, 0))), glint, circle(0, 0, 1.3, WHITE),
              scale=radius / 10, **placing)


def halo(x, y, radius, colour=GOLD, opacity=0.6):
    return circle(x, y, radius, radial(alpha(colour, opacity), (0.5, alpha(colour, opacity * 0.35)), alpha(colour, 0)))


def rays(x, y, radius, colour=GOLD_LIGHT, count=14, opacity=0.5, turn=0):
    beam = polygon([(0, 0), polar(0, 0, radius, -85 / count), polar(0, 0, radius, 85 / count)],
                   vertical(alpha(colour, 0), colour))
    return group(around(x, y, count, beam, start=turn), opacity=opacity)


def _spotted_ring(radius, width, colour, count=6, share=0.42):
    step = 2 * math.pi * radius / count
    return circle(0, 0, radius, stroke=colour, stroke_width=width, stroke_dashoffset=step * (share / 2 + count / 4),
                  stroke_dasharray=f"{step * share:.3f} {step * (1 - share):.3f}")


def _chip_face(colour, spots, label):
    """At radius 20."""
    inlay = CREAM if label else darker(colour, 0.12)
    return join([circle(0, 0, 20, vertical(lighter(colour, 0.15), darker(colour, 0.12))),
                 _spotted_ring(17.6, 4.8, spots),
                 circle(0, 0, 19.6, stroke=vertical(alpha(WHITE, 0.55), alpha(INK, 0.4)), stroke_width=0.8),
                 circle(0, 0, 13.4, inlay, stroke=GOLD_METAL, stroke_width=1.2),
                 text(label, 0, 0, 19 if len(label) < 2 else 17, darker(colour, 0.6), fit=23.5) if label
                 else icon("spade", 0, -0.3, 15, spots)])


def chip(x, y, radius, colour=RED, label=None, spots=WHITE):
    """Seen from above, with a value or else a spade."""
    return at(x, y, circle(0, 1.6, 20, darker(colour, 0.55)), _chip_face(colour, spots, label), scale=radius / 20)


def chip_stack(x, y, radius, count, colour=RED, spots=WHITE):
    """Seen from the side; (x, y) is the middle of its foot."""
    side = path("M-20-5v5a20 9 0 0 0 40 0v-5Z", colour)
    shading = horizontal(alpha(INK, 0.5), (0.3, alpha(WHITE, 0.12)), (0.6, alpha(INK, 0.05)), alpha(INK, 0.55))

    def layer(level):
        marks = (rect(20 * math.sin(math.radians(turn)) - 3, -6, 6.5 * math.cos(math.radians(turn)), 16, spots)
                 for turn in range(-85 + level * 23 % 55, 86, 55))
        return at(math.sin(level * 2.4) * 0.9, -5 * level, side, clipped(side, marks),
                  path("M-20-5v5a20 9 0 0 0 40 0v-5Z", shading, stroke=darker(colour, 0.65), stroke_width=0.5),
                  at(0, -5, _chip_face(colour, spots, None) if level == count - 1 else circle(0, 0, 20,
                                                                                              darker(colour, 0.4)),
                     scale=(1, 0.45)))

    return at(x, y, ellipse(0, 3, 25, 11, radial((0.6, alpha(INK, 0.5)), alpha(INK, 0))), map(layer, range(count)),
              scale=radius / 20)


def chip_heap(x, y, width):
    """A few stacks in the house colours, about three quarters as high as wide."""
    stacks = [(-4, 4, 9, SLATE, GOLD), (-29, 14, 6, BLUE, WHITE), (27, 12, 7, GREEN, WHITE), (-5, 25, 4, RED, WHITE)]
    return at(x, y, [chip_stack(sx, sy, 17, count, colour, spots) for sx, sy, count, colour, spots in stacks],
              shadow(chip(24, 21, 13, PURPLE)), scale=width / 100)


def coin(x, y, radius, glyph="spade", **placing):
    return at(x, y, circle(0, 1.5, 20, GOLD_DEEP), circle(0, 0, 20, GOLD_LEAF),
              circle(0, 0, 15.5, vertical("#d9961f", "#f8d062"), stroke=vertical(GOLD_DARK, GOLD_LIGHT),
                     stroke_width=1.2),
              glyph and [icon(glyph, 0, 0.8, 19, "#96600f"), icon(glyph, 0, -0.3, 19, GOLD_LIGHT)],
              scale=radius / 20, **placing)


def coupon():
    """A gold ticket, 20 by 13, about the origin."""
    return [path("M-10-6.5h20v4a2.5 2.5 0 0 0 0 5v4h-20v-4a2.5 2.5 0 0 0 0-5Z", GOLD_LEAF, stroke=GOLD_DEEP,
                 stroke_width=0.6), rect(-6, -4.5, 12, 9, RED, 1.2), star(0, 0.3, 3.9, GOLD_LIGHT)]


def medal(x, y, radius, metal="gold", label=None):
    """`metal` is gold, silver or bronze."""
    paint, colour = {"gold": (GOLD_METAL, GOLD), "silver": (SILVER_METAL, SILVER),
                     "bronze": (BRONZE_METAL, BRONZE)}[metal]
    return at(x, y, shadow(star(0, 0, 19, paint, 16, 0.88, stroke=paint, stroke_width=2)),
              circle(0, 0, 14, lit(colour), stroke=darker(colour, 0.45), stroke_width=1),
              label and raised_text(label, 0, -0.5, 19, edge=darker(colour, 0.6), fit=21), scale=radius / 20)


def card_blank(left=1.5, top=1, width=CARD_WIDTH - 3, height=CARD_HEIGHT - 3.5):
    """A card's white body, by default filling a box of CARD_WIDTH by CARD_HEIGHT."""
    return shadow(rect(left, top, width, height, vertical(WHITE, (0.6, "#fffdf8"), "#efe8da"), 5.5,
                       stroke="#9a8f86", stroke_width=0.6), depth=0.7)


def card_reverse(left=1.5, top=1, width=CARD_WIDTH - 3, height=CARD_HEIGHT - 3.5):
    """A card's back, likewise."""
    def inset(by, *look, **style):
        return rect(left + by, top + by, width - 2 * by, height - 2 * by, *look, **style)

    lattice = pattern(9, 9, stroke("M0 0l9 9M9 0L0 9", alpha(GOLD, 0.5), 0.7))
    emblem = [path("M0-27Q7-9 21 0 7 9 0 27-7 9-21 0-7-9 0-27Z", MAROON, stroke=GOLD, stroke_width=1.4),
              icon("spade", 0, -0.5, 19, GOLD_LEAF)]
    return join([card_blank(left, top, width, height), inset(4, radial("#c22a44", "#771029", reach=0.7), 3),
                 inset(7, lattice, 1.5, stroke=GOLD, stroke_width=1.1),
                 at(left + width / 2, top + height / 2, emblem, scale=width / (CARD_WIDTH - 3))])


def _card_at(x, y, height, parts, **placing):
    return at(x, y, at(-CARD_WIDTH / 2, -CARD_HEIGHT / 2, parts), scale=height / CARD_HEIGHT, **placing)


def card_back(x, y, height, **placing):
    return _card_at(x, y, height, card_reverse(), **placing)


def playing_card(x, y, height, rank, suit, **placing):
    """`rank` is the text of the index, `suit` a name in SUIT_COLOURS. Takes the keywords of `at`."""
    colour = SUIT_COLOURS[suit]
    index = narrowed_text(rank, 15, 16, 26, 21, colour)
    return _card_at(x, y, height, [card_blank(), index, icon(suit, 15, 40, 16, colour), icon(suit, 44, 61, 37, colour)],
                    **placing)


def card_fan(x, y, height, cards=(("A", "club"), ("A", "heart"), ("A", "spade")), spread=17):
    """Cards as held in a hand; each is (rank, suit), or None for a back."""
    def held(card):
        return playing_card(0, -height, height, *card) if card else card_back(0, -height, height)
    return join(at(x, y + height, held(card), rotate=(n - (len(cards) - 1) / 2) * spread) for n,
                card in enumerate(cards))
