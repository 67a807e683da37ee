"""The jack, queen and king, in the units of portraits, robed down to y = 135."""

from kit import *
from Shared._portrait import *


def robe(colour, lining, collar):
    studs = [icon("diamond", 0, y, 9, GOLD_LEAF) for y in (101, 113, 125)]
    return [cloth("M-46 135V102Q-44 88-34 84L-9 77H9L34 84Q44 88 46 102V135Z", colour), rect(-10, 80, 20, 55, lining),
            mirrored(stroke("M10 84V135", GOLD, 2.2), stroke("M22 100V135", GOLD, 1.6, stroke_dasharray="0.1 5")),
            studs, collar]


def crown(outline, tips, jewel):
    return [path(outline, GOLD_LEAF, stroke=GOLD_DARK, stroke_width=1),
            mirrored([circle(x, y, 2.4, GOLD, stroke=GOLD_DARK, stroke_width=0.8) for x, y in tips]),
            stroke("M-19 28Q0 23 19 28", GOLD_DARK, 1), icon("diamond", 0, 19, 9, jewel)]


def jack():
    ruff = [circle(*polar(0, 62, 18, turn), 4.6, WHITE, stroke=SILVER, stroke_width=0.8)
            for turn in range(126, 235, 18)]
    return [hair("M-21 30C-28 46-22 54-27 62Q-24 70-14 66H14Q24 70 27 62C22 54 28 46 21 30Z", BLOND), neck(FAIR, 8.5),
            robe("#16804c", MAROON_LIGHT, ruff), man(FAIR, "#96682a", "#2f78b8"),
            hair("M-20 46Q-24 26-14 24H14Q24 26 20 46 17 36 10 33-8 40-16 35Z", BLOND),
            path("M8 22C6 8 16-2 29-2 27 8 24 20 8 22Z", WHITE, stroke=GREY, stroke_width=0.8),
            cloth("M-21 33C-38 24-22 8 0 11 20 10 30 22 20 30Q0 26-21 33Z", RED), stroke("M-20 32Q0 25 20 29", GOLD, 3)]


def queen():
    return [hair("M-20 28C-32 44-23 54-29 68-33 80-26 90-16 90H16C26 90 33 80 29 68 23 54 32 44 20 28Z", CHESTNUT),
            robe("#c21f3c", PLUM, path("M-17 79Q-13 94 0 94T17 79L7 74V60H-7V74Z", darker(FAIR, 0.06), stroke=GOLD,
                                       stroke_width=1)),
            neck_shade(FAIR), beads(WHITE, 1.7), woman(FAIR, CHESTNUT, "#d2203c", "#35854a"),
            hair(PARTED, CHESTNUT, PARTED_STRANDS), BELLS,
            crown("M-18 27L-22 9-10 17 0 3 10 17 22 9 18 27Q0 21-18 27Z", [(22, 8), (0, 2)], RED)]


def neck_shade(skin):
    return path("M-7.5 60V74Q0 78 7.5 74V60Z", darker(skin, 0.14))


def king(colour=BLUE):
    fur = mirrored(path("M0 96L9 74 34 82Q40 86 38 93 18 98 0 96Z", WHITE, stroke=SILVER, stroke_width=0.8),
                   [icon("diamond", x, y, 4.5, INK) for x, y in ((14, 90), (22, 85), (29, 90))])
    return [hair("M-21 30C-28 46-22 56-27 66Q-22 73-12 68H12Q22 73 27 66C22 56 28 46 21 30Z", "#a9a7b2"),
            robe(colour, RED, fur), man(WHEAT, "#77757f", beard=beard(ASH, 86)), moustache("#f4f2f6", True),
            crown("M-20 33L-25 8-15 17-11 4-5 13 0 0 5 13 11 4 15 17 25 8 20 33Q0 27-20 33Z",
                  [(25, 7), (11, 3), (0, -1)], RED)]
