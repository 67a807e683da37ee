"""The tip that shows the order of the hands, best first."""

from kit import *
from Shared._hands import HANDS

WIDTH, HEIGHT, TOP, ROW = 196, 320, 38, 41


def row(place, name, meaning, cards):
    faces = (playing_card(111.5 + 25 * n, 19.8, 33, *card.split()) for n, card in enumerate(cards))
    return at(8, TOP + ROW * place,
              tile(180, ROW), medal(13, 13, 8, ("gold", "silver", "bronze")[place], str(place + 1)) if place < 3 else
              [circle(13, 13, 6.5, MAROON_DEEP, stroke=GOLD_DARK, stroke_width=0.7), text(str(place + 1), 13, 13, 8, CREAM)],
              raised_text(name, 24, 13, 13, GOLD_LEAF, anchor="start"),
              text(meaning, 7, 29, 8.5, CREAM, BODY, anchor="start", fit=88), faces)


picture("ZaraZorUduzi/img_CardTypeTip_Background_VEZ.png", WIDTH, HEIGHT,
        panel(WIDTH, HEIGHT, (row(place, *hand) for place, hand in enumerate(HANDS)),
              paragraph("A-2-3 is the lowest run.\n2-3-5 of mixed suits beats a Trail.", WIDTH / 2, 293, 176, 9, anchor="middle"),
              band=31, title="Hand Ranking", margin=3))
