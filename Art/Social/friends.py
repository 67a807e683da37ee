"""The friends panel and the message centre."""

from kit import *


def action(name, tone, glyph, caption):
    """A round button over its caption. The unread badge, 12 right of the middle and 12 above it, sits on the rim."""
    picture(f"bn_Friends_{name}_s01.png", 64, 64, at(11, 10, round_button(42, tone, glyph, gold=False)),
            raised_text(caption, 32, 56.5, 10, vertical(WHITE, GOLD_LIGHT), fit=60))


action("UserProfile", "blue", "person", "Profile")
action("Chat", "plum", "chat", "Chat")
action("AddFriend", "green", "add_friend", "Add friend")
action("RemoveFriend", "red", "remove_friend", "Remove")

# The level's two digits end 25 points left of the bar's middle.
picture("img_MainMenu_ExperienceBackground.png", 48, 9, bar_track(48, 9))
picture("img_MainMenu_Experience.png", 48, 9, bar_fill(48, 9))

picture("img_ListItem_Selected.png", 174, 46, at(0, 1, tile(174, 46, PLUM, selected=True)))
# In line with the heads of the rows below, whose middle is 6 points further right than the picture's.
picture("img_Xiaolaba_HistoryItemLogoNormal.png", 48, 36,
        circle(30, 18, 17, lit(MAROON_LIGHT), stroke=GOLD_METAL, stroke_width=1.2), gold_icon("horn", 30, 18, 20))
picture("img_msgcenter_unread_bg.png", 18, 18, circle(9, 9, 8, lit("#b0121f"), stroke=CREAM, stroke_width=0.8))
picture("bn_del_userlist_item_s01.png", 28, 28, round_button(28, "maroon", "trash"))

# A request's title is light and its name and chips are a dull rose: a dark band over an ivory card.
card = rect(3, 2, 262, 67, vertical("#fffaf0", "#f3e2c4"), RADIUS)
picture("img_msgcenter_msglist_item_bg.png", 268, 73, shadow(card, depth=0.7),
        clipped(card, rect(0, 0, 268, 73, damask(MAROON, 0.04)), rect(0, 0, 268, 22, BAND_FACE),
                rect(0, 22, 268, 1, GOLD), rect(0, 23, 268, 3, vertical(alpha(INK, 0.25), alpha(INK, 0))),
                mirrored(at(14, 11.3, divider(46)), icon("diamond", 64, 12, 6, GOLD), about=134)),
        rect(3, 2, 262, 67, radius=RADIUS, stroke=GOLD_METAL, stroke_width=0.9))
