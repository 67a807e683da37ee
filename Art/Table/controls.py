"""What the player presses during a hand: the betting bar, the See button and the side-show panel."""

from kit import *

FOLDER = "ZaraZorUduzi/"

for number, glyph in enumerate(("minus", "plus")):
    for suffix, state in enumerate(("normal", "disabled")):
        picture(f"{FOLDER}bn_gamebottom_gamebtn-{number}-{suffix}.png", 35, 38,
                at(0, 1, button(35, 35, "gold", icon=glyph, state=state)))

# Betting, showing and packing share it, so it takes the house's colour rather than go or stop. The titles sit 2 points
# above the middle.
picture(FOLDER + "bn_gamebottom_gamebtn-2-0.png", 86, 38, button(86, 36, "plum"))

# Lies above the minus and plus buttons, and so must end where they begin.
picture(FOLDER + "img_gamebottom_score_bg.png", 88, 30, field(88, 30, dark=True),
        ellipse(44, 15, 40, 12, radial(alpha(GOLD, 0.16), alpha(GOLD, 0))))

picture(FOLDER + "bn_GamePlay_See_VEZ_s01.png", 58, 30, button(58, 27, "green", "SEE", "eye", radius=12))

# Its top stays below my chips and the name of my hand, which I need for my answer; the buttons stand out from it.
picture(FOLDER + "img_GamePlay_sideshow_background.png", 288, 48,
        shadow(rect(6, 8.4, 270, 36, PANEL_FACE, RADIUS, stroke=GOLD_METAL, stroke_width=0.9)))

picture("img_BuyGift_normal.png", 24, 24, round_button(24, "plum", "gift"))
