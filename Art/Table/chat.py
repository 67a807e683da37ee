"""The table's chat popup, the horn panel and the ticker."""

from kit import *

# The tabs are placed 3 points below the middle of the popup's band, so their faces lie high in their pictures.
picture("img_GameChat_BtnBg.png", 180, 36, tab(180, 31, selected=True))
for name, caption, glyph in (("Text", "Chat", "chat"), ("Emotion", "Emotion", "smile")):
    picture(f"bn_GameChat_{name}Btn_s01.png", 180, 36, tab(180, 31, caption, icon=glyph))
    picture(f"bn_GameChat_{name}Btn_s02.png", 180, 36, tab(180, 31, caption, selected=True, icon=glyph))


def line_bubble(tail_on_right):
    """Four cells of 16: the left end, two middles and the right end.

    Lines are written on it in near black, in yellow and in white, so it is of a tone halfway between.
    """
    outline = path("M13 1.5H59Q63.5 1.5 63.5 6V18Q63.5 22.5 59 22.5H13Q8.5 22.5 8.5 18V16L2.5 12 8.5 8V6"
                   "Q8.5 1.5 13 1.5Z",
                   vertical("#3fa58c", "#2b8d77"), stroke=alpha(GOLD_LIGHT, 0.7), stroke_width=0.7)
    return at(64, 0, outline, scale=(-1, 1)) if tail_on_right else outline


picture("img_msgCellItem_bg-0.png", 64, 25, line_bubble(tail_on_right=True))
picture("img_msgCellItem_bg-1.png", 64, 25, line_bubble(tail_on_right=False))

# The list lies between y 49 and 273 of the screen, above the bar that holds the field.
picture("img_Xiaolaba_Background.png", 568, 320, backdrop(568, 320),
        at(7, 44, well(554, 230, 0.55)), group(icon("horn", 470, 190, 130, GOLD, rotate=-14), opacity=0.07),
        rect(0, 277, 568, 43, vertical(MAROON_DARK, MAROON_DEEP)), at(0, 276, divider(568, 0.9)))
picture("img_Xiaolaba_InputBackground.png", 438, 33, field(438, 33))
picture("bn_Xiaolaba_Send_s01.png", 110, 38, button(110, 37, "green"))

# Two lines of text high, which is what puts the ticker's strip in its middle.
picture("img_Hall_XiaolabaBackground.png", 290, 28, at(0, 2, plate(290, 24, 0.85)))
