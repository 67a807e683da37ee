"""The login screen: the hostess at her table on the left, the logo above the two buttons on the right."""

from kit import *
from Lobby._scenery import *

COLUMN = 410


def title():
    suits = [gold_icon(name, COLUMN + 14 * (n - 1.5), 139, 8) for n, name in enumerate(("spade", "heart", "club", "diamond"))]
    return [rays(COLUMN, 78, 190, GOLD, 20, 0.13), halo(COLUMN, 78, 130, "#ff8a4a", 0.4),
            shadow(card_fan(COLUMN, 45, 62, (("Q", "diamond"), ("K", "club"), ("A", "heart")), spread=21), depth=2),
            shadow(chip(COLUMN - 62, 62, 16, BLUE), chip(COLUMN + 68, 64, 16, GREEN), chip(COLUMN + 88, 72, 12, RED)),
            logo(COLUMN, 87, 60),
            text("THE  THREE-CARD  PALACE", COLUMN, 125.5, 9.5, GOLD_LIGHT, HEAVY, letter_spacing=20),
            suits, mirrored(at(COLUMN + 30, 138, divider(62, 0.9)), about=COLUMN),
            sparkle(COLUMN - 99, 66, 11), sparkle(COLUMN + 104, 80, 7), sparkle(COLUMN + 56, 26, 5)]


def stakes():
    return [chip_stack(40, 278, 17, 9, SLATE, GOLD), chip_stack(70, 290, 17, 6, RED), chip_stack(34, 304, 17, 4, BLUE),
            chip_stack(240, 280, 17, 8, PURPLE), chip_stack(268, 294, 17, 5, GREEN), chip_stack(226, 303, 17, 3, RED),
            at(150, 292, shadow(card_fan(0, 0, 54, (None, None, None), spread=24)), scale=(1, 0.5)),
            [at(x, y, shadow(coin(0, 0, 10)), scale=(1, 0.55)) for x, y in ((92, 309), (106, 314), (197, 312))]]


picture("login/img_Login_Background.png", WIDTH, HEIGHT,
        backdrop(WIDTH, HEIGHT, "#641840"), window(150, 104, 14, 112, 196), bokeh(40, 3), vignette(), title(),
        drape(52), at(WIDTH, 0, drape(40), scale=(-1, 1)), lantern(270, 34, 0.9), lantern(62, 26, 0.8),
        hostess(150, 48, 1.42), card_table(150, 316, 215, 62), stakes())


def login_button(tone, glyph, caption):
    colour = TONES[tone]
    return [button(186, 50, tone, radius=24), circle(26, 24, 16.5, alpha(darker(colour, 0.6), 0.6), stroke=GOLD_METAL, stroke_width=1),
            gold_icon(glyph, 26, 23.5, 19), raised_text(caption, 110, 24, 17, edge=darker(colour, 0.62), fit=122)]


picture("login/bn_Login_AsGuest_s01.png", 186, 50, login_button("green", "person", "Play as Guest"))
picture("login/bn_Login_AsGuest_W_english_s01.png", 186, 50, login_button("blue", "friends", "Facebook Login"))
