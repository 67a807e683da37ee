"""Popup frames, bars, notices and the grounds that several screens share."""

from kit import *

# Its lists run from x 56 to 512 of the screen and its titles stand at y 279.
picture("img_PopupWindows1_Background.png", 476, 288, panel(476, 288, band=35, margin=6))
picture("img_PopupWindows3_Background.png", 290, 185,
        panel(290, 185, corner_scrolls(290, 185, 8), margin=3, plain=True))
picture("resultLayer/img_tr_bg.png", 296, 188,
        panel(296, 188, rays(148, 20, 170, GOLD, 22, 0.09), corner_scrolls(296, 188, 9)))
picture("img_chargeNotice_bg.png", 285, 170,
        panel(285, 170, halo(238, 124, 55, opacity=0.3), chip_heap(239, 128, 66), band=27, title="Not enough chips",
              margin=3))

picture("img_common_title_bg-0.png", 568, 40,
        rect(0, 0, 568, 38, BAND_FACE), rect(0, 0, 568, 38, damask(opacity=0.05)),
        rect(0, 0, 568, 38, horizontal(alpha(INK, 0.5), alpha(INK, 0), alpha(INK, 0.5))),
        rect(0, 0, 568, 18, alpha(WHITE, 0.04)), rect(0, 37.5, 568, 1.5, horizontal(GOLD_DARK, GOLD_LIGHT, GOLD_DARK)),
        rect(0, 39, 568, 1, alpha(INK, 0.7)),
        mirrored(at(130, 18, divider(70)), icon("diamond", 203, 18.75, 7, GOLD), about=284))

picture("img_RoundCornerBackground.png", 24, 24, plate(24, 24, 0.93, radius=RADIUS))
picture("img_GamePlay_CurtainDown.png", 480, 36,
        at(0, -14, panel(480, 51, margin=2, face=vertical(MAROON, MAROON_DARK), plain=True)))

picture("img_nine_bg-0.png", 36, 36, well(36, 36))
picture("img_common_line-0.png", 180, 2, divider(180, 0.5))
picture("img_text_chat_input_background.png", 198, 28, field(198, 28))
picture("img_Empty10X10.png", 10, 10)

# The count is written 2 points above the picture's middle.
picture("img_MainMenu_MsgCountBg.png", 18, 20,
        shadow(circle(9, 8, 7, lit("#e5202c"), stroke=CREAM, stroke_width=0.9), depth=0.7))


def bubble(tail_on_right):
    """Three cells of 23: the left end, a middle that repeats, the right end. The text lies 9 below the top."""
    outline = path("M5 .5H64Q68.5.5 68.5 5v8.5Q68.5 18 64 18H17L4.5 26 8 18H5Q.5 18 .5 13.5V5Q.5.5 5 .5Z",
                   vertical(PLUM, (0.7, PLUM_DARK)), stroke=GOLD, stroke_width=0.9)
    return at(69, 0, outline, scale=(-1, 1)) if tail_on_right else outline


for side in (0, 1):
    picture(f"img_bubble_chat_Background-{side}.png", 69, 27, bubble(side))
