"""The lobby's main view. The rankings cover its left 206 points and the game buttons its right 164."""

from kit import *
from Lobby._scenery import *

CENTRE = 306
LANTERN = (226, 30)

picture("img_MainMenu_Background.png", WIDTH, HEIGHT,
        backdrop(WIDTH, HEIGHT, "#641840"), window(CENTRE, 86, 16, 104, 186), bokeh(50, 8), vignette(0.75),
        drape(46), at(WIDTH, 0, drape(46), scale=(-1, 1)), lantern(*LANTERN, 0.8))

# Fades in and out behind the hostess.
picture("img_mainmenu_effect.png", WIDTH, HEIGHT,
        rays(CENTRE, 128, 150, GOLD_LIGHT, 18, 0.3), halo(CENTRE, 128, 110, LAMPLIGHT, 0.3),
        halo(*LANTERN, 34, LAMPLIGHT, 0.5),
        [sparkle(*place) for place in ((246, 96, 6), (366, 84, 7), (340, 52, 4), (232, 160, 4), (384, 150, 5), (272, 56, 3))])

# Centred on x 312 and ending at the bottom bar.
picture("img_MainMenu_Reception.png", 260, 244,
        at(130 - 312, -38, hostess(CENTRE, 62, 1.22), card_table(CENTRE, 280, 122, 38),
           chip_stack(240, 262, 13, 8, SLATE, GOLD), chip_stack(262, 271, 13, 5, RED), chip_stack(232, 276, 13, 3, BLUE),
           chip_stack(372, 263, 13, 7, PURPLE), chip_stack(352, 273, 13, 4, GREEN),
           [at(x, y, shadow(coin(0, 0, 8)), scale=(1, 0.55)) for x, y in ((296, 268), (309, 272), (320, 265))]))

picture("img_MainMenu_GameLog.png", 132, 46, logo(66, 21.5, 30), sparkle(17, 11, 6))


def game_button(index, tone, caption, hint, *emblem):
    colour = TONES.get(tone, tone)
    face = rect(6.5, 4, 149, 46, WHITE, 8)
    picture(f"bn_mainmenu_rightui-{index}.png", 164, 56,
            at(4, 2, button(154, 53, tone, radius=10)),
            clipped(face, rect(0, 0, 164, 56, damask(WHITE, 0.06)), rays(32, 28, 52, GOLD_LIGHT, 12, 0.4),
                    halo(32, 28, 28, GOLD_LIGHT, 0.45)),
            shadow(emblem, depth=0.8),
            raised_text(caption, 105, 21.5, 17.5, vertical(WHITE, GOLD_LIGHT), darker(colour, 0.65), fit=88),
            shadow(text(hint, 105, 38, 8.5, lighter(colour, 0.85), fit=88), depth=0.5, opacity=0.8))


game_button(0, "green", "PLAY NOW", "Take the first free seat", card_fan(33, 25, 29, spread=16))
game_button(1, "blue", "TABLES", "Choose your stakes", chip_heap(33, 28, 48))
game_button(2, "#8a2f9c", "TOURNAMENT", "Compete for prizes", emoji("🏆", 32, 27, 38))
game_button(3, "#dd6a12", "SIT & GO", "Winner takes all", emoji("👑", 32, 21, 33),
            [coin(x, y, 7) for x, y in ((21, 39), (43, 39), (32, 41))])

# The bar is the middle 40 points. At its right end are a plate for my name and chips and a ring for my head.
picture("img_MainMenu_BottomBackground.png", WIDTH, 64,
        rect(0, 6, WIDTH, 6, vertical(alpha(INK, 0), alpha(INK, 0.6))),
        at(0, 12, rect(0, 0, WIDTH, 40, vertical("#5a132f", (0.45, MAROON_DARK), MAROON_DEEP)),
           rect(0, 0, WIDTH, 40, damask(opacity=0.03)), rect(0, 0, WIDTH, 1.4, horizontal(GOLD_DARK, GOLD_LIGHT, GOLD_DARK)),
           [rect(x, 6, 0.6, 30, vertical(alpha(GOLD, 0), alpha(GOLD, 0.5), alpha(GOLD, 0))) for x in (87, 177, 267, 357)],
           at(446, 4, plate(100, 33, 0.8, radius=RADIUS)),
           shadow(circle(542, 15, 23, MAROON_DEEP, stroke=GOLD_METAL, stroke_width=2.2), depth=0.6)))


def bar_button(name, glyph, caption):
    left = (84 - 27 - text_width(caption, 11)) / 2
    picture(f"bn_MainMenu_{name}.png", 84, 40, gold_icon(glyph, left + 11, 20.5, 21),
            raised_text(caption, left + 27, 21, 11, CREAM, anchor="start"))


bar_button("Settings", "gear", "Settings")
# Short, so that it leaves room for the unread badge.
bar_button("MessageCenter", "mail", "Inbox")
bar_button("Friends", "friends", "Friends")
bar_button("Mall", "cart", "Shop")
bar_button("GetTalkTime", "phone", "Talktime")

picture("img_MainMenu_ChipsIcon.png", 13, 13, chip(6.5, 6.2, 5.8, RED))

# A calendar leaf that lights up in three steps. The day is written 3 points below its middle.
for step in range(3):
    leaf = rect(10, 11, 28, 28, vertical(WHITE, "#efe4d0"), 4)
    picture(f"signIn/img_SignIn_Icon_0{step + 1}.png", 48, 48,
            step and halo(24, 25, 24, GOLD_LIGHT, 0.5 * step),
            shadow(rect(8.8, 9.8, 30.4, 30.4, GOLD_METAL, 5)), leaf,
            clipped(leaf, rect(10, 11, 28, 8, vertical(lighter(RED, 0.15), darker(RED, 0.15)))),
            [rect(x, 7, 2.6, 8, GOLD_LEAF, 1.3, stroke=GOLD_DEEP, stroke_width=0.4) for x in (15.7, 29.7)],
            at(4, 35.5, ribbon(40, 11.5, "green", "BONUS")), step and sparkle(38, 11, 4 * step))
