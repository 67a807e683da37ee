"""The gift panel with its tabs, rows and tiles, and the card that opens over it."""

from kit import *

# The tabs stand at y 277 of the screen, and the lists run from 30 to 254.
picture("img_giftlayer_bg.png", 476, 288,
        panel(476, 288, halo(238, 285, 190, PLUM_LIGHT, 0.22), at(12, 49, well(452, 228, 0.3)), band=40, margin=6))
picture("img_giftlayer_title_select_bg.png", 135, 33, at(0, 0.5, tab(135, 33, selected=True)))

picture("img_giftlayer_item_normal_bg.png", 150, 42, at(1, 1.5, tile(149, 41)))
# Lies 8 points further right, and points at the grid.
picture("img_giftlayer_item_select_bg.png", 166, 42,
        polygon([(147, 12), (161, 21), (147, 30)], GOLD_METAL),
        at(1, 1.5, tile(149, 41, TONES["plum"], selected=True)))

# The price is written in brown, 8 points above the tile's foot.
GIFT_FACE = rect(1.9, 1.4, 62.2, 61.6, WHITE, RADIUS - 0.9)
picture("img_giftlayer_giftlist_bg.png", 66, 66, tile(66, 66, "#f0d9b5"),
        clipped(GIFT_FACE, halo(33, 27, 34, WHITE, 0.9), rect(0, 52, 66, 12, vertical("#fff3c4", "#f7d57c")),
                rect(0, 51.7, 66, 0.5, alpha(GOLD_DARK, 0.6))))
picture("img_giftlayer_exprlist_bg.png", 66, 66, at(0, 0.5, tile(66, 66, PLUM)), halo(33, 33, 30, GOLD_LIGHT, 0.35))
# Shown at 0.6 of its size.
picture("img_giftlayer_usedmark.png", 30, 30, round_button(30, "green", "check"))


def bow():
    """Tied at the origin."""
    edge = dict(stroke=GOLD_DEEP, stroke_width=0.7)
    half = group(path("M0 0Q14 -3 24 2L38 1 33 6 37 11Q16 12 0 3Z", vertical(GOLD, GOLD_DARK), **edge),
                 path("M0 0C8 -20 34 -27 35 -13C36 -2 14 3 0 1Z", GOLD_METAL, **edge),
                 path("M4 -1C12 -10 27 -14 29 -10C28 -5 14 -1 4 -1Z", alpha(GOLD_DEEP, 0.8)))
    return shadow(half, mirrored(half), rect(-6, -7, 12, 13, GOLD_METAL, 4, **edge))


# The card is a gift box. Its lid ends at the upper separator, and bears the recipient if there is one.
picture("img_giftdetail_bg.png", 328, 242,
        at(0, 22, panel(328, 198, rect(0, 0, 328, 44, BAND_FACE), rect(0, 0, 328, 44, damask(opacity=0.07)),
                        rays(80, 94, 120, GOLD, 18, 0.07), at(4, 4, corner_scrolls(320, 190, 6, top=False)))),
        at(164, 26, bow()))
picture("img_giftdetail_icon_bg.png", 74, 74, at(0, 1, tile(74, 74, "#f0d9b5", selected=True)),
        halo(37, 36, 34, WHITE, 0.9))
picture("img_common_line-3.png", 314, 2, divider(314, 0.9))
