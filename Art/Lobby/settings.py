"""The settings panel, whose brown texts stand on ivory sheets, and the help pages."""

from kit import *
from Lobby._scenery import card_table
from Shared._hands import HANDS

# The sheets scroll away under the gold line.
picture("img_settingLayer_bg.png", 568, 320, backdrop(568, 320), rect(0, 74, 568, 246, alpha(INK, 0.3)),
        rect(0, 72.8, 568, 1.2, horizontal(alpha(GOLD_DARK, 0.3), GOLD, alpha(GOLD_DARK, 0.3))),
        [gold_icon(suit, 284 + 20 * (n - 1.5), 56, 12) for n, suit in enumerate(("spade", "heart", "club", "diamond"))],
        mirrored(at(130, 55, divider(110)), about=284))
picture("img_nine_bg-1.png", 36, 36,
        rect(0.6, 0.6, 34.8, 34.8, "#fbf0d9", RADIUS, stroke=GOLD_DARK, stroke_width=1.2),
        rect(2.2, 2.2, 31.6, 31.6, radius=RADIUS - 1.6, stroke=alpha(GOLD, 0.55), stroke_width=0.6))
picture("img_common_line-1.png", 504, 2, rect(0, 0.5, 504, 0.5, alpha(GOLD_DARK, 0.5)), rect(0, 1, 504, 0.5, WHITE))
picture("bn_Setting_Common_s01.png", 76, 32, at(0, 1, button(76, 31, "green")))

TRACK = (62, 26)


def switch_track(colour, word, x):
    return [rect(0, 0, *TRACK, vertical(darker(colour, 0.35), (0.4, colour), lighter(colour, 0.12))),
            rect(0.6, 0.6, TRACK[0] - 1.2, TRACK[1] - 1.2, radius=12.4, stroke=GOLD_DARK, stroke_width=1.4),
            text(word, x, 13, 11)]


picture("img_Settings_SwitchMask.png", *TRACK, rect(0, 0, *TRACK, WHITE, 13))
picture("img_Settings_SwitchOn.png", *TRACK, switch_track(GREEN, "ON", 21))
picture("img_Settings_SwitchOff.png", *TRACK, switch_track("#8d7a70", "OFF", 41))
picture("img_Settings_SwitchThumb.png", 30, 30, shadow(coin(15, 14.6, 11.5), depth=0.7))

PAGE = (552, 254)

# The prizes lie below the three rules of a tournament; the general help covers them with a page of its own.
PRIZES = [rays(276, 226, 110, GOLD, 18, 0.16), halo(276, 222, 70, opacity=0.3), card_table(276, 262, 210, 36),
          chip_heap(190, 224, 62), chip_heap(362, 224, 62), shadow(emoji("🏆", 276, 211, 62)),
          [shadow(coin(x, y, 7)) for x, y in ((236, 240), (247, 243), (311, 242))], sparkle(300, 188, 7), sparkle(246, 204, 4)]

picture("img_mainmenu_help_bg.png", 568, 320, backdrop(568, 320), at(8, 43, panel(*PAGE, PRIZES, margin=2)))

RULES = (
    ("Boot", "Everyone puts the boot into the pot and is dealt three cards, face down."),
    ("Blind", "Bet without looking at your cards, for a limited number of rounds."),
    ("Chaal", "Once you See your cards you bet twice the blind stake. Raise with +."),
    ("Pack", "Give up the hand, and what you have bet."),
    ("Side Show", "Once you both have seen, ask the player before you to compare. The weaker packs."),
    ("Show", "When two are left, or the pot reaches its limit, the best hand takes the pot."),
)


def heading(words, x, width):
    return [gold_text(words, x + width / 2, 15, 15), at(x, 26, divider(width))]


def rule(row, name, words):
    y = 42 + 33 * row
    return [at(12, y - 8, plate(58, 19, 0.6)), text(name, 41, y + 1.5, 10, GOLD, fit=50),
            paragraph(words, 78, y + (1.5 if text_width(words, 10, BODY) <= 190 else -4.5), 190, 10, leading=1.25)]


def hand(place, name, words, cards):
    return at(284 + 124 * (place % 2), 33 + 59 * (place // 2), tile(121, 57),
              [playing_card(20.5 + 14 * n, 27, 35, *card.split(), rotate=5 * (n - 1)) for n, card in enumerate(cards)],
              medal(92, 14, 9.5, "gold", str(place + 1)), text(name, 92, 32, 10.5, GOLD_LIGHT, fit=45),
              text(words, 92, 44, 7, CREAM, BODY, fit=46))


picture("img_mainmenu_normalhelp_content.png", *PAGE, panel(*PAGE, margin=2),
        at(6, 5, heading("How to play", 12, 256), [rule(row, *entry) for row, entry in enumerate(RULES)],
           rect(276, 14, 0.6, 216, vertical(alpha(GOLD, 0), alpha(GOLD, 0.5), alpha(GOLD, 0))),
           heading("Hands, best first", 284, 245), [hand(place, *entry) for place, entry in enumerate(HANDS)],
           paragraph("A-2-3 is the lowest run. A 2-3-5 of mixed suits beats a Trail, and is otherwise a plain High Card.",
                     406, 218, 236, 9, anchor="middle", leading=1.3)))
