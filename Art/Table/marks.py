"""What lies on the felt during a hand: the dealer's button, the bet tags, the banner and their kin."""

from kit import *

picture("img_GamePlay_DealerIndicator.png", 20, 21,
        shadow(circle(10, 10.3, 8, "#a89c88"), circle(10, 9, 8, vertical(WHITE, "#eee2c8")), depth=0.6),
        circle(10, 9, 6.6, stroke=GOLD_DARK, stroke_width=0.7), text("D", 10.2, 9, 10.5, MAROON, DISPLAY))

# Mirrored at the seats on the right, so the chip bears nothing that has a direction.
picture("img_GamePlay_TotalAddScore_VEZ.png", 58, 16, at(2, 1, plate(56, 14)), shadow(chip(7.5, 7.6, 6.6), depth=0.4))

picture("ZaraZorUduzi/img_GamePlay_Mingpai.png", 42, 16,
        shadow(rect(1.5, 1, 39, 12.5, vertical(lighter(BLUE), darker(BLUE)), 6.25, stroke=GOLD_METAL, stroke_width=0.8), depth=0.6),
        icon("eye", 9.5, 7.25, 9.5), text("SEEN", 26.3, 7.25, 7.8))

picture("img_GamePlay_WinScore_Bubble.png", 64, 26,
        path("M10 5.5h18l4-4 4 4h18a7.5 7.5 0 0 1 0 15H10a7.5 7.5 0 0 1 0-15Z", vertical(MAROON_DARK, INK),
             stroke=GOLD_METAL, stroke_width=0.8))

# The lower half is empty, so that the arrow's tip clears the nickname on the avatar below it.
picture("img_MySeat_Pointer.png", 44, 68,
        glow(path("M9 4h26q3 0 3 3v9q0 3-3 3h-4L22 31 13 19H9q-3 0-3-3V7q0-3 3-3Z", GOLD_LEAF, stroke=GOLD_DEEP, stroke_width=0.8),
             spread=1.4),
        text("YOU", 22, 12, 11, MAROON))


def fading(colour):
    return horizontal(alpha(colour, 0), (0.1, colour), (0.9, colour), alpha(colour, 0))


# Solid as far as the upper seats' bet tags reach, so that their figures do not show through the words.
# The crest covers the pot's plate, of which the band alone would hide half.
picture("ZaraZorUduzi/img_GamePlay_GameInfo_bg.png", 360, 72, at(
    0, 14, path("M120 3Q128 3 131-5T142-13H218Q226-13 229-5T240 3Z", BAND_FACE, stroke=GOLD_METAL, stroke_width=0.9),
    [icon(suit, 159 + 14 * n, -5, 8, GOLD_LEAF) for n, suit in enumerate(("spade", "heart", "club", "diamond"))],
    rect(0, 2, 360, 40, fading(MAROON_DEEP)),
    ellipse(180, 22, 130, 20, radial(alpha(MAROON_LIGHT, 0.55), alpha(MAROON, 0))),
    [rect(0, y - 0.5, 360, 1, fading(GOLD)) for y in (2.25, 41.75)], icon("diamond", 180, 41.75, 4.5, GOLD_LIGHT)))
