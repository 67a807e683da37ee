"""The profile panel, the head chooser and the feedback form."""

from kit import *

picture("bn_Profile_changeAvatar_s01.png", 66, 22, button(66, 22, "green", "Change", "camera", size=10, radius=11))
# The edit box covers the middle 87 points, and its text lies 1 above the middle.
picture("img_MyProfile_Nickname.png", 108, 22, at(9, 0.5, field(90, 19, dark=True)),
        circle(99, 10, 7.5, lit(PLUM), stroke=GOLD_METAL, stroke_width=0.9), gold_icon("pencil", 99, 10, 8.5))

# Engraved in the recess of the presents, faint enough not to be taken for one.
picture("img_MyProfile_PresentWatermark.png", 300, 100,
        group(rays(150, 50, 50, opacity=0.35), gold_icon("gift", 150, 48, 52),
              mirrored(at(0, 50, divider(92)), sparkle(106, 24, 5), sparkle(114, 76, 3.5), about=150), opacity=0.3))

# The list covers (156, 20) to (454, 227), and its two rows of heads end at y 167.
picture("avatar/img_game_avatar_bg.png", 476, 288,
        panel(476, 288, halo(84, 60, 80, opacity=0.22), corner_scrolls(476, 288, 12, top=False),
              at(156, 20, well(296, 207)), at(174, 179, divider(260, 0.5)),
              gold_text("Choose your look", 304, 195, 16),
              text("Pick a portrait, or tap the camera for a photo of your own", 304, 214, 9.5, alpha(CREAM, 0.75), BODY),
              at(20, 112.5, plate(116, 19)), chip_heap(80, 243, 74), margin=6))

# The preview lies 9.5 to the right of the middle and 9.5 above it; the cards on its left restore the balance.
picture("avatar/img_gameavatar_edge.png", 124, 108,
        playing_card(30, 52, 50, "A", "heart", rotate=-32), playing_card(40, 43, 50, "A", "spade", rotate=-14),
        shadow(circle(71.5, 44.5, 40.5, GOLD_METAL, stroke=GOLD_DEEP, stroke_width=0.6)),
        circle(71.5, 44.5, 38, MAROON_DEEP))

# Both carry pale green labels.
picture("avatar/img_gameavatar_save_btn.png", 104, 33, button(104, 32, darker(GREEN, 0.5)))
picture("avatar/img_gameavatar_Gender.png", 116, 34, at(0, 1, button(116, 33, "maroon")))
picture("avatar/img_gameavatar_markNo.png", 18, 18, circle(9, 9, 8, MAROON_DEEP, stroke=GOLD_DARK, stroke_width=1))
picture("avatar/img_gameavatar_markOk.png", 18, 18,
        circle(9, 9, 8, lit(GREEN), stroke=GOLD_METAL, stroke_width=1), icon("check", 9, 9, 10))

picture("avatar/img_MyProfile_MyAvatar-xxx.png", 60, 60,
        circle(30, 30, 29, radial(PLUM_LIGHT, PLUM_DARK, centre=(0.5, 0.35), reach=0.7)),
        gold_icon("camera", 30, 24, 26), raised_text("Photo", 30, 44, 10, CREAM))
picture("avatar/img_Avatar_edge_All.png", 68, 68,
        shadow(circle(34, 34, 29.8, stroke=GOLD_METAL, stroke_width=2.4), depth=0.6))


def feedback_box(name, height, caption_rise):
    """A dark field for grey typing, under an ivory tab for the dull red caption, which lies that far above the middle."""
    middle = caption_rise + 7
    top = middle - height / 2
    picture(f"img_Feedback_{name}_input_background.png", 268, 2 * middle,
            rect(4, 0.5, 88, top + 6, vertical("#fffaf0", "#f3e2c4"), 5, stroke=GOLD_DARK, stroke_width=0.8),
            at(0, top, field(268, height, dark=True)))


feedback_box("Contact", 28, 22)
feedback_box("Describe", 66, 40)
