"""What lies on the felt during a hand: the dealer's button, the bet tags, the banner and their kin."""

from kit import *

picture("img_GamePlay_DealerIndicator.png", 20, 21,
        shadow(circle(10, 10.3, 8, "#a89c88"), circle(10, 9, 8, vertical(WHITE, "#eee2c8")), depth=0.6),
        circle(10, 9, 6.6, stroke=GOLD_DARK, stroke_width=0.7), text("D", 10.2, 9, 10.5, MAROON, DISPLAY))

# Mirrored at the seats on the right, so the chip bears nothing that has a direction.
picture("img_GamePlay_TotalAddScore_VEZ.png", 58, 16, at(2, 1, plate(56, 14)), shadow(chip(7.5, 7.6, 6.6), depth=0.4))

picture("ZaraZorUduzi/img_GamePlay_Mingpai.png", 38, 14,
        shadow(rect(1.5, 1, 35, 11, vertical(lighter(BLUE), darker(BLUE)), 5.5, stroke=GOLD_METAL, stroke_width=0.8), depth=0.6),
        icon("eye", 8.6, 6.5, 8.4), text("SEEN", 23.8, 6.5, 7.2))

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
# It ends just below the pot's figure.
picture("ZaraZorUduzi/img_GamePlay_GameInfo_bg.png", 360, 40,
        rect(0, 3.5, 360, 34, fading(MAROON_DEEP)),
        ellipse(180, 20.5, 130, 17, radial(alpha(MAROON_LIGHT, 0.55), alpha(MAROON, 0))),
        [rect(0, y, 360, 1, fading(GOLD)) for y in (3, 37)], icon("diamond", 180, 37.5, 4.5, GOLD_LIGHT))
