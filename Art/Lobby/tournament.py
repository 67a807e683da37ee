"""The tournament's sign-up popup and end screen. Their texts are brown, so they lie on parchment."""

import random

from kit import *
from Lobby._scenery import *

PARCHMENT = radial("#fffaec", (0.6, "#fbefd2"), "#eed7a6", centre=(0.5, 0.4), reach=0.8)
SEPIA = "#a9762f"


def parchment(width, height, *contents, **options):
    return panel(width, height, rect(0, 0, width, height, damask(SEPIA, 0.05)), contents, face=PARCHMENT, **options)


def flourish(x, y, reach, length):
    """A line and a diamond on either side of x, from `reach` outwards."""
    return mirrored(rect(x - reach - length, y - 0.4, length, 0.8, horizontal(alpha(SEPIA, 0), SEPIA)),
                    icon("diamond", x - reach + 3, y, 7, SEPIA), about=x)


# The sign-up popup. The room's name stands 4 points left of the middle of a gilt band.

picture("Tournament/img_Tournament_Reg_Bg.png", 458, 245,
        parchment(458, 245, rect(0, 33, 458, 5, vertical(alpha(SEPIA, 0.35), alpha(SEPIA, 0))),
                  rect(0, 0, 458, 33, vertical("#fffbe0", (0.5, "#ffe9a6"), "#f3c95e")),
                  rect(0, 32.5, 458, 1, GOLD_DARK), flourish(225, 18, 96, 70)))


def row(name, height, tone, glyph):
    """A medallion, left of where the row's text begins."""
    picture(f"Tournament/img_Tournament_Reg_{name}.png", 208, height,
            at(10, height / 2 - 18, round_button(38, tone, glyph, gold=True)))


row("Bn01", 50, "maroon", "clock")
row("Bn02", 60, "plum", "trophy")
row("Bn03", 60, FELT, "info")

picture("Tournament/img_Tournament_Reg_Line.png", 5, 2,
        rect(0, 0.5, 5, 0.5, alpha(SEPIA, 0.6)), rect(0, 1, 5, 0.5, WHITE))
picture("Tournament/img_Tournament_Reg_right.png", 14, 16, icon("right", 7, 8, 13, SEPIA))
picture("Tournament/bn_Tournament_reg_Detail.png.png", 40, 36,
        at(3, 1, button(36, 26, "maroon"), gold_icon("back", 18, 12, 15)))

# The fee is written across the middle.
picture("Tournament/img_Tournament_Reg_Fee.png", 175, 42,
        at(0, 5, field(175, 33)), shadow(chip(17, 21.5, 11), depth=0.6),
        rect(65.5, 0.5, 44, 10.5, BAND_FACE, 5.2, stroke=GOLD_DARK, stroke_width=0.7),
        text("BUY-IN", 87.5, 5.8, 7, GOLD_LIGHT))
picture("Tournament/img_Tournament_chargeNotice.png", 34, 34, round_button(34, "orange", "plus"))
picture("Tournament/img_Tournament_Reg_Btn.png", 124, 38, button(124, 38, "green"))
picture("Tournament/img_Tournament_quit_btn.png", 124, 38, button(124, 38, "red"))
picture("Tournament/img_Tournament_PlayerCount_Bar_bg.png", 176, 20, bar_track(176, 20))
picture("Tournament/img_Tournament_PlayerCount_Bar.png", 176, 20, bar_fill(176, 20, darker(GREEN, 0.12)))

# The end screen


def confetti(count):
    dice = random.Random(count)
    return [at(dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT),
               rect(-2.5, -1.2, 5, 2.4, dice.choice((GOLD, PINK, TEAL, CREAM))),
               rotate=dice.uniform(0, 180), scale=dice.uniform(0.5, 1.1), opacity=dice.uniform(0.4, 0.9))
            for _ in range(count)]


picture("img_tournamntend_layerbg.png", WIDTH, HEIGHT,
        backdrop(WIDTH, HEIGHT, PLUM), rays(284, 130, 380, GOLD_LIGHT, 26, 0.3), bokeh(50, 3), confetti(130),
        vignette(0.6), drape(52), at(WIDTH, 0, drape(52), scale=(-1, 1)))

# A certificate. The room's name lies 65 points below the top, the greeting from 85 on, the prize at 167.
picture("img_tournamntend_resultbg.png", 410, 260,
        at(0, 24, parchment(410, 224, rect(12, 12, 386, 200, radius=4, stroke=alpha(SEPIA, 0.55), stroke_width=0.7),
                            flourish(205, 53.5, 3, 130),
                            text("Thanks for playing", 26, 190, 15, alpha(SEPIA, 0.8), DISPLAY, "start"),
                            halo(48, 78, 36), shadow(emoji("🏆", 48, 80, 50)),
                            shadow(card_fan(346, 132, 46), chip_heap(346, 160, 62), depth=0.8))),
        at(75, 12, ribbon(260, 40, "red", "TOURNAMENT RESULT")), sparkle(30, 84, 5, GOLD), sparkle(110, 14, 6))
picture("img_tournamntend_star.png", 22, 22,
        shadow(star(11, 11, 9.5, GOLD_LEAF, stroke=GOLD_DARK, stroke_width=0.7), depth=0.5))
picture("img_tournamntend_signupbg.png", 300, 180,
        parchment(300, 180, band=28, title="Get ready"), flourish(150, 73, 3, 90))
picture("bn_tournamentend_return.png", 132, 40, button(132, 40, "red"))
picture("bn_tournamentend_again.png", 132, 40, button(132, 40, "green"))
