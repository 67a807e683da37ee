"""What the player presses during a hand: the betting bar, the See button and the side-show panel."""

from kit import *

FOLDER = "ZaraZorUduzi/"

for number, glyph in enumerate(("minus", "plus")):
    for suffix, state in enumerate(("normal", "disabled")):
        picture(f"{FOLDER}bn_gamebottom_gamebtn-{number}-{suffix}.png", 35, 38,
                at(0, 1, button(35, 35, "gold", icon=glyph, state=state)))

# For betting and showing, and for packing. The titles sit 2 points above the middle.
picture(FOLDER + "bn_gamebottom_gamebtn-2-0.png", 86, 38, button(86, 36, "green"))
picture(FOLDER + "bn_gamebottom_gamebtn-3-0.png", 86, 38, button(86, 36, "red"))

# Lies above the minus and plus buttons, and so must end where they begin.
picture(FOLDER + "img_gamebottom_score_bg.png", 88, 30, field(88, 30, dark=True),
        ellipse(44, 15, 40, 12, radial(alpha(GOLD, 0.16), alpha(GOLD, 0))))

picture(FOLDER + "bn_GamePlay_See_VEZ_s01.png", 64, 30, button(64, 30, "green", "SEE", "eye", radius=14))

# High enough to cover the plates under my avatar and my cards whole, rather than cut through their text.
picture(FOLDER + "img_GamePlay_sideshow_background.png", 276, 68, panel(276, 65, margin=2))

picture("img_BuyGift_normal.png", 24, 24, round_button(24, "plum", "gift"))
